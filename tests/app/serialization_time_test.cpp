// Date-times and durations: their text forms, their range and their arithmetic.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::DateTimeParts;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;

// Checks dates and durations, both counted in ticks of 100 nanoseconds, against literal texts and
// tick counts. A DateTime pairs a UTC instant with an offset in minutes: parsing takes the offset
// away, writing adds it back, == compares the instant alone and IsIdentical compares both. A
// TimeSpan is a signed tick count, and arithmetic on either type stops at the end of the range
// instead of wrapping. The Now test swaps in a manual clock for one block. Many expected values
// are distances from Noon, so changing it means changing the texts beside it as well.
constexpr std::int64_t Noon = 639'339'716'960'000'000;  // 2026-12-27T12:34:56Z

TEST(DateTimeText, ParsesTheIsoFormsToTheSameInstant) {
    struct Case {
        const char* text;
        std::int64_t utcTicks;
        int offsetMinutes;
    };
    // The offset is subtracted to get UTC: 16:04:56 at +03:30 is 210 minutes ahead, which gives
    // 12:34:56. A fraction is padded to seven digits, so .5 is 5,000,000 ticks, and further digits
    // are cut, not rounded. Missing seconds or a missing time count as zero. In the last row,
    // 14:00 at +14:00 lands exactly on tick 0.
    const Case cases[] = {
        {"2026-12-27T12:34:56.1234567Z", Noon + 1'234'567, 0},
        {"2026-12-27T16:04:56.1234567+03:30", Noon + 1'234'567, 210},
        {"2026-12-27T08:34:56-04:00", Noon, -240},
        {"2026-12-27T16:04:56+0330", Noon, 210},
        {"2026-12-27T15:34:56+03", Noon, 180},
        {"2026-12-27T12:34:56", Noon, 0},  // no zone: UTC
        {"2026-12-27 12:34:56z", Noon, 0},
        {"2026-12-27t12:34:56.5Z", Noon + 5'000'000, 0},
        {"2026-12-27T12:34:56.123456789Z", Noon + 1'234'567, 0},  // past seven digits: dropped
        {"2026-12-27T12:34Z", Noon - 56 * TimeSpan::TicksPerSecond, 0},
        {"2026-12-27", Noon - (12 * 3600 + 34 * 60 + 56) * TimeSpan::TicksPerSecond, 0},
        {"2024-02-29T00:00:00Z", 638'447'616'000'000'000, 0},
        {"1970-01-01T03:30:00+03:30", DateTime::UnixEpochTicks, 210},
        {"0001-01-01T00:00:00Z", 0, 0},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxTicks, 0},
        {"0001-01-01T14:00:00+14:00", 0, 14 * 60},
    };
    for (const Case& c : cases) {
        const auto d = DateTime::ParseIso(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->utcTicks(), c.utcTicks) << c.text;
        // The offset is checked on its own because rows with different offsets share the same
        // instant.
        EXPECT_EQ(d->offsetMinutes(), c.offsetMinutes) << c.text;
    }
}

TEST(DateTimeText, RejectsWhatIsNotADateTime) {
    // Fields are checked against the calendar, so February 29 fails in 2025 and April 31 in any
    // year. An offset of +14:00 is accepted above, but +15:00 is not. Two rows are well formed yet
    // leave the range once the offset is applied: year 1 at +00:01 falls a minute before tick 0,
    // and the end of 9999 at -00:01 falls past the last tick.
    for (const char* text : {"", "2026", "26-12-27", "2026/12/27", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z",
                             "2026-04-31", "2026-12-27T24:00:00Z", "2026-12-27T12:60:00Z", "2026-12-27T12:34:60Z",
                             "2026-12-27T", "2026-12-27T12", "2026-12-27T12:34:56.Z", "2026-12-27T12:34:56Zjunk",
                             "2026-12-27T12:34:56+15:00", "2026-12-27T12:34:56+03:60", "2026-12-27T12:34:56+3",
                             "0001-01-01T00:00:00+00:01", "9999-12-31T23:59:59-00:01", "2026-12-27T12:34:56 Z"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTimeText, WritesSevenDigitsAndTheOffset) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The clock time shown is UTC plus the offset, so -90 minutes turns 12:34:56 into 11:04:56.
    // Offset 0 is written as Z, and the fraction keeps its seven digits even when it is zero.
    const Case cases[] = {
        {DateTime::FromUtcTicks(Noon + 1'234'567), "2026-12-27T12:34:56.1234567Z"},
        {DateTime::FromUtcTicks(Noon + 1'234'567, 210), "2026-12-27T16:04:56.1234567+03:30"},
        {DateTime::FromUtcTicks(Noon, -90), "2026-12-27T11:04:56.0000000-01:30"},
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToIsoString(), c.text);
}

TEST(DateTimeText, AnyValueReadsBackIdentical) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> ticks(0, DateTime::MaxTicks);
    std::uniform_int_distribution<int> offset(-DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
    for (int i = 0; i < 5000; ++i) {
        // Near either end the factory may move the instant to keep the local time in range, so
        // later checks compare with d and not with the drawn ticks.
        const DateTime d = DateTime::FromUtcTicks(ticks(random), offset(random));
        const auto back = DateTime::ParseIso(d.ToIsoString());
        ASSERT_TRUE(back) << d.ToIsoString();
        ASSERT_TRUE(back->IsIdentical(d)) << d.ToIsoString();
        // the calendar fields agree with the text
        const DateTimeParts p = d.Parts();
        // Parts holds local calendar fields, so the same offset must be passed back to reach the
        // same instant.
        const auto rebuilt = DateTime::FromParts(p, d.offsetMinutes());
        ASSERT_TRUE(rebuilt && rebuilt->IsIdentical(d)) << d.ToIsoString();
    }
}

TEST(DateTimeValue, InstantsCompareAcrossOffsetsAndArithmeticStaysInRange) {
    const DateTime utc = DateTime::FromUtcTicks(Noon);
    // Changes only the offset. The instant stays, which is why the two compare equal but are not
    // identical.
    const DateTime tehran = utc.ToOffset(210);
    EXPECT_EQ(utc, tehran);
    EXPECT_FALSE(utc.IsIdentical(tehran));
    EXPECT_EQ(tehran.Parts().hour, 16);
    EXPECT_EQ(tehran.Parts().minute, 4);

    // Subtraction works on instants, so the differing offsets add nothing to the result.
    EXPECT_EQ((tehran + TimeSpan::FromHours(1)) - utc, TimeSpan::FromHours(1));
    EXPECT_EQ((tehran + TimeSpan::FromHours(1)).offsetMinutes(), 210);
    EXPECT_LT(utc, utc + TimeSpan(1));

    // No wrap-around past either end, whatever the offset.
    EXPECT_EQ((DateTime::MaxValue() + TimeSpan::MaxValue()).utcTicks(), DateTime::MaxTicks);
    EXPECT_EQ((DateTime::MinValue() - TimeSpan::FromDays(1)).utcTicks(), 0);
    EXPECT_EQ((DateTime::MinValue() + TimeSpan::MinValue()).utcTicks(), 0);
    // At +01:00 the last tick would read as year 10000. The instant is pulled back one hour so
    // that the local time still ends in 9999.
    const DateTime lateAhead = DateTime::FromUtcTicks(DateTime::MaxTicks, 60);
    EXPECT_EQ(lateAhead.utcTicks(), DateTime::MaxTicks - TimeSpan::TicksPerHour);  // its wall clock ends 9999
    EXPECT_EQ(lateAhead.ToIsoString(), "9999-12-31T23:59:59.9999999+01:00");

    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'500).ToUnixMilliseconds(), 1'500);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    // One tick before the epoch is a tiny part of a millisecond. Rounding toward zero would give
    // 0, but the result must be -1.
    EXPECT_EQ(DateTime::FromUtcTicks(DateTime::UnixEpochTicks - 1).ToUnixMilliseconds(), -1);  // floors

    EXPECT_FALSE(DateTime::FromParts({2026, 2, 29, 0, 0, 0, 0}));
    EXPECT_FALSE(DateTime::FromParts({2026, 1, 1, 0, 0, 0, 0}, 15 * 60));
}

TEST(DateTimeValue, NowReadsTheDeviceClockInUse) {
    // Declared outside the block so that it outlives the scope object that puts it in use.
    ManualDeviceClock clock(DateTime::FromUtcTicks(Noon, 210));
    {
        ScopedDeviceClock use(clock);
        EXPECT_TRUE(DateTime::Now().IsIdentical(DateTime::FromUtcTicks(Noon, 210)));
        EXPECT_TRUE(DateTime::UtcNow().IsIdentical(DateTime::FromUtcTicks(Noon)));
        // Moving the clock is visible through Now at once, so the scope works with this very
        // object and not with a copy.
        clock.Advance(TimeSpan::FromMinutes(5));
        EXPECT_EQ(DateTime::Now() - DateTime::FromUtcTicks(Noon), TimeSpan::FromMinutes(5));
    }
    // The system clock is back.
    const auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    // The two clocks are read at slightly different moments, hence the tolerance of one minute.
    EXPECT_LT(std::abs(DateTime::UtcNow().ToUnixMilliseconds() - unixMs), 60'000);
}

TEST(TimeSpanText, WritesTheConstantForm) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    // Days appear only when there are any, so 26 hours 30 minutes becomes 1.02:30:00. The fraction
    // is either absent or seven digits long, and one minus sign stands in front of the whole text.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(5), "00:00:05"},
        {TimeSpan(26, 30, 0), "1.02:30:00"},
        {TimeSpan::FromMilliseconds(-500), "-00:00:00.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-(TimeSpan::FromDays(1) + TimeSpan(1)), "-1.00:00:00.0000001"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.value) << c.text;
    }
}

TEST(TimeSpanText, ParsesTheShortFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        TimeSpan value;
    };
    // A single number means days and two fields mean hours and minutes. With four fields the first
    // is days, so 1:02:30:00 equals 1.02:30:00.
    const Case cases[] = {
        {"5", TimeSpan::FromDays(5)},
        {"10:30", TimeSpan(10, 30, 0)},
        {"1.02:30", TimeSpan(26, 30, 0)},
        {"1:02:30:00", TimeSpan(26, 30, 0)},
        {"0:0:1", TimeSpan::FromSeconds(1)},
        {"00:00:00.5", TimeSpan::FromMilliseconds(500)},
        {"-1.02:03:04.0000005", -(TimeSpan::FromDays(1) + TimeSpan(2, 3, 4) + TimeSpan(5))},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpan::Parse(c.text), c.value) << c.text;

    // Hours stop at 23, so a full day must be written with a day field. A fraction needs seconds
    // before it and has at most seven digits. The two longest rows are one tick beyond the maximum
    // and the minimum.
    for (const char* text : {"", "-", "abc", "1.", "24:00:00", "00:60:00", "00:00:60", "1.24:00:00",
                             "00:00:00.12345678", "100:00:00", "1:2:3:4:5", " 00:00:01", "00:00:01 ", "10:30.5",
                             "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "+00:00:01"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

TEST(TimeSpanValue, ComponentsCarryTheSignAndArithmeticSaturates) {
    const TimeSpan t = -(TimeSpan::FromDays(1) + TimeSpan(2, 3, 4));
    // The components of a negative span are all negative or zero, so adding them up gives the span
    // again.
    EXPECT_EQ(t.Days(), -1);
    EXPECT_EQ(t.Hours(), -2);
    EXPECT_EQ(t.Minutes(), -3);
    EXPECT_EQ(t.Seconds(), -4);
    EXPECT_DOUBLE_EQ(TimeSpan(90 * TimeSpan::TicksPerMinute).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan::FromSecondsDouble(1.25), TimeSpan::FromMilliseconds(1250));

    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The exact result, -1 + 2^63, just fits and equals the maximum. Negating the minimum first
    // would saturate, and the sum would then be one tick short.
    EXPECT_EQ(TimeSpan(-1) - TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    // The conversion from days to ticks must saturate too, since the multiplication overflows long
    // before any addition takes place.
    EXPECT_EQ(TimeSpan::FromDays(std::numeric_limits<std::int64_t>::max()), TimeSpan::MaxValue());
}

}  // namespace
