#pragma once
// A member's new role in the player's group (to Leader hands the leadership over).

#include "Scripts/Domain/Enums/GroupRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Groups::Models {

struct ChangeGroupRoleApiInput {
    Domain::Enums::GroupRole role = Domain::Enums::GroupRole::Leader;
    std::int64_t userId = 0;
};

BOOST_DESCRIBE_STRUCT(ChangeGroupRoleApiInput, (), (role, userId))

}  // namespace Mafia::WebApi::Groups::Models
