#pragma once
// A member's role in a group.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class GroupRole : std::int32_t {
    Leader = 0,
    CoLeader = 1,
    Member = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<GroupRole>, 3> EnumMembers(GroupRole) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {GroupRole::Leader, "Leader", DisplayNameAttribute("مدیر")},
        {GroupRole::CoLeader, "CoLeader", DisplayNameAttribute("معاون")},
        {GroupRole::Member, "Member", DisplayNameAttribute("عضو")},
    }};
}

}  // namespace Mafia::Domain::Enums
