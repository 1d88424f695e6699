/*
 * Loads a sheet's JSON and turns each entry into a shared, immutable frame. The picture is never
 * decoded: its size is read from the PNG header and used to check that the frames fit. The frames
 * carry the sheet, the image path and the scale themselves, so each can be used without the sheet.
 */
#include "engine/data/SpriteSheet.hpp"

#include <algorithm>
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "platform/FieldTraits.hpp"

namespace lumbre::data {

namespace {
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngHeaderBytes = 24;  // signature, IHDR length and tag, width, height

// The highest byte comes first: 0, 0, 1, 0 gives 256.
int BigEndian32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
}  // namespace

bool PngSize(const AssetFiles& files, const std::string& path, int& width, int& height) {
    std::ifstream in(files.root() / path, std::ios::binary);
    std::array<unsigned char, kPngHeaderBytes> header{};
    // A missing file or one shorter than the header also ends here; `width` and `height` are left
    // untouched on failure.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin())) return false;
    // 8 signature bytes, 4 of chunk length and 4 of chunk tag put the width at byte 16 and the
    // height at 20.
    width = BigEndian32(header.data() + 16);
    height = BigEndian32(header.data() + 20);
    return true;
}

SpriteSheet ReadSpriteSheet(const AssetFiles& files, const std::string& sheet) {
    const std::string file = sheet + ".json";
    const nlohmann::json root = ParseJson(file, files.Read(file));
    JsonFields top(root, FilePlace(file));
    const std::string image = top.String("image");
    if (image.empty()) top.Fail("image", "missing");
    int imageW = 0, imageH = 0;
    // Tested before the header is read, so a missing picture is not reported as being no PNG.
    if (!files.Exists(image)) top.Fail("image", AssetFiles::Missing(image));
    if (!PngSize(files, image, imageW, imageH)) top.Fail("image", "\"" + image + "\" is not a PNG picture");
    const float pixelsPerUnit = static_cast<float>(top.Number("pixelsPerUnit", 16));
    if (pixelsPerUnit <= 0) top.Fail("pixelsPerUnit", "must be greater than 0");

    SpriteSheet out{sheet, {}};
    for (const auto& [name, frameJson] : top.Object("frames").items()) {
        JsonFields f(frameJson, FilePlace(file), "frames." + name + ".");
        SpriteFrame frame;
        frame.sheet = sheet;
        frame.frame = name;
        frame.image = image;
        frame.pixelsPerUnit = pixelsPerUnit;
        frame.x = f.Int("x", 0);
        frame.y = f.Int("y", 0);
        frame.w = f.Int("w", 0);
        frame.h = f.Int("h", 0);
        // Without the key the frame keeps the pivot that SpriteFrame starts with.
        if (const auto* pivot = f.Find("pivot")) {
            static const char* const keys[] = {"x", "y"};
            if (auto err = ReadFloats(ToValue(*pivot), &frame.pivot.x, 2, keys); !err.empty()) f.Fail("pivot", err);
        }
        f.RejectOthers();
        if (frame.w <= 0 || frame.h <= 0) f.Fail("w", "a frame needs a width and a height above 0");
        // The far edge may touch the picture's edge: in a 64 pixel wide picture x = 48 with w = 16
        // fits, x = 49 does not.
        if (frame.x < 0 || frame.y < 0 || frame.x + frame.w > imageW || frame.y + frame.h > imageH)
            f.Fail("x", "the frame lies outside the " + std::to_string(imageW) + "x" + std::to_string(imageH) +
                            " picture");
        out.frames.emplace(name, std::make_shared<const SpriteFrame>(std::move(frame)));
    }
    top.RejectOthers();
    // Comes after RejectOthers, so a misspelt "frames" key is reported as an unknown key rather
    // than as an empty sheet.
    if (out.frames.empty()) top.Fail("frames", "a sheet needs at least one frame");
    return out;
}

}  // namespace lumbre::data
