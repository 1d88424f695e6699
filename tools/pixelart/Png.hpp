#pragma once
// PNG files through SDL2_image.

#include <filesystem>
#include <optional>

#include "Image.hpp"

namespace lumbre::pixelart {

/// Writes an RGBA PNG; throws std::runtime_error on failure.
void savePng(const Image& image, const std::filesystem::path& path);
/// Reads any PNG as RGBA; nothing when the file is missing or unreadable.
std::optional<Image> loadPng(const std::filesystem::path& path);

}  // namespace lumbre::pixelart
