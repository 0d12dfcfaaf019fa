/*
 * Keeps one process-wide pointer to the clock in use, where null stands for the system clock.
 * Replace swaps it atomically, and its release pairs with the acquire in Current.
 */
#include "Scripts/Core/Time/DeviceClock.hpp"

#include "Scripts/Core/Time/SystemDeviceClock.hpp"

#include <atomic>

namespace Mafia::Core::Time {

namespace {
const SystemDeviceClock systemClock;
std::atomic<const IDeviceClock*> replacement{nullptr};
}  // namespace

const IDeviceClock& DeviceClock::Current() {
    const IDeviceClock* clock = replacement.load(std::memory_order_acquire);
    return clock != nullptr ? *clock : systemClock;
}

const IDeviceClock* DeviceClock::Replace(const IDeviceClock* clock) {
    return replacement.exchange(clock, std::memory_order_acq_rel);
}

}  // namespace Mafia::Core::Time
