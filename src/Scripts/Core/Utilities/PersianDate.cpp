/*
 * Works out Persian dates by feeding a date-time's wall-clock reading to the ICU calendar as
 * though it were GMT, then turning the answer back into a date-time with the input's offset.
 * Reading goes through WallMilliseconds and FieldsOf, building a day through MidnightOf, and both
 * ways back end in FromWallMilliseconds. All of them share one calendar object per thread, so each
 * use must first set its time or clear its fields. A day that does not exist comes back as nullopt
 * from FromPersianDate, while other failures throw.
 */
#include "Scripts/Core/Utilities/PersianDate.hpp"

#include "Scripts/Core/Time/DeviceClock.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Mafia::Core::Utilities {

namespace {

using Time::DateTime;
using Time::TimeSpan;

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;

struct PersianFields {
    int year;
    int month;  // 1 to 12
    int day;
};

// One calendar per thread, pinned to GMT: it is fed wall-clock readings, never instants, so
// no zone rule of the machine can move a date.
icu::Calendar& Calendar() {
    thread_local std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> made(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("fa_IR@calendar=persian"), status));
        // The type is checked as well as the status, because a calendar of another kind would
        // yield plausible but wrong years and months.
        if (U_FAILURE(status) || !made || std::string(made->getType()) != "persian")
            throw std::runtime_error("The Persian calendar of the calendar library is not available");
        // Strict mode makes an impossible day such as 1403/07/31 fail instead of rolling into the
        // next month; MidnightOf relies on this.
        made->setLenient(false);
        return made;
    }();
    return *calendar;
}

// Rounds toward minus infinity, where plain division rounds toward zero. One tick before 1970
// gives -1 millisecond, not 0, which leaves a remainder of 9999 ticks, so the remainder is never
// negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Milliseconds of the wall-clock reading since 1970-01-01T00:00, and the ticks below a millisecond.
UDate WallMilliseconds(const DateTime& date, std::int64_t* remainderTicks = nullptr) {
    const std::int64_t sinceEpoch = date.wallTicks() - DateTime::UnixEpochTicks;
    const std::int64_t ms = FloorDiv(sinceEpoch, TicksPerMillisecond);
    if (remainderTicks != nullptr) *remainderTicks = sinceEpoch - ms * TicksPerMillisecond;
    return static_cast<UDate>(ms);
}

// Inverse of WallMilliseconds. The offset is subtracted to reach UTC: midnight on a clock 210
// minutes ahead is 20:30 UTC of the day before.
DateTime FromWallMilliseconds(UDate ms, std::int64_t remainderTicks, int offsetMinutes) {
    const std::int64_t wall =
        static_cast<std::int64_t>(ms) * TicksPerMillisecond + remainderTicks + DateTime::UnixEpochTicks;
    return DateTime::FromUtcTicks(wall - offsetMinutes * TimeSpan::TicksPerMinute, offsetMinutes);
}

PersianFields FieldsOf(const DateTime& date) {
    icu::Calendar& calendar = Calendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(WallMilliseconds(date), status);
    // ICU counts months from 0, hence the + 1. Its calls do nothing once the status has failed, so
    // one check after the last is enough.
    PersianFields fields{calendar.get(UCAL_EXTENDED_YEAR, status), calendar.get(UCAL_MONTH, status) + 1,
                         calendar.get(UCAL_DATE, status)};
    if (U_FAILURE(status)) throw std::runtime_error("The Persian calendar could not read a date");
    return fields;
}

// Wall-clock milliseconds of midnight of the Persian day; false when the calendar has no such day.
bool MidnightOf(int year, int month, int day, UDate& out) {
    // Only a coarse bound: day 31 passes for every month here, and the calendar decides whether
    // that month has it.
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    icu::Calendar& calendar = Calendar();
    // Drops the fields left by the previous use, including the time of day, so that the result
    // falls on midnight.
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, year);
    calendar.set(UCAL_MONTH, month - 1);
    calendar.set(UCAL_DATE, day);
    UErrorCode status = U_ZERO_ERROR;
    // The fields set above are validated only here, when the time is computed from them.
    out = calendar.getTime(status);
    return U_SUCCESS(status);
}

// Starting from day 1 means the move never has to shorten the day: from 1403/06/31 the next month
// is counted from 06/01 and lands on 07/01.
DateTime AddMonthsToMidnight(int year, int month, int months, int offsetMinutes) {
    UDate midnight = 0;
    if (!MidnightOf(year, month, 1, midnight))
        throw std::logic_error("The Persian calendar has no first day of a month");
    return PersianDate::AddPersianMonths(FromWallMilliseconds(midnight, 0, offsetMinutes), months);
}

// The caller must make sure that the text reaches from + count characters; nothing is checked here
// but the digits.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw std::invalid_argument("A Persian date must be written yyyy/MM/dd");
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime PersianDate::NextPersianMonth(const DateTime& gregorianDate) {
    const PersianFields fields = FieldsOf(gregorianDate);
    return AddMonthsToMidnight(fields.year, fields.month, 1, gregorianDate.offsetMinutes());
}

DateTime PersianDate::NextPersianSeason(const DateTime& gregorianDate) {
    const PersianFields fields = FieldsOf(gregorianDate);
    const int season = (fields.month - 1) / 3 + 1;
    // 3 * season is the last month of the current season, so one month more begins the next. Month
    // 5 is in season 2, which gives month 6 and then 7; month 12 moves on to month 1 of the next
    // year.
    return AddMonthsToMidnight(fields.year, 3 * season, 1, gregorianDate.offsetMinutes());
}

int PersianDate::GetPersianYear(const DateTime& date) { return FieldsOf(date).year; }
int PersianDate::GetPersianMonth(const DateTime& date) { return FieldsOf(date).month; }
int PersianDate::GetPersianDay(const DateTime& date) { return FieldsOf(date).day; }
int PersianDate::GetPersianSeason(const DateTime& date) { return (FieldsOf(date).month - 1) / 3 + 1; }

DateTime PersianDate::AddPersianMonths(const DateTime& date, int months) {
    icu::Calendar& calendar = Calendar();
    std::int64_t remainder = 0;
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(WallMilliseconds(date, &remainder), status);
    calendar.add(UCAL_MONTH, months, status);
    const UDate moved = calendar.getTime(status);
    if (U_FAILURE(status)) throw std::invalid_argument("The Persian calendar cannot move the date that far");
    // The ticks below a millisecond went around the calendar and are added back, so the time of
    // day survives to the tick.
    return FromWallMilliseconds(moved, remainder, date.offsetMinutes());
}

std::optional<DateTime> PersianDate::FromPersianDate(int year, int month, int day, int offsetMinutes) {
    UDate midnight = 0;
    if (!MidnightOf(year, month, day, midnight)) return std::nullopt;
    return FromWallMilliseconds(midnight, 0, offsetMinutes);
}

DateTime PersianDate::ToGregorianDateTime(std::string_view text) {
    return ToGregorianDateTime(text, Time::DeviceClock::Current().LocalOffsetMinutes());
}

DateTime PersianDate::ToGregorianDateTime(std::string_view text, int offsetMinutes) {
    // Ten characters cover the last index read, 9.
    if (text.size() < 10) throw std::invalid_argument("A Persian date must be written yyyy/MM/dd");
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const auto date = FromPersianDate(year, month, day, offsetMinutes);
    if (!date) throw std::invalid_argument("The Persian calendar has no day " + std::string(text.substr(0, 10)));
    return *date;
}

}  // namespace Mafia::Core::Utilities
