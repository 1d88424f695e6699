// The Tiled tileset reader on any text, beside the shipped tileset pictures.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "engine/data/AssetFiles.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/TiledTileset.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    // Built once per process. The tilesets folder is a real one with only the pictures linked:
    // linking the whole folder would make the write below land among the shipped assets.
    static const auto dir = [] {
        auto d = fuzz::Folder();
        std::filesystem::create_directories(d / "tilesets");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LUMBRE_SOURCE_ASSETS) / "tilesets"))
            if (entry.path().extension() == ".png")
                std::filesystem::create_symlink(entry.path(), d / "tilesets" / entry.path().filename());
        return d;
    }();
    // Each input replaces the previous one, since Write truncates the file.
    fuzz::Write(dir / "tilesets/F.tsj", fuzz::Text(data, size));
    // Only a DataError counts as a refusal; another exception escapes and ends the run as a
    // finding.
    try {
        data::ReadTiledTileset(data::AssetFiles(dir), "tilesets/F.tsj");
    } catch (const data::DataError&) {
    }
    return 0;
}
