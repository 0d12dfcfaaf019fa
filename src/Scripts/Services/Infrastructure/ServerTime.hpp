#pragma once
// The client's estimate of the server's present time: the device's clock plus an offset.
// The start-up data reply sets it (server time minus the whole request time); timers, token
// expiry and elapsed-time texts read it. Main thread only.
//
// The offset is a difference of instants, so it holds whatever UTC offset either side writes
// its times with. Before the first reply it is 0 and now() is the device's clock.

#include "Scripts/Core/Time/DateTime.hpp"

#include <cstdint>

namespace Mafia::Services::Infrastructure {

class ServerTime {
public:
    ServerTime() = delete;

    // Server clock minus device clock, in ticks of 100 ns; lives for the process, never stored.
    // It stays process-wide on purpose: a restart composes everything anew, and the estimate
    // must survive it (nothing else in memory does). Tests put it back with Reset().
    static inline std::int64_t differenceTicks = 0;
    static void Reset() { differenceTicks = 0; }

    // The device's clock now (with its UTC offset) plus differenceTicks.
    static Core::Time::DateTime now();
    // differenceTicks = value - the device's clock now.
    static void set_now(const Core::Time::DateTime& value);
};

}  // namespace Mafia::Services::Infrastructure
