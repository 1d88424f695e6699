#pragma once
// The game's desktop icon at the sizes desktops ask for (16 to 256 pixels square), from the frame
// named "icon" of an `.art` document: scaled up pixel for pixel, scaled down by averaging.

#include <filesystem>

#include "ArtDocument.hpp"
#include "Image.hpp"

namespace lumbre::pixelart {

/// `source` scaled to `size` × `size`: nearest pixel when growing, area average when shrinking.
Image scaleIcon(const Image& source, int size);

/// Writes the document's "icon" frame at `size` pixels to `out`; throws ArtError-style
/// std::runtime_error when the document has no such frame.
void writeIcon(const ArtDocument& doc, int size, const std::filesystem::path& out);

}  // namespace lumbre::pixelart
