/*
 * Takes one reading of the system clock and splits it into local calendar fields plus the
 * milliseconds within the second.
 */
#include "backends/desktop/SystemClock.hpp"

#include <chrono>
#include <ctime>

namespace lumbre::desktop {

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    DateTime d;
    // tm counts years from 1900 and months from 0, so 126 and 5 become 2026 and 6.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.millisecond = static_cast<int>(ms);
    return d;
}

}  // namespace lumbre::desktop
