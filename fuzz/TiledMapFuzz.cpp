// The Tiled map reader on any text, as a level beside the shipped tilesets and templates.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "engine/Registration.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/DataError.hpp"
#include "platform/Registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    static const auto dir = fuzz::Folder({"tilesets", "prefabs", "sprites", "anim", "sounds", "music", "art", "scenes"});
    static const Registry registry = [] {
        Registry r;
        register_all_components(r);
        return r;
    }();
    fuzz::Write(dir / "levels/F.tmj", fuzz::Text(data, size));
    data::AssetCatalog catalog(dir, registry);
    try {
        catalog.LoadScene("levels/F.tmj");
    } catch (const data::DataError&) {
    }
    return 0;
}
