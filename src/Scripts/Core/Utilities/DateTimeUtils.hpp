#pragma once
// Persian texts of date-times for display.

#include "Scripts/Core/Time/DateTime.hpp"

#include <string>

namespace Mafia::Core::Utilities {

class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // How long ago `startTime` was, seen from `endTime`, in Persian: "لحظاتی پیش" under a
    // minute, then minutes, hours, "دیروز", days, months of 30 days and years of 365 days
    // ("5 دقیقه پیش", "یک سال پیش" ...). Only the length of the interval counts, so an end
    // before the start reads the same. Numbers are ASCII digits; the text component shows
    // them as Persian digits. Callers pass a record's time and ServerTime::now().
    static std::string ToPersianElapsedTimeString(const Time::DateTime& startTime, const Time::DateTime& endTime);
};

}  // namespace Mafia::Core::Utilities
