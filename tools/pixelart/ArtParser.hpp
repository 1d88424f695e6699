#pragma once
// Reads `.art` sources (format in tools/pixelart/README.md) into an ArtDocument.

#include <filesystem>
#include <string>

#include "ArtDocument.hpp"

namespace lumbre::pixelart {

/// Parses source text. `sourceName` names the text in error messages; `includeDir` is where
/// `include` paths start; `documentName` is the output base name (`tiles_` prefix = tileset).
/// Throws ArtError ("file:line: message") on any mistake.
ArtDocument parseArt(const std::string& text, const std::string& sourceName,
                     const std::filesystem::path& includeDir, const std::string& documentName);

/// Reads and parses one `.art` file; the document is named after the file (without `.art`,
/// and without the `tiles_` prefix for tilesets).
ArtDocument loadArtFile(const std::filesystem::path& path);

}  // namespace lumbre::pixelart
