/*
 * Does the calendar arithmetic behind DateTime: date fields become a day number and then ticks
 * since year 1, and the reverse. Values made from ticks, clocks, offsets or sums pass through
 * FromUtcTicks, which clamps, while calendar fields and parsed text pass through FromParts, which
 * refuses what is out of range. Writing takes the opposite path, from wall-clock ticks through
 * Parts to digits.
 */
#include "Scripts/Core/Time/DateTime.hpp"

#include "Scripts/Core/Time/DeviceClock.hpp"

#include <algorithm>

namespace Mafia::Core::Time {

namespace {

constexpr std::int64_t DaysTo1970 = 719'162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so that the leap day falls at the end of a year and the month
    // lengths before it follow a fixed pattern. January and February therefore belong to the year
    // before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<std::int64_t>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives (0 + 2) / 5 + 0 = 0, and 1 January gives
    // (153 * 10 + 2) / 5 + 0 = 306.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to
    // 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    // Division truncates toward zero, so a negative day number is shifted first to land in the era
    // below it.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the correction it would spill into year 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the month formula in DaysFromCivil: day 306 gives (1530 + 2) / 153 = 10, which is
    // January, and day of month 306 - 306 + 1 = 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

int ClampOffset(int minutes) { return std::clamp(minutes, -DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes); }

// The range of instants whose wall-clock reading at this offset stays inside the calendar.
std::int64_t ClampInstant(std::int64_t utcTicks, int offsetMinutes) {
    // A clock ahead of UTC lowers the upper bound and one behind raises the lower bound. At +210
    // minutes the latest instant is MaxTicks less three and a half hours, so adding the offset
    // cannot pass MaxTicks.
    const std::int64_t offset = offsetMinutes * TimeSpan::TicksPerMinute;
    const std::int64_t lo = std::max<std::int64_t>(0, -offset);
    const std::int64_t hi = std::min<std::int64_t>(DateTime::MaxTicks, DateTime::MaxTicks - offset);
    return std::clamp(utcTicks, lo, hi);
}

bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

std::optional<std::int64_t> WallTicksOf(const DateTimeParts& p) {
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12) return std::nullopt;
    // The month has to be checked before this, because DaysInMonth uses it as an index into its
    // table.
    if (p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return std::nullopt;
    if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59)
        return std::nullopt;
    if (p.fractionTicks < 0 || p.fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
    // Moves the day count from 1970 to year 1: 1970-01-01 gives 0 + 719162 days, which is
    // UnixEpochTicks once multiplied out.
    const std::int64_t days = DaysFromCivil(p.year, p.month, p.day) + DaysTo1970;
    return days * TimeSpan::TicksPerDay + p.hour * TimeSpan::TicksPerHour + p.minute * TimeSpan::TicksPerMinute +
           p.second * TimeSpan::TicksPerSecond + p.fractionTicks;
}

// Exactly `width` digits at `pos`.
bool ReadFixed(std::string_view s, std::size_t& pos, int width, int& value) {
    // The position moves only on success, but `value` may hold a partial number after a failure,
    // so callers drop it then.
    if (pos + static_cast<std::size_t>(width) > s.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = s[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(width);
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromUtcTicks(std::int64_t utcTicks, int offsetMinutes) {
    DateTime d;
    // The offset is clamped first, since the permitted range of instants depends on it.
    const int offset = ClampOffset(offsetMinutes);
    d._utcTicks = ClampInstant(utcTicks, offset);
    d._offsetMinutes = static_cast<std::int16_t>(offset);
    return d;
}

std::optional<DateTime> DateTime::FromParts(const DateTimeParts& parts, int offsetMinutes) {
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes) return std::nullopt;
    const auto wall = WallTicksOf(parts);
    if (!wall) return std::nullopt;
    // A valid reading can still name an instant outside the calendar: 0001-01-01T00:00 at +03:30
    // lies before tick 0 in UTC and gives nullopt rather than a clamped value.
    const std::int64_t utc = *wall - offsetMinutes * TimeSpan::TicksPerMinute;
    if (!InRange(utc)) return std::nullopt;
    DateTime d;
    d._utcTicks = utc;
    d._offsetMinutes = static_cast<std::int16_t>(offsetMinutes);
    return d;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms, int offsetMinutes) {
    // Clamping before the multiplication keeps both it and the addition of the epoch inside 64
    // bits. FromUtcTicks then brings the result into the calendar.
    const std::int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    const std::int64_t clamped = std::clamp<std::int64_t>(ms, -limit, limit);
    return FromUtcTicks(UnixEpochTicks + clamped * TimeSpan::TicksPerMillisecond, offsetMinutes);
}

DateTime DateTime::Now() {
    // One reference serves both reads, so the instant and the offset come from the same clock even
    // if another is put in use meanwhile.
    const IDeviceClock& clock = DeviceClock::Current();
    return FromUtcTicks(clock.UtcNowTicks(), clock.LocalOffsetMinutes());
}

DateTime DateTime::UtcNow() { return FromUtcTicks(DeviceClock::Current().UtcNowTicks()); }

std::int64_t DateTime::wallTicks() const { return _utcTicks + _offsetMinutes * TimeSpan::TicksPerMinute; }

DateTimeParts DateTime::Parts() const {
    const std::int64_t wall = wallTicks();
    // Wall-clock ticks are never negative, thanks to the checks at construction, so plain division
    // and remainder split off the day correctly.
    const std::int64_t days = wall / TimeSpan::TicksPerDay;
    std::int64_t rest = wall % TimeSpan::TicksPerDay;
    const Civil c = CivilFromDays(days - DaysTo1970);
    DateTimeParts p;
    p.year = static_cast<int>(c.year);
    p.month = c.month;
    p.day = c.day;
    p.hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
    rest %= TimeSpan::TicksPerHour;
    p.minute = static_cast<int>(rest / TimeSpan::TicksPerMinute);
    rest %= TimeSpan::TicksPerMinute;
    p.second = static_cast<int>(rest / TimeSpan::TicksPerSecond);
    p.fractionTicks = static_cast<int>(rest % TimeSpan::TicksPerSecond);
    return p;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // One tick before the epoch gives -((1 + 9999) / 10000) = -1, where plain division would give
    // 0.
    const std::int64_t t = _utcTicks - UnixEpochTicks;
    // floor division, so that instants before 1970 round down like those after
    return t >= 0 ? t / TimeSpan::TicksPerMillisecond : -((-t + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::ToOffset(int offsetMinutes) const { return FromUtcTicks(_utcTicks, offsetMinutes); }

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t t = 0;
    // The instant is never negative, so only a large positive span can overflow here, and the sum
    // stops at MaxTicks. A sum that fits 64 bits but leaves the calendar is clamped by
    // FromUtcTicks.
    if (__builtin_add_overflow(_utcTicks, span.ticks(), &t)) t = span.ticks() > 0 ? MaxTicks : 0;
    return FromUtcTicks(t, _offsetMinutes);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t t = 0;
    // Here the overflow comes from a large negative span, such as TimeSpan's MinValue, which
    // cannot be negated and handed to operator+ instead.
    if (__builtin_sub_overflow(_utcTicks, span.ticks(), &t)) t = span.ticks() < 0 ? MaxTicks : 0;
    return FromUtcTicks(t, _offsetMinutes);
}

std::string DateTime::ToIsoString() const {
    char text[IsoMaxLength];
    return std::string(text, WriteIso(text));
}

std::size_t DateTime::WriteIso(char* out) const {
    const DateTimeParts p = Parts();
    char* o = out;
    // Fills the field from its last digit backwards, which pads with zeros: 7 in width 2 becomes
    // "07". Values must not be negative.
    const auto digits = [&o](std::int64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            o[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        o += width;
    };
    digits(p.year, 4);
    *o++ = '-';
    digits(p.month, 2);
    *o++ = '-';
    digits(p.day, 2);
    *o++ = 'T';
    digits(p.hour, 2);
    *o++ = ':';
    digits(p.minute, 2);
    *o++ = ':';
    digits(p.second, 2);
    *o++ = '.';
    digits(p.fractionTicks, 7);
    if (_offsetMinutes == 0) {
        *o++ = 'Z';
    } else {
        // The sign is written apart, because the remainder of a negative number would not give a
        // digit. -210 becomes "-03:30".
        const int magnitude = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
        *o++ = _offsetMinutes < 0 ? '-' : '+';
        digits(magnitude / 60, 2);
        *o++ = ':';
        digits(magnitude % 60, 2);
    }
    return static_cast<std::size_t>(o - out);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
    std::size_t pos = 0;
    DateTimeParts p;
    if (!ReadFixed(s, pos, 4, p.year) || !Expect(s, pos, '-') || !ReadFixed(s, pos, 2, p.month) ||
        !Expect(s, pos, '-') || !ReadFixed(s, pos, 2, p.day))
        return std::nullopt;

    int offset = 0;
    // A date alone stops here and is read as midnight UTC. Field ranges are not checked while
    // reading; FromParts does that at the end.
    if (pos < s.size()) {
        if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadFixed(s, pos, 2, p.hour) || !Expect(s, pos, ':') || !ReadFixed(s, pos, 2, p.minute))
            return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!ReadFixed(s, pos, 2, p.second)) return std::nullopt;
            if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
                ++pos;
                const std::size_t start = pos;
                int digits = 0;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    // Digits past the seventh are still consumed, so that the zone after them can
                    // be found.
                    if (digits < 7) {
                        p.fractionTicks = p.fractionTicks * 10 + (s[pos] - '0');
                        ++digits;
                    }
                    ++pos;
                }
                if (pos == start) return std::nullopt;
                // Scales a short fraction to ticks: ".5" becomes 5 and then, after six
                // multiplications, 5'000'000.
                for (; digits < 7; ++digits) p.fractionTicks *= 10;
            }
        }
        if (pos < s.size()) {
            const char zone = s[pos++];
            if (zone == 'Z' || zone == 'z') {
                offset = 0;
            } else if (zone == '+' || zone == '-') {
                int hours = 0, minutes = 0;
                if (!ReadFixed(s, pos, 2, hours)) return std::nullopt;
                if (pos < s.size()) {
                    // The colon is optional, but once it or anything else follows the hours, two
                    // minute digits are required: "+03" passes and "+03:" does not.
                    if (s[pos] == ':') ++pos;
                    if (!ReadFixed(s, pos, 2, minutes)) return std::nullopt;
                }
                // Has to be checked here, because FromParts sees only the total: "+01:75" would
                // otherwise pass as 135 minutes.
                if (minutes > 59) return std::nullopt;
                offset = hours * 60 + minutes;
                if (offset > MaxOffsetMinutes) return std::nullopt;
                if (zone == '-') offset = -offset;
            } else {
                return std::nullopt;
            }
        }
        // Anything left after the zone makes the whole text invalid.
        if (pos != s.size()) return std::nullopt;
    }
    return FromParts(p, offset);
}

}  // namespace Mafia::Core::Time
