#pragma once
// A device clock that moves only when told to (tests). Safe to read from several threads.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/IDeviceClock.hpp"

#include <atomic>

namespace Mafia::Core::Time {

class ManualDeviceClock final : public IDeviceClock {
public:
    // Starts at `start`; its offset becomes the clock's local offset.
    explicit ManualDeviceClock(DateTime start = DateTime::FromUtcTicks(DateTime::UnixEpochTicks))
        : _utcTicks(start.utcTicks()), _offsetMinutes(start.offsetMinutes()) {}

    std::int64_t UtcNowTicks() const override { return _utcTicks.load(); }
    int LocalOffsetMinutes() const override { return _offsetMinutes.load(); }

    void Set(DateTime now) {
        _utcTicks = now.utcTicks();
        _offsetMinutes = now.offsetMinutes();
    }
    void Advance(TimeSpan by) { _utcTicks = (DateTime::FromUtcTicks(_utcTicks.load()) + by).utcTicks(); }
    void SetLocalOffsetMinutes(int minutes) { _offsetMinutes = minutes; }

private:
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<int> _offsetMinutes;
};

}  // namespace Mafia::Core::Time
