#pragma once
// One group of a list (random groups, search results). badge is the badge's JSON text.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct GroupApiOutput {
    std::optional<std::string> badge;
    std::int64_t id = 0;
    Domain::Enums::GroupJoiningState joiningStatus = Domain::Enums::GroupJoiningState::Open;
    std::int32_t memberCount = 0;
    std::int32_t memberCapacity = 0;
    std::optional<std::string> title;
};

BOOST_DESCRIBE_STRUCT(GroupApiOutput, (), (badge, id, joiningStatus, memberCount, memberCapacity, title))

}  // namespace Mafia::WebApi::Groups::Models
