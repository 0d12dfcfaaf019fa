/*
 * Asks the operating system anew on each call, so a change of daylight saving time shows in the
 * next offset read.
 */
#include "Scripts/Core/Time/SystemDeviceClock.hpp"

#include "Scripts/Core/Time/DateTime.hpp"

#include <chrono>
#include <ctime>

namespace Mafia::Core::Time {

std::int64_t SystemDeviceClock::UtcNowTicks() const {
    using namespace std::chrono;
    // system_clock counts from the Unix epoch; one tick is 100 ns.
    const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + sinceEpoch.count();
}

int SystemDeviceClock::LocalOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_gmtoff counts seconds east of UTC: 12600 / 60 = 210. When the conversion fails, the
    // offset is 0.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace Mafia::Core::Time
