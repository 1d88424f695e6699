#pragma once
// Local calendar date and time, its tick count (100 ns since 0001-01-01 00:00) and text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbre {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    /// 100-nanosecond intervals since midnight at the start of 1 January of year 1.
    std::int64_t Ticks() const;
    static DateTime FromTicks(std::int64_t ticks);
    DateTime AddDays(int days) const;
    DateTime AddSeconds(double seconds) const;
    /// Midnight at the start of this date.
    DateTime Date() const;
    /// Text form "dd/MM/yyyy HH:mm:ss" (whole seconds), read back by Parse to the same moment.
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks(); }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.Ticks() <=> b.Ticks(); }
};

}  // namespace lumbre
