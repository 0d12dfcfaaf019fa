#pragma once
// The operating system's real-time clock and local time zone.

#include "Scripts/Core/Time/IDeviceClock.hpp"

namespace Mafia::Core::Time {

class SystemDeviceClock final : public IDeviceClock {
public:
    std::int64_t UtcNowTicks() const override;
    int LocalOffsetMinutes() const override;
};

}  // namespace Mafia::Core::Time
