#pragma once
// The mafia's choice for the night in the Commando mode (the name is spelled so).
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class CommadnoGameMafiaActionType : std::int32_t {
    Aim = 0,
    IdentifyTheRole = 1,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<CommadnoGameMafiaActionType>, 2> EnumMembers(
    CommadnoGameMafiaActionType) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {CommadnoGameMafiaActionType::Aim, "Aim", DisplayNameAttribute("شلیک")},
        {CommadnoGameMafiaActionType::IdentifyTheRole, "IdentifyTheRole", DisplayNameAttribute("ناتویی")},
    }};
}

}  // namespace Mafia::Domain::Enums
