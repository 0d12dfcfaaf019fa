#pragma once
// The answer to a request to join a group, in a group event.
// Travels as its integer; it has no display names.

#include <cstdint>

namespace Mafia::Domain::Enums {

enum class GroupJoiningStatus : std::int32_t {
    Accepted = 0,
    Rejected = 1,
    UserIsInGroup = 2,
    UserIsInAnotherGroup = 3,
};

}  // namespace Mafia::Domain::Enums
