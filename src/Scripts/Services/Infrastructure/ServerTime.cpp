#include "Scripts/Services/Infrastructure/ServerTime.hpp"

namespace Mafia::Services::Infrastructure {

using Core::Time::DateTime;
using Core::Time::TimeSpan;

DateTime ServerTime::now() { return DateTime::Now() + TimeSpan(differenceTicks); }

void ServerTime::set_now(const DateTime& value) {
    // Both instants lie within the calendar's range, so the difference fits in 64 bits.
    differenceTicks = value.utcTicks() - DateTime::Now().utcTicks();
}

}  // namespace Mafia::Services::Infrastructure
