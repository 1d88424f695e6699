// The local notifications' schedule reader on any file content, then one scheduling.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "backends/desktop/DesktopNotifications.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    static const auto dir = fuzz::Folder();
    fuzz::Write(dir / "notifications.json", fuzz::Text(data, size));
    headless::CapturedLog log;
    headless::FakeClock clock;
    desktop::DesktopNotifications notifications(dir / "notifications.json", clock, log);
    notifications.Schedule({"t", "x", "s", "l", clock.Now().AddDays(1), "volver"}, "channel_id");
    return 0;
}
