#pragma once
// The Persian (Solar Hijri) calendar over date-times, for the month and season countdowns
// and the birth-date fields.
//
// A date-time's Persian date is the date of its wall-clock reading (its own UTC offset), so
// 2024-03-19T21:00Z is still 1402/12/29 while 2024-03-20T00:30+03:30, the same instant, is
// already 1403/01/01. Results keep the offset of the date they are computed from, so a
// countdown to NextPersianMonth(ServerTime::now()) ends at midnight on the device's clock.
// Months are 1 to 12 here; months 1 to 6 have 31 days, 7 to 11 have 30, and the twelfth has
// 29, or 30 in a leap year (the calendar library's 33-year rule: 1403 is one).

#include "Scripts/Core/Time/DateTime.hpp"

#include <optional>
#include <string_view>

namespace Mafia::Core::Utilities {

class PersianDate {
public:
    PersianDate() = delete;

    // Midnight of the first day of the Persian month after the one holding the date; after the
    // twelfth month, the first day of the next year.
    static Time::DateTime NextPersianMonth(const Time::DateTime& gregorianDate);
    // Midnight of the first day of the next Persian season (months 1, 4, 7 and 10 begin one).
    static Time::DateTime NextPersianSeason(const Time::DateTime& gregorianDate);

    static int GetPersianYear(const Time::DateTime& date);
    static int GetPersianMonth(const Time::DateTime& date);  // 1 to 12
    static int GetPersianDay(const Time::DateTime& date);    // 1 to 31
    // 1 for months 1 to 3, 2 for 4 to 6, 3 for 7 to 9, 4 for 10 to 12.
    static int GetPersianSeason(const Time::DateTime& date);

    // The date `months` Persian months later (earlier when negative), at the same time of day;
    // a day past the end of the new month becomes its last day (1403/06/31 + 1 is 1403/07/30).
    static Time::DateTime AddPersianMonths(const Time::DateTime& date, int months);

    // Midnight of the Persian day year/month/day on a clock `offsetMinutes` ahead of UTC;
    // nullopt when there is no such day (month 13, 1403/07/31, 1402/12/30 ...).
    static std::optional<Time::DateTime> FromPersianDate(int year, int month, int day, int offsetMinutes);

    // The Persian day written "yyyy/MM/dd" (year = characters 0 to 3, month = 5 and 6, day = 8
    // and 9) at midnight, on the device's present UTC offset or the one given. Throws
    // std::invalid_argument for a text shorter than ten characters, a non-digit in a number
    // position, or a day the calendar does not have.
    static Time::DateTime ToGregorianDateTime(std::string_view text);
    static Time::DateTime ToGregorianDateTime(std::string_view text, int offsetMinutes);
};

}  // namespace Mafia::Core::Utilities
