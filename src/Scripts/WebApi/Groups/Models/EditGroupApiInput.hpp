#pragma once
// The new settings of the player's group; also the record the group hub sends when a group
// was edited. A new one asks for level 1 and leaves every other field at its default; a null
// field is left out of the body.
//
// badge is the compact JSON text of the badge record ({"iconId":..,"backgroundId":..}),
// carried as a plain string: the body holds it as an escaped JSON string, not as an object.

#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/Province.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct EditGroupApiInput {
    std::optional<std::string> badge;
    std::optional<std::string> description;
    Domain::Enums::GroupJoiningState joiningStatus = Domain::Enums::GroupJoiningState::Open;
    std::int32_t minLevelToJoin = 1;  // the lowest player level that may join
    std::int32_t minScoreToJoin = 0;  // the lowest player score that may join
    std::optional<Domain::Enums::Province> province;
    std::optional<std::string> title;
};

BOOST_DESCRIBE_STRUCT(EditGroupApiInput, (),
                      (badge, description, joiningStatus, minLevelToJoin, minScoreToJoin, province, title))

}  // namespace Mafia::WebApi::Groups::Models
