#pragma once
// The side of a role of the RolePlaying mode.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class RolePlayingSide : std::int32_t {
    Citizen = 0,
    Mafia = 1,
    Independent = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<RolePlayingSide>, 3> EnumMembers(RolePlayingSide) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {RolePlayingSide::Citizen, "Citizen", DisplayNameAttribute("شهروند")},
        {RolePlayingSide::Mafia, "Mafia", DisplayNameAttribute("مافیا")},
        {RolePlayingSide::Independent, "Independent", DisplayNameAttribute("مستقل")},
    }};
}

}  // namespace Mafia::Domain::Enums
