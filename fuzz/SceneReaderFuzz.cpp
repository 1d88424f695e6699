// The scene and template reader on any text, as a scene file and as a template, with the shipped
// templates, sprites, animations and sounds beside it.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "engine/Registration.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/DataError.hpp"
#include "platform/Registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    static const auto dir = fuzz::Folder({"prefabs", "sprites", "anim", "sounds", "music", "art"});
    static const Registry registry = [] {
        Registry r;
        register_all_components(r);
        return r;
    }();
    fuzz::Write(dir / "scenes/F.json", fuzz::Text(data, size));
    fuzz::Write(dir / "templates/F.json", fuzz::Text(data, size));
    data::AssetCatalog catalog(dir, registry);
    try {
        catalog.LoadScene("scenes/F.json");
    } catch (const data::DataError&) {
    }
    try {
        catalog.LoadTemplate("templates/F.json");
    } catch (const data::DataError&) {
    }
    return 0;
}
