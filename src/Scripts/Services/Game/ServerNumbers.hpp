#pragma once
// Bounds for the numbers a game server sends, applied where they enter the client, before they
// drive a countdown, a loop or a text.
//
// A phase timer is two seconds values, the time left and the phase's whole time. A value that
// is not a finite number from 0 to kLongestTimerSeconds is past any phase's range: the timer
// reads as none (0 and 0), which a countdown shows as ended and a delayed clean-up runs at once.
//
// A count left of a maximum (the protections left of a night's maximum, with some already
// given) is the maximum taken as at least 0, less what was used, never below 0: it cannot wrap
// round however large the list or small the maximum.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Mafia::Services::Game {

inline constexpr float kLongestTimerSeconds = 3600;

struct BoundedTimer {
    float remainingSeconds = 0;
    float totalSeconds = 0;
};

inline bool WithinTimerRange(float seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestTimerSeconds;
}

inline BoundedTimer BoundTimer(float remainingSeconds, float totalSeconds) {
    if (!WithinTimerRange(remainingSeconds) || !WithinTimerRange(totalSeconds)) return {};
    return {remainingSeconds, totalSeconds};
}

// Writes the bounded timer back into a record with the two members.
template <class TRecord>
void BoundTimerOf(TRecord& record) {
    const auto bounded = BoundTimer(record.remainingSeconds, record.totalSeconds);
    record.remainingSeconds = bounded.remainingSeconds;
    record.totalSeconds = bounded.totalSeconds;
}

inline std::int32_t CountLeft(std::int32_t maximum, std::size_t used) {
    const auto max = std::max<std::int32_t>(maximum, 0);
    return max - static_cast<std::int32_t>(std::min<std::size_t>(used, static_cast<std::size_t>(max)));
}

}  // namespace Mafia::Services::Game
