/*
 * Turns live objects into scene JSON by walking each root and its children depth first. It mirrors
 * the reader's keys, so a change to the names or defaults there has to be made here too. Objects
 * are written in full, without any link to a template they came from.
 */
#include "engine/data/SceneWriter.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/ComponentFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "platform/GameObject.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

json Vector(Vec3 v) { return json::array({v.x, v.y, v.z}); }

json WriteObject(const GameObject& o) {
    json j = {{"name", o.name()}, {"tag", o.tag()}, {"active", o.activeSelf()},
              {"position", Vector(o.localPosition())}, {"scale", Vector(o.localScale())},
              {"rotation", o.localRotation()}, {"components", json::array()}};
    for (const auto& c : o.components()) {
        const ClassInfo* info = c->classInfo();
        if (!info) continue;  // made in code, not by data
        json component = {{"type", info->name}};
        // Written only when false, because the reader takes a missing "enabled" as true.
        if (!c->enabled()) component["enabled"] = false;
        // A field named "type" would overwrite the class name stored under that key just above.
        for (const auto& [field, value] : WriteFields(*info, *c)) component[field == "type" ? "type_" : field] = ToJson(value);
        j["components"].push_back(std::move(component));
    }
    // The first push_back turns the missing key into an array, so an object without children gets
    // no "children" key.
    for (const GameObject* child : o.children()) j["children"].push_back(WriteObject(*child));
    return j;
}

}  // namespace

std::string WriteScene(const std::vector<GameObject*>& roots) {
    json scene = {{"objects", json::array()}};
    for (const GameObject* root : roots) scene["objects"].push_back(WriteObject(*root));
    return scene.dump(2) + "\n";
}

}  // namespace lumbre::data
