#pragma once
// One row of a group search or of the random groups.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Groups::Models {

struct GroupServiceOutput {
    Badge::BadgeModel badge{};
    std::int64_t id = 0;
    Domain::Enums::GroupJoiningState joiningState = Domain::Enums::GroupJoiningState::Open;
    std::int32_t memberCount = 0;
    std::int32_t memberCapacity = 0;
    std::optional<std::string> title{};

    friend bool operator==(const GroupServiceOutput&, const GroupServiceOutput&) = default;
};

}  // namespace Mafia::Services::Groups::Models
