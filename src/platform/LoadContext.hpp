#pragma once
// What a field needs from the loader while data sets it: references resolved by name or path.

#include <string>

#include "platform/Assets.hpp"
#include "platform/Value.hpp"

namespace lumbre {

class GameObject;
class Registry;

/// Each Resolve call returns an empty result and fills `error` when the name leads nowhere.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual GameObject* ResolveObject(const ObjectRefValue& ref, std::string& error) = 0;
    virtual Prefab ResolvePrefab(const std::string& path, std::string& error) = 0;
    virtual SpriteRef ResolveSprite(const std::string& name, std::string& error) = 0;
    virtual AudioClipRef ResolveClip(const std::string& path, std::string& error) = 0;
    virtual AnimationRef ResolveAnimation(const std::string& path, std::string& error) = 0;
    virtual const Registry& registry() const = 0;
};

}  // namespace lumbre
