// Persian elapsed-time texts and the removal of characters outside the basic plane.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;
using Mafia::Core::Utilities::DateTimeUtils;
using Mafia::Core::Utilities::StringUtils;

const DateTime Start = *DateTime::ParseIso("2024-05-01T10:00:00+03:30");

TEST(ElapsedTimeText, EachBoundOfTheTable) {
    constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
    constexpr std::int64_t Minute = TimeSpan::TicksPerMinute;
    constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
    constexpr std::int64_t Day = TimeSpan::TicksPerDay;
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {0, "لحظاتی پیش"},
        {60 * Second - 1, "لحظاتی پیش"},
        {60 * Second, "یک دقیقه پیش"},
        {120 * Second - 1, "یک دقیقه پیش"},
        {120 * Second, "2 دقیقه پیش"},
        {Hour - 1, "59 دقیقه پیش"},
        {Hour, "یک ساعت پیش"},
        {2 * Hour - 1, "یک ساعت پیش"},
        {2 * Hour, "2 ساعت پیش"},
        {125 * Minute, "2 ساعت پیش"},
        {Day - 1, "23 ساعت پیش"},
        {Day, "دیروز"},
        {30 * Hour, "دیروز"},
        {2 * Day - 1, "دیروز"},
        {2 * Day, "2 روز پیش"},
        {30 * Day - 1, "29 روز پیش"},
        {30 * Day, "یک ماه پیش"},
        {60 * Day - 1, "یک ماه پیش"},
        {60 * Day, "2 ماه پیش"},
        {65 * Day, "2 ماه پیش"},
        {359 * Day, "11 ماه پیش"},
        {360 * Day - 1, "11 ماه پیش"},
        {360 * Day, "یک سال پیش"},  // no whole year of 365 days yet
        {362 * Day, "یک سال پیش"},
        {730 * Day - 1, "یک سال پیش"},
        {730 * Day, "2 سال پیش"},
        {800 * Day, "2 سال پیش"},
        {3650 * Day, "10 سال پیش"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeUtils::ToPersianElapsedTimeString(Start, Start + TimeSpan(c.ticks)), c.text) << c.ticks;
}

TEST(ElapsedTimeText, OnlyTheLengthOfTheIntervalCounts) {
    // An end before the start reads as the same length.
    EXPECT_EQ(DateTimeUtils::ToPersianElapsedTimeString(Start, Start - TimeSpan::FromMinutes(5)), "5 دقیقه پیش");
    // The clocks the two were written on do not matter: 10:00+03:30 is 06:30Z.
    const DateTime utcEnd = *DateTime::ParseIso("2024-05-01T09:30:00Z");
    EXPECT_EQ(DateTimeUtils::ToPersianElapsedTimeString(Start, utcEnd), "3 ساعت پیش");
    // The widest interval the calendar holds: 3652058 days.
    EXPECT_EQ(DateTimeUtils::ToPersianElapsedTimeString(DateTime::MinValue(), DateTime::MaxValue()), "10005 سال پیش");
}

TEST(StripSurrogatePairs, DropsEveryCharacterOutsideTheBasicPlane) {
    struct Case {
        std::optional<std::string> value;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"a\xF0\x9F\x98\x80"
         "b",
         "ab"},                                                    // one emoji between two letters
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", ""},                  // only such characters: empty, not absent
        {"سلام \xF0\x9F\x8C\xB9 دوست", "سلام  دوست"},              // Persian text around a flower
        {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x9D\xA4\xEF\xB8\x8F"},  // a heart of the basic plane stays
        {"x\xED\xA0\xBDy", "xy"},                                  // a lone surrogate written as bytes
        {"ab\xF0\x9F", "ab"},                                      // a cut-off sequence at the end
        {"\xFF"
         "a",
         "\xFF"
         "a"},  // other malformed bytes are kept
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::StripSurrogatePairs(c.value), c.expected);
}

}  // namespace
