#include "Scripts/Core/Utilities/DateTimeUtils.hpp"

#include <cstdint>

namespace Mafia::Core::Utilities {

namespace {

using Time::TimeSpan;

std::string Counted(std::int64_t count, const char* suffix) { return std::to_string(count) + suffix; }

}  // namespace

std::string DateTimeUtils::ToPersianElapsedTimeString(const Time::DateTime& startTime, const Time::DateTime& endTime) {
    // Whole ticks keep every bound exact: a length just under a minute is still "moments ago".
    const std::int64_t ticks = (endTime - startTime).Duration().ticks();
    const std::int64_t days = ticks / TimeSpan::TicksPerDay;

    if (ticks < 60 * TimeSpan::TicksPerSecond) return "لحظاتی پیش";
    if (ticks < 120 * TimeSpan::TicksPerSecond) return "یک دقیقه پیش";
    if (ticks < TimeSpan::TicksPerHour) return Counted(ticks / TimeSpan::TicksPerMinute, " دقیقه پیش");
    if (ticks < 2 * TimeSpan::TicksPerHour) return "یک ساعت پیش";
    if (ticks < TimeSpan::TicksPerDay) return Counted(ticks / TimeSpan::TicksPerHour, " ساعت پیش");
    if (ticks < 2 * TimeSpan::TicksPerDay) return "دیروز";
    if (ticks < 30 * TimeSpan::TicksPerDay) return Counted(days, " روز پیش");
    if (ticks < 360 * TimeSpan::TicksPerDay) {
        const std::int64_t months = days / 30;
        return months < 2 ? "یک ماه پیش" : Counted(months, " ماه پیش");
    }
    // From 360 days on; 360 to 364 days make no whole year of 365 and still read "a year ago".
    const std::int64_t years = days / 365;
    return years < 2 ? "یک سال پیش" : Counted(years, " سال پیش");
}

}  // namespace Mafia::Core::Utilities
