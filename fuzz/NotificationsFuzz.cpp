// The local notifications' schedule reader on any file content, then one scheduling.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.hpp"
#include "backends/desktop/DesktopNotifications.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"
#include "backends/headless/RecordedNotices.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumbre;
    static const auto dir = fuzz::Folder();
    std::filesystem::remove_all(dir);  // with the copies of refused files set aside by the last run
    fuzz::Write(dir / "notifications.json", fuzz::Text(data, size));
    headless::CapturedLog log;
    headless::FakeClock clock;
    headless::RecordedNotices notices;
    desktop::DesktopNotifications notifications(dir / "notifications.json", clock, log, notices);
    notifications.Schedule({"t", "x", "s", "l", clock.Now().AddDays(1), "volver"}, "channel_id");
    return 0;
}
