#pragma once
// The device's wall clock, as the application reads it. DeviceClock holds the one in use;
// tests put a ManualDeviceClock in its place to move time by hand.

#include <cstdint>

namespace Mafia::Core::Time {

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // The present instant in ticks of 100 ns since 0001-01-01T00:00:00 UTC.
    virtual std::int64_t UtcNowTicks() const = 0;
    // The device's present offset from UTC, in minutes (Tehran: 210).
    virtual int LocalOffsetMinutes() const = 0;
};

}  // namespace Mafia::Core::Time
