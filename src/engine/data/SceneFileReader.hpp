#pragma once
// Our own scene and template files (docs/formats.md) read into expanded object trees: a placed
// template is copied in with its instance keys and overrides applied.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ObjectDesc.hpp"

namespace lumbre::data {

class AssetCatalog;

class SceneFileReader {
public:
    explicit SceneFileReader(AssetCatalog& catalog) : catalog_(catalog) {}

    /// `{"objects": [...]}`; throws DataError.
    SceneDesc ReadScene(const std::string& path);
    /// One object with its children; throws DataError.
    ObjectDesc ReadTemplate(const std::string& path);

private:
    ObjectDesc ReadObject(const nlohmann::json& j, const std::string& file, const std::string& where);
    AssetCatalog& catalog_;
};

}  // namespace lumbre::data
