#pragma once
// The way the speaking turns pass along the seats, in the snapshots of all three modes.
// Travels as its integer.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class Direction : std::int32_t {
    Clockwise = 0,
    AntiClockwise = 1,
};

}  // namespace Mafia::Services::HubService::Models
