// The settings store's reader on any file content.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "backends/desktop/FileSettings.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/RecordedNotices.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    static const auto dir = fuzz::Folder();
    // Wiping the folder keeps anything left by the previous input away from this reader; Write
    // creates it again.
    std::filesystem::remove_all(dir);
    fuzz::Write(dir / "settings.json", fuzz::Text(data, size));
    // The log and notices are declared before the settings that use them, so they are destroyed
    // after them.
    headless::CapturedLog log;
    headless::RecordedNotices notices;
    desktop::FileSettings settings(dir / "settings.json", log, notices);
    settings.GetInt("idIdioma", 0);
    return 0;
}
