#pragma once
// A signed duration in ticks of 100 nanoseconds, the unit the game server counts in.
//
// Text form (what the JSON serializer writes and reads): "[-][d.]hh:mm:ss[.fffffff]":
// the day count and its point only when the duration is a day or more, the seven-digit
// fraction only when it is not zero. For example "00:00:05", "1.02:30:00", "-00:00:00.5000000".
// Parse also takes the shorter forms "hh:mm", "d.hh:mm", "d" (whole days) and "d:hh:mm:ss",
// and a fraction of one to seven digits.
//
// Arithmetic saturates at the ends of the range instead of overflowing.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Core::Time {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // hours, minutes and seconds (any sign, any size within range)
    constexpr TimeSpan(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
        : _ticks((FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds))._ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return Scaled(ms, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return Scaled(s, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return Scaled(m, TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return Scaled(h, TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return Scaled(d, TicksPerDay); }
    // Fractional seconds, rounded to the nearest tick.
    static TimeSpan FromSecondsDouble(double seconds);

    constexpr std::int64_t ticks() const { return _ticks; }

    // Components, each carrying the duration's sign (as for -1.02:03:04: -1, -2, -3, -4).
    constexpr std::int64_t Days() const { return _ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }  // MinValue gives MaxValue

    constexpr TimeSpan operator-() const {
        return _ticks == std::numeric_limits<std::int64_t>::min() ? MaxValue() : TimeSpan(-_ticks);
    }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(_ticks, other._ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSub(_ticks, other._ticks)); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // The forms listed above; nullopt for anything else or out of range.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    static constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return r;
    }
    static constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return r;
    }
    static constexpr TimeSpan Scaled(std::int64_t count, std::int64_t unit) {
        constexpr auto max = std::numeric_limits<std::int64_t>::max();
        constexpr auto min = std::numeric_limits<std::int64_t>::min();
        if (count > max / unit) return TimeSpan(max);
        if (count < min / unit) return TimeSpan(min);
        return TimeSpan(count * unit);
    }

    std::int64_t _ticks = 0;
};

}  // namespace Mafia::Core::Time
