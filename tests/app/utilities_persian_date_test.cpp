// The Persian calendar: reading a date-time's Persian day, the month and season boundaries, and
// building dates from Persian days.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Utilities/PersianDate.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::DateTimeParts;
using Mafia::Core::Utilities::PersianDate;

constexpr int Tehran = 210;  // +03:30

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int offset = Tehran) {
    return *DateTime::FromParts(DateTimeParts{year, month, day, hour, minute, 0, 0}, offset);
}

std::string Persian(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", PersianDate::GetPersianYear(date),
                  PersianDate::GetPersianMonth(date), PersianDate::GetPersianDay(date));
    return text;
}

TEST(PersianDate, ReadsThePersianDayOfTheWallClock) {
    struct Case {
        DateTime date;
        const char* persian;
        int season;
    };
    const Case cases[] = {
        {At(2024, 3, 19, 23, 59), "1402/12/29", 4},  // the last day of a common year
        {At(2024, 3, 20), "1403/01/01", 1},          // the new year
        {At(2024, 9, 21), "1403/06/31", 2},          // the last day of a 31-day month
        {At(2024, 9, 22), "1403/07/01", 3},
        {At(2025, 3, 20), "1403/12/30", 4},  // 1403 is a leap year
        {At(2025, 3, 21), "1404/01/01", 1},
        {At(2026, 12, 27, 12, 0), "1405/10/06", 4},
        // The same instant on two clocks: the date is the one of each wall-clock reading.
        {At(2024, 3, 19, 21, 0, 0), "1402/12/29", 4},
        {At(2024, 3, 19, 21, 0, 0).ToOffset(Tehran), "1403/01/01", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Persian(c.date), c.persian) << c.date.ToIsoString();
        EXPECT_EQ(PersianDate::GetPersianSeason(c.date), c.season) << c.date.ToIsoString();
    }
}

TEST(PersianDate, NextMonthAndSeasonAreMidnightOfTheFirstDayOnTheSameClock) {
    struct Case {
        DateTime date;
        DateTime nextMonth;
        DateTime nextSeason;
    };
    const Case cases[] = {
        {At(2024, 4, 5, 15, 30), At(2024, 4, 20), At(2024, 6, 21)},   // 1403/01/17 -> 02/01, 04/01
        {At(2024, 3, 20), At(2024, 4, 20), At(2024, 6, 21)},          // the first day itself moves on
        {At(2024, 9, 21, 23, 59), At(2024, 9, 22), At(2024, 9, 22)},  // 1403/06/31: both reach 07/01
        {At(2025, 2, 19, 8, 0), At(2025, 3, 21), At(2025, 3, 21)},    // 1403/12/01 -> 1404/01/01
        {At(2025, 3, 20, 23, 0), At(2025, 3, 21), At(2025, 3, 21)},   // 1403/12/30, the leap day
        {At(2026, 12, 27, 12, 0), At(2027, 1, 21), At(2027, 3, 21)},  // 1405/10/06 -> 11/01, 1406/01/01
        {At(2024, 6, 1, 0, 0, 0), At(2024, 6, 21, 0, 0, 0), At(2024, 6, 21, 0, 0, 0)},  // on UTC
    };
    for (const Case& c : cases) {
        const DateTime month = PersianDate::NextPersianMonth(c.date);
        const DateTime season = PersianDate::NextPersianSeason(c.date);
        EXPECT_TRUE(month.IsIdentical(c.nextMonth)) << c.date.ToIsoString() << " gave " << month.ToIsoString();
        EXPECT_TRUE(season.IsIdentical(c.nextSeason)) << c.date.ToIsoString() << " gave " << season.ToIsoString();
    }
}

TEST(PersianDate, AddingMonthsKeepsTheTimeOfDayAndClampsToTheMonthEnd) {
    struct Case {
        DateTime date;
        int months;
        const char* persian;
    };
    const Case cases[] = {
        {At(2024, 9, 21, 10, 15), 1, "1403/07/30"},   // 06/31 into a 30-day month
        {At(2024, 9, 21, 10, 15), 6, "1403/12/30"},   // into the leap year's last month
        {At(2024, 3, 9, 10, 15), 12, "1403/12/19"},   // 1402/12/19, a year later
        {At(2025, 3, 20, 10, 15), 12, "1404/12/29"},  // the leap day into a common year
        {At(2024, 3, 20, 10, 15), -1, "1402/12/01"},  // back over the year boundary
    };
    for (const Case& c : cases) {
        const DateTime moved = PersianDate::AddPersianMonths(c.date, c.months);
        EXPECT_EQ(Persian(moved), c.persian);
        EXPECT_EQ(moved.offsetMinutes(), Tehran);
        EXPECT_EQ(moved.Parts().hour, 10);
        EXPECT_EQ(moved.Parts().minute, 15);
    }
}

TEST(PersianDate, ToGregorianDateTimeReadsTheFixedForm) {
    EXPECT_TRUE(PersianDate::ToGregorianDateTime("1403/01/01", Tehran).IsIdentical(At(2024, 3, 20)));
    EXPECT_TRUE(PersianDate::ToGregorianDateTime("1405/10/06", 0).IsIdentical(At(2026, 12, 27, 0, 0, 0)));
    EXPECT_TRUE(PersianDate::ToGregorianDateTime("1403/12/30 and more", Tehran).IsIdentical(At(2025, 3, 20)));

    // Without an offset: the device's present one.
    Mafia::Core::Time::ManualDeviceClock clock(At(2024, 5, 1, 12, 0, 270));
    Mafia::Core::Time::ScopedDeviceClock use(clock);
    EXPECT_TRUE(PersianDate::ToGregorianDateTime("1403/01/01").IsIdentical(At(2024, 3, 20, 0, 0, 270)));
}

TEST(PersianDate, ToGregorianDateTimeRefusesTextsAndDaysThatAreNone) {
    for (const char* text : {"", "1403/01/1", "14O3/01/01", "1403/+1/01", "1403/01/ 1", "1403/13/01", "1403/00/01",
                             "1403/07/31", "1402/12/30", "1403/01/00"})
        EXPECT_THROW(PersianDate::ToGregorianDateTime(text, Tehran), std::invalid_argument) << text;
    EXPECT_FALSE(PersianDate::FromPersianDate(1404, 12, 30, Tehran).has_value());
    EXPECT_TRUE(PersianDate::FromPersianDate(1404, 12, 29, Tehran)->IsIdentical(At(2026, 3, 20)));
}

}  // namespace
