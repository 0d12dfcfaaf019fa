#pragma once
// The player's own group with its members and its event history (in any order: readers
// order it by event id). badge is the badge's JSON text.

#include "Scripts/WebApi/Groups/Models/GroupDetailsMemberApiOutput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupEventApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Groups::Models {

struct GroupDataApiOutput {
    std::optional<std::string> badge;
    std::vector<GroupEventApiOutput> events;
    std::int64_t id = 0;
    std::vector<GroupDetailsMemberApiOutput> members;
    std::int32_t onlineMemberCount = 0;
    std::optional<std::string> title;
};

BOOST_DESCRIBE_STRUCT(GroupDataApiOutput, (), (badge, events, id, members, onlineMemberCount, title))

}  // namespace Mafia::WebApi::Groups::Models
