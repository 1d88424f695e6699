#pragma once
// The data behind one assets folder, each file read once and shared: templates, sprite sheets,
// sound clips, animation state machines and Tiled tilesets; and scene files read on demand.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ObjectDesc.hpp"
#include "engine/data/AssetFiles.hpp"
#include "engine/data/SpriteSheet.hpp"
#include "engine/data/TiledTileset.hpp"
#include "platform/Assets.hpp"

namespace lumbre {
class Registry;
}

namespace lumbre::data {

class AssetCatalog {
public:
    AssetCatalog(std::filesystem::path root, const Registry& registry);

    const AssetFiles& files() const { return files_; }
    const Registry& registry() const { return registry_; }

    // For component fields: an empty handle, and a complete message in `error`, when the data
    // is missing or broken.
    Prefab Template(const std::string& path, std::string& error);
    /// "<sheet>#<frame>"; a sheet of a single frame may be named alone.
    SpriteRef Sprite(const std::string& name, std::string& error);
    AudioClipRef Clip(const std::string& path, std::string& error);
    AnimationRef Animation(const std::string& path, std::string& error);

    // For the readers: these throw DataError.
    /// A template's expanded tree ("prefabs/coin" and "prefabs/coin.json" name the same file).
    std::shared_ptr<const ObjectDesc> LoadTemplate(const std::string& path);
    const SpriteSheet& LoadSheet(const std::string& sheet);
    const TiledTileset& LoadTileset(const std::string& path);
    AnimationRef LoadAnimation(const std::string& path);
    /// A scene file (.json) or a Tiled level (.tmj), expanded.
    SceneDesc LoadScene(const std::string& path);

    /// The template file a name stands for: ".json" is added when the name has no extension.
    static std::string TemplatePath(const std::string& name);

private:
    AssetFiles files_;
    const Registry& registry_;
    std::map<std::string, std::shared_ptr<const ObjectDesc>, std::less<>> templates_;
    std::set<std::string, std::less<>> templatesLoading_;  // to catch templates placing themselves
    std::map<std::string, SpriteSheet, std::less<>> sheets_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, AnimationRef, std::less<>> animations_;
    std::map<std::string, TiledTileset, std::less<>> tilesets_;
};

}  // namespace lumbre::data
