#pragma once
// The description of a scene-object tree as read from data (scene files, templates, Tiled maps),
// fully expanded: a template instance placed by data is merged with its overrides before building.

#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/Value.hpp"

namespace lumbre {

struct ComponentDesc {
    std::string type;     // registered class name
    ValueMap fields;      // field name → value
    bool enabled = true;  // false = built switched off (an image that a component shows later)
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{};    // local, relative to the parent
    Vec3 scale{1, 1, 1};
    float rotation = 0; // degrees about z
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    /// Where the object came from, for messages: "levels/Nivel1.tmj" and the Tiled object id (0 = none).
    std::string source;
    int id = 0;
};

/// A scene: its top-level objects.
struct SceneDesc {
    std::string name;
    std::string source;
    std::vector<ObjectDesc> objects;
};

}  // namespace lumbre
