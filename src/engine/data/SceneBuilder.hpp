#pragma once
// Turns an expanded object tree into scene objects. Everything is checked first on stand-in
// objects that the engine never sees — classes, fields, values, references (forward ones too) —
// so a load that fails creates nothing. Then the real objects are made (not woken: the engine
// wakes them), the checked components move onto them, and the reference fields are read again
// against the real objects.

#include <string>
#include <vector>

#include "engine/ObjectDesc.hpp"

namespace lumbre {
class GameObject;
class World;
namespace engine {
class Engine;
}
}  // namespace lumbre

namespace lumbre::data {

class AssetCatalog;

class SceneBuilder {
public:
    explicit SceneBuilder(AssetCatalog& catalog) : catalog_(catalog) {}

    /// Every problem in the tree, one message each. `world` only hosts the stand-in objects.
    std::vector<std::string> Check(World& world, const std::vector<const ObjectDesc*>& roots);
    /// Creates the tree's objects in the engine; on failure creates nothing and says why.
    bool Build(engine::Engine& engine, const std::vector<const ObjectDesc*>& roots, std::vector<GameObject*>& created,
               std::string& error);

private:
    AssetCatalog& catalog_;
};

}  // namespace lumbre::data
