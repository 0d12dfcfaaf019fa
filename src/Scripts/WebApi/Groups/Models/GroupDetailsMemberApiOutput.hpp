#pragma once
// One member of a group.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct GroupDetailsMemberApiOutput {
    std::optional<Core::Utilities::AvatarDetailsModel> avatarDetails;  // the member's look
    std::optional<std::string> displayName;
    std::int64_t id = 0;  // the user id, which Kick and ChangeGroupRole take
    std::int32_t level = 0;
    std::int32_t rank = 0;
    Domain::Enums::GroupRole role = Domain::Enums::GroupRole::Leader;
    std::int32_t score = 0;
    bool isOnline = false;
};

BOOST_DESCRIBE_STRUCT(GroupDetailsMemberApiOutput, (),
                      (avatarDetails, displayName, id, level, rank, role, score, isOnline))

}  // namespace Mafia::WebApi::Groups::Models
