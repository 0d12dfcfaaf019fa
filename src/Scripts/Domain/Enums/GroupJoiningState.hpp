#pragma once
// How players may join a group.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class GroupJoiningState : std::int32_t {
    Open = 0,
    RequestOnly = 1,
    Close = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<GroupJoiningState>, 3> EnumMembers(GroupJoiningState) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {GroupJoiningState::Open, "Open", DisplayNameAttribute("باز")},
        {GroupJoiningState::RequestOnly, "RequestOnly", DisplayNameAttribute("فقط با درخواست")},
        {GroupJoiningState::Close, "Close", DisplayNameAttribute("بسته")},
    }};
}

}  // namespace Mafia::Domain::Enums
