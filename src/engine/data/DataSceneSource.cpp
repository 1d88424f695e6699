#include "engine/data/DataSceneSource.hpp"

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "engine/data/SceneBuilder.hpp"

namespace lumbre::data {

namespace {
constexpr const char* kOrderFile = "scenes/order.json";
}

std::string SceneFile(const AssetFiles& files, std::string_view name) {
    for (std::string path : {"scenes/" + std::string(name) + ".json", "levels/" + std::string(name) + ".tmj"})
        if (files.Exists(path)) return path;
    return {};
}

std::vector<std::string> ReadSceneOrder(const AssetFiles& files) {
    const nlohmann::json root = ParseJson(kOrderFile, files.Read(kOrderFile));
    JsonFields top(root, FilePlace(kOrderFile));
    std::vector<std::string> order;
    const nlohmann::json& scenes = top.Array("scenes");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string key = "scenes[" + std::to_string(i) + "]";
        if (!scenes[i].is_string() || scenes[i].get<std::string>().empty()) top.Fail(key, "expected a scene name");
        order.push_back(scenes[i].get<std::string>());
    }
    top.RejectOthers();
    return order;
}

DataSceneSource::DataSceneSource(std::filesystem::path assetsDir, const Registry& registry)
    : catalog_(std::move(assetsDir), registry) {}

std::vector<std::string> DataSceneSource::SceneOrder() {
    try {
        return ReadSceneOrder(catalog_.files());
    } catch (const DataError&) {
        return {};  // --check-data says why; without a list, scenes still load by name
    }
}

bool DataSceneSource::BuildScene(engine::Engine& engine, std::string_view name, std::vector<GameObject*>& roots,
                                 std::string& error) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
        error = "\"" + std::string(name) + "\" is not a scene name (a name of the scene list, without folders)";
        return false;
    }
    const std::string file = SceneFile(catalog_.files(), name);
    if (file.empty()) {
        error = "no scene \"" + std::string(name) + "\" (neither scenes/" + std::string(name) + ".json nor levels/" +
                std::string(name) + ".tmj)";
        return false;
    }
    try {
        const SceneDesc scene = catalog_.LoadScene(file);
        std::vector<const ObjectDesc*> descs;
        for (const ObjectDesc& o : scene.objects) descs.push_back(&o);
        return SceneBuilder(catalog_).Build(engine, descs, roots, error);
    } catch (const DataError& e) {
        error = e.what();
        return false;
    }
}

GameObject* DataSceneSource::BuildPrefab(engine::Engine& engine, const Prefab& prefab, Vec3 position, float rotation,
                                         std::string& error) {
    if (!prefab) {
        error = "no template \"" + prefab.path + "\"";
        return nullptr;
    }
    std::vector<GameObject*> roots;
    if (!SceneBuilder(catalog_).Build(engine, {prefab.desc.get()}, roots, error)) return nullptr;
    GameObject* root = roots.front();
    root->setLocalPosition(position);
    root->setLocalRotation(rotation);
    return root;
}

}  // namespace lumbre::data
