/*
 * Implements the system clock on steady_clock, so changing the machine's date does not make frame
 * times jump.
 */
#include "engine/Time.hpp"

#include <thread>

namespace engine {

double SystemClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
