/*
 * Converts between calendar fields, a tick count that starts at 01/01/0001, and day/month/year
 * text. AddDays and AddSeconds go through ticks: the fields become a number, the span is added,
 * and FromTicks splits the sum again, so carries over months and leap years need no code of their
 * own. Parse checks the range of its fields, while Ticks takes them as they are.
 */
#include "platform/DateTime.hpp"

#include <cstdio>

namespace lumbre {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-day algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts a leap day at the very end: January and February
    // belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0, 31
    // for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take the leap days out before dividing by 365: the last day of an era,
    // 146096, gives 145999 / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// DaysFromCivil puts 01/01/0001 at 306 - 719468 = -719162; adding this makes it day 0.
constexpr std::int64_t kDaysFromYearOneTo1970 = 719162;

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::int64_t DateTime::Ticks() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                              kDaysFromYearOneTo1970;
    const std::int64_t ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    return days * kTicksPerDay + ms * kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    // Going back past the first day stops at 01/01/0001 00:00:00.
    if (ticks < 0) ticks = 0;
    DateTime t;
    const std::int64_t days = ticks / kTicksPerDay;
    std::int64_t ms = (ticks % kTicksPerDay) / kTicksPerMillisecond;
    CivilFromDays(days - kDaysFromYearOneTo1970, t.year, t.month, t.day);
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    return t;
}

DateTime DateTime::AddDays(int days) const { return FromTicks(Ticks() + days * kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    return FromTicks(Ticks() + static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
}

DateTime DateTime::Date() const {
    DateTime d = *this;
    d.hour = d.minute = d.second = d.millisecond = 0;
    return d;
}

std::string DateTime::ToText() const {
    char buf[40];
    if (millisecond)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d.%03d", day, month, year, hour, minute, second,
                      millisecond);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string s(text);
    DateTime t;
    int consumed = 0;
    // %n is not counted among the six results, and it is reached only once all six have matched.
    if (std::sscanf(s.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.day, &t.month, &t.year, &t.hour, &t.minute, &t.second,
                    &consumed) != 6)
        return std::nullopt;
    if (static_cast<std::size_t>(consumed) < s.size()) {
        int ms = 0, more = 0;
        if (std::sscanf(s.c_str() + consumed, ".%3d%n", &ms, &more) != 1 ||
            static_cast<std::size_t>(consumed + more) != s.size())
            return std::nullopt;
        t.millisecond = ms;
    }
    // %2d also reads a sign, so "-1" gets this far. The month is tested before DaysInMonth uses it
    // as an index.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 ||
        t.minute < 0 || t.second < 0 || t.millisecond < 0)
        return std::nullopt;
    return t;
}

}  // namespace lumbre
