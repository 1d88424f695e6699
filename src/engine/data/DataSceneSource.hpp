#pragma once
// Scenes and templates from an assets folder: the scene list in scenes/order.json, a scene "X"
// from scenes/X.json or, for levels, levels/X.tmj (a Tiled map); templates from their files.
//
//   engine.setSceneSource(std::make_unique<data::DataSceneSource>(assetsDir, engine.registry()));

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Backends.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre {
class Registry;
}

namespace lumbre::data {

class DataSceneSource final : public engine::SceneSource {
public:
    /// `registry` must outlive the source (it is the engine's).
    DataSceneSource(std::filesystem::path assetsDir, const Registry& registry);

    std::vector<std::string> SceneOrder() override;
    bool BuildScene(engine::Engine& engine, std::string_view name, std::vector<GameObject*>& roots,
                    std::string& error) override;
    GameObject* BuildPrefab(engine::Engine& engine, const Prefab& prefab, Vec3 position, float rotation,
                            std::string& error) override;

private:
    AssetCatalog catalog_;
};

/// The file of scene `name`: "scenes/<name>.json" or "levels/<name>.tmj"; empty when neither exists.
std::string SceneFile(const AssetFiles& files, std::string_view name);

/// The scene list of scenes/order.json; throws DataError.
std::vector<std::string> ReadSceneOrder(const AssetFiles& files);

}  // namespace lumbre::data
