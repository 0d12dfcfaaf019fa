#pragma once
// The mafia's choice for the night in the Interrogator mode.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class InterrogatorGameMafiaActionType : std::int32_t {
    Aim = 0,
    IdentifyTheRole = 1,
    Trade = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<InterrogatorGameMafiaActionType>, 3> EnumMembers(
    InterrogatorGameMafiaActionType) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {InterrogatorGameMafiaActionType::Aim, "Aim", DisplayNameAttribute("شلیک")},
        {InterrogatorGameMafiaActionType::IdentifyTheRole, "IdentifyTheRole", DisplayNameAttribute("ناتویی")},
        {InterrogatorGameMafiaActionType::Trade, "Trade", DisplayNameAttribute("سوداگری")},
    }};
}

}  // namespace Mafia::Domain::Enums
