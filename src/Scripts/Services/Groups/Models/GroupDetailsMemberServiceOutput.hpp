/*
 * Holds one group member's data as a plain value, kept in lists by the player's own group and by
 * group profiles.
 */
#pragma once
// One member of a group.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Groups::Models {

struct GroupDetailsMemberServiceOutput {
    std::optional<Core::Utilities::AvatarDetailsModel> avatarDetails{};
    std::optional<std::string> displayName{};
    std::int64_t id = 0;  // the user id
    std::int32_t level = 0;
    std::int32_t rank = 0;
    Domain::Enums::GroupRole role = Domain::Enums::GroupRole::Member;
    std::int32_t score = 0;
    bool isOnline = false;

    // Compares all fields, so two member lists that differ in a single isOnline flag are unequal.
    friend bool operator==(const GroupDetailsMemberServiceOutput&, const GroupDetailsMemberServiceOutput&) = default;
};

}  // namespace Mafia::Services::Groups::Models
