/*
 * Carries one group's details as plain data: its record, its entry limits and its members by
 * value, so a copy of the struct copies the whole member list.
 */
#pragma once
// A group's public profile. badge is the badge's JSON text.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/Province.hpp"
#include "Scripts/WebApi/Groups/Models/GroupDetailsMemberApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Groups::Models {

struct GroupDetailsApiOutput {
    std::optional<std::string> badge;
    std::optional<std::string> description;
    std::int32_t draws = 0;
    std::int64_t id = 0;
    Domain::Enums::GroupJoiningState joiningStatus = Domain::Enums::GroupJoiningState::Open;
    std::int32_t losses = 0;
    std::vector<GroupDetailsMemberApiOutput> members;
    std::int32_t memberCapacity = 0;
    // An unset limit differs from a limit of 0, which is why the type is optional here while
    // memberCapacity and the counts start at 0.
    std::optional<std::int32_t> minLevelToJoin;
    std::optional<std::int32_t> minScoreToJoin;
    std::optional<Domain::Enums::Province> province;  // none: shown as unknown
    std::optional<std::string> title;
    std::optional<std::string> uniqueId;  // the group's public identifier
};

// Boost.Describe reflects just the members named here, so a field added to the struct must be
// added to this list too, or code that walks the description won't see it.
BOOST_DESCRIBE_STRUCT(GroupDetailsApiOutput, (),
                      (badge, description, draws, id, joiningStatus, losses, members, memberCapacity, minLevelToJoin,
                       minScoreToJoin, province, title, uniqueId))

}  // namespace Mafia::WebApi::Groups::Models
