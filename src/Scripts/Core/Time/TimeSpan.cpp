/*
 * Converts tick counts to and from text, and from seconds held as a double. Both text directions
 * work on an unsigned magnitude with the sign kept apart, because the magnitude of MinValue is one
 * more than the largest signed value. Parse moves a single position through the text with small
 * readers, decides by the separators which number means what, and checks the field ranges once the
 * form is known.
 */
#include "Scripts/Core/Time/TimeSpan.hpp"

#include <cmath>

namespace Mafia::Core::Time {

namespace {

using U64 = std::uint64_t;
constexpr U64 TicksPerDayU = static_cast<U64>(TimeSpan::TicksPerDay);

void AppendTwoDigits(std::string& out, U64 v) {
    out.push_back(static_cast<char>('0' + v / 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

// Reads 1..maxDigits decimal digits; false when there is none or the value overflows.
bool ReadNumber(std::string_view s, std::size_t& pos, std::size_t maxDigits, U64& value) {
    std::size_t start = pos;
    value = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        // A digit beyond the limit fails the whole read instead of being left for the caller:
        // "123" with a limit of 2 gives false.
        if (pos - start == maxDigits) return false;
        value = value * 10 + static_cast<U64>(s[pos] - '0');
        ++pos;
    }
    return pos > start;
}

// ".fffffff": one to seven digits, aligned to the left (".5" is half a second).
bool ReadFraction(std::string_view s, std::size_t& pos, U64& ticks) {
    std::size_t start = pos;
    if (!ReadNumber(s, pos, 7, ticks)) return false;
    // Counts characters rather than the value's size, so leading zeros matter: ".5" gives
    // 5'000'000 ticks and ".05" gives 500'000.
    for (std::size_t n = pos - start; n < 7; ++n) ticks *= 10;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSecondsDouble(double seconds) {
    double t = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Comparisons with NaN are false, so it would slip past both limits below and reach a cast
    // that is undefined for it.
    if (std::isnan(t)) return Zero();
    // As a double this constant rounds up to 2^63, which a signed 64-bit integer cannot hold,
    // hence >= and not >.
    if (t >= 9223372036854775807.0) return MaxValue();
    if (t <= -9223372036854775808.0) return MinValue();
    return TimeSpan(static_cast<std::int64_t>(t));
}

std::string TimeSpan::ToString() const {
    const bool negative = _ticks < 0;
    // The magnitude as unsigned, so that MinValue has one too.
    U64 u = negative ? static_cast<U64>(-(_ticks + 1)) + 1 : static_cast<U64>(_ticks);
    // Days come off first, which keeps hours below 24 and within two digits. 900'615'000'000 ticks
    // give 1 day, then 1 hour, 61 % 60 = 1 minute, 3661 % 60 = 1 second and 5'000'000 left over:
    // "1.01:01:01.5000000".
    const U64 days = u / TicksPerDayU;
    u %= TicksPerDayU;
    const U64 hours = u / static_cast<U64>(TicksPerHour);
    const U64 minutes = u / static_cast<U64>(TicksPerMinute) % 60;
    const U64 seconds = u / static_cast<U64>(TicksPerSecond) % 60;
    const U64 fraction = u % static_cast<U64>(TicksPerSecond);

    std::string out;
    // The longest text: a sign, eight day digits, a dot, "hh:mm:ss", another dot and seven
    // fraction digits.
    out.reserve(26);
    if (negative) out.push_back('-');
    if (days != 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendTwoDigits(out, hours);
    out.push_back(':');
    AppendTwoDigits(out, minutes);
    out.push_back(':');
    AppendTwoDigits(out, seconds);
    if (fraction != 0) {
        out.push_back('.');
        char digits[7];
        U64 f = fraction;
        // Filled from the right, so that a small fraction keeps its leading zeros: 500'000 becomes
        // "0500000".
        for (int i = 6; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        out.append(digits, 7);
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view s) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && s[pos] == '-') {
        negative = true;
        ++pos;
    }
    U64 days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    U64 first = 0;
    // Eight digits are let through because this number may turn out to be days; what follows it
    // decides.
    if (!ReadNumber(s, pos, 8, first)) return std::nullopt;

    if (pos == s.size()) {
        days = first;                                    // "d"
    } else if (s[pos] == '.') {                          // "d.hh:mm[:ss[.f]]"
        days = first;
        ++pos;
        if (!ReadNumber(s, pos, 2, hours)) return std::nullopt;
        if (pos >= s.size() || s[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadNumber(s, pos, 2, minutes)) return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!ReadNumber(s, pos, 2, seconds)) return std::nullopt;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                if (!ReadFraction(s, pos, fraction)) return std::nullopt;
            }
        }
    } else if (s[pos] == ':') {                          // "hh:mm[:ss[.f]]" or "d:hh:mm:ss[.f]"
        ++pos;
        U64 second = 0;
        if (!ReadNumber(s, pos, 2, second)) return std::nullopt;
        U64 parts[4] = {first, second, 0, 0};
        int count = 2;
        // The count of parts settles the meaning of the first: "5:06:07" has three and starts with
        // hours, "1:02:03:04" has four and starts with days.
        while (count < 4 && pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!ReadNumber(s, pos, 2, parts[count])) return std::nullopt;
            ++count;
        }
        // A fraction needs seconds before it. In "1:02.5" the ".5" stays unread and the check for
        // leftover text refuses it.
        if (count >= 3 && pos < s.size() && s[pos] == '.') {
            ++pos;
            if (!ReadFraction(s, pos, fraction)) return std::nullopt;
        }
        if (count == 4) {
            days = parts[0];
            hours = parts[1];
            minutes = parts[2];
            seconds = parts[3];
        } else {
            if (first > 99) return std::nullopt;
            hours = parts[0];
            minutes = parts[1];
            seconds = parts[2];
        }
    } else {
        return std::nullopt;
    }
    if (pos != s.size()) return std::nullopt;
    // Hours stop at 23 in every form, so a full day is written "1" or "1.00:00", and "24:00:00"
    // gives nullopt.
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    // days has at most 8 digits, so this cannot overflow 64 bits.
    const U64 magnitude = days * TicksPerDayU + hours * static_cast<U64>(TicksPerHour) +
                          minutes * static_cast<U64>(TicksPerMinute) +
                          seconds * static_cast<U64>(TicksPerSecond) + fraction;
    constexpr U64 limit = static_cast<U64>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > limit + 1) return std::nullopt;
        // This magnitude has no positive signed counterpart to negate, so the constant is returned
        // directly. ToString writes that value as "-10675199.02:48:05.4775808".
        if (magnitude == limit + 1) return MinValue();
        return TimeSpan(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > limit) return std::nullopt;
    return TimeSpan(static_cast<std::int64_t>(magnitude));
}

}  // namespace Mafia::Core::Time
