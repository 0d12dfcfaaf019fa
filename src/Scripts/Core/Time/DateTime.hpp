#pragma once
// A point in time: a UTC instant in ticks of 100 ns since 0001-01-01T00:00:00 (the game
// server's count), plus the UTC offset, in minutes, that its wall-clock reading belongs to.
//
// Comparison and equality look at the instant only: 12:00Z and 15:30+03:30 are equal.
// Every value keeps both the instant and its wall-clock reading inside 0001-01-01 to
// 9999-12-31T23:59:59.9999999; construction and arithmetic clamp to that range.
//
// Text form (ISO 8601; what the JSON serializer writes): "yyyy-MM-ddTHH:mm:ss.fffffff" and
// then "Z" when the offset is zero or "+hh:mm"/"-hh:mm" otherwise, always seven fraction
// digits, for example "2026-12-27T12:34:56.1234567Z" or "2026-12-27T16:04:56.1234567+03:30".
// Parse reads: a date "yyyy-MM-dd", optionally followed by "T" (or "t" or a space) and a time
// "HH:mm" or "HH:mm:ss" with an optional fraction of any length (digits past the seventh are
// dropped), and an optional zone: "Z", "+hh:mm", "+hhmm" or "+hh" (at most 14 hours either way).
// A text without a zone is read as UTC (offset zero): all of the server's zone-less readings
// then share one frame, so differences between them and the server-corrected clock hold.

#include "Scripts/Core/Time/TimeSpan.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Core::Time {

// The calendar fields of a wall-clock reading (proleptic Gregorian calendar).
struct DateTimeParts {
    int year = 1;
    int month = 1;         // 1..12
    int day = 1;           // 1..31
    int hour = 0;          // 0..23
    int minute = 0;
    int second = 0;
    int fractionTicks = 0;  // 0..9'999'999
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;   // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // 0001-01-01T00:00:00Z
    constexpr DateTime() = default;

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromUtcTicks(MaxTicks); }

    // The instant `utcTicks`, read on a clock `offsetMinutes` ahead of UTC (clamped to +-14 h).
    static DateTime FromUtcTicks(std::int64_t utcTicks, int offsetMinutes = 0);
    // The wall-clock reading `parts` on a clock `offsetMinutes` ahead of UTC; nullopt for a
    // field out of its range (month 13, 31 April, hour 24 ...).
    static std::optional<DateTime> FromParts(const DateTimeParts& parts, int offsetMinutes = 0);
    static DateTime FromUnixMilliseconds(std::int64_t ms, int offsetMinutes = 0);

    // The device's clock (DeviceClock): the instant with the device's present UTC offset,
    // and the same instant read as UTC.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t utcTicks() const { return _utcTicks; }
    int offsetMinutes() const { return _offsetMinutes; }
    std::int64_t wallTicks() const;  // ticks of the wall-clock reading (utcTicks + offset)
    DateTimeParts Parts() const;     // calendar fields of the wall-clock reading
    std::int64_t ToUnixMilliseconds() const;

    DateTime ToOffset(int offsetMinutes) const;  // the same instant on another clock
    DateTime ToUniversalTime() const { return ToOffset(0); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_utcTicks - other._utcTicks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    bool operator==(const DateTime& other) const { return _utcTicks == other._utcTicks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _utcTicks <=> other._utcTicks; }
    // Equal instant and equal offset: the two write the same text.
    bool IsIdentical(const DateTime& other) const {
        return _utcTicks == other._utcTicks && _offsetMinutes == other._offsetMinutes;
    }

    std::string ToIsoString() const;
    // The same text into `out`, which has room for IsoMaxLength characters; returns the length.
    static constexpr std::size_t IsoMaxLength = 33;
    std::size_t WriteIso(char* out) const;
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    std::int64_t _utcTicks = 0;
    std::int16_t _offsetMinutes = 0;
};

}  // namespace Mafia::Core::Time
