#pragma once
// Sprite sheets (assets/sprites/<sheet>.json beside its PNG; format in docs/formats.md).

#include <map>
#include <string>

#include "engine/data/AssetFiles.hpp"
#include "platform/Assets.hpp"

namespace lumbre::data {

struct SpriteSheet {
    std::string path;  // "sprites/heroine_lumi", without extension
    std::map<std::string, SpriteRef, std::less<>> frames;
};

/// Reads `<sheet>.json`; checks that its picture exists and holds every frame. Throws DataError.
SpriteSheet ReadSpriteSheet(const AssetFiles& files, const std::string& sheet);

/// Width and height of a PNG file from its header; false when it is no PNG.
bool PngSize(const AssetFiles& files, const std::string& path, int& width, int& height);

}  // namespace lumbre::data
