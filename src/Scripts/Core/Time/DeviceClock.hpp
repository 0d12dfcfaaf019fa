#pragma once
// Where the application reads the device's clock: DateTime::Now, and through it ServerTime.
// The system clock serves by default; a test swaps in its own clock for a scope:
//
//   ManualDeviceClock clock(start);
//   ScopedDeviceClock use(clock);      // until the end of the scope
//   clock.Advance(TimeSpan::FromHours(1));

#include "Scripts/Core/Time/IDeviceClock.hpp"

namespace Mafia::Core::Time {

class DeviceClock {
public:
    DeviceClock() = delete;
    // The clock in use.
    static const IDeviceClock& Current();
    // Puts `clock` in use (nullptr: the system clock) and returns the one it replaces (nullptr
    // for the system clock). The caller keeps `clock` alive while it is in use.
    static const IDeviceClock* Replace(const IDeviceClock* clock);
};

// Puts a clock in use for the life of this object, then restores the previous one.
class ScopedDeviceClock {
public:
    explicit ScopedDeviceClock(const IDeviceClock& clock) : _previous(DeviceClock::Replace(&clock)) {}
    ~ScopedDeviceClock() { DeviceClock::Replace(_previous); }
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

private:
    const IDeviceClock* _previous;
};

}  // namespace Mafia::Core::Time
