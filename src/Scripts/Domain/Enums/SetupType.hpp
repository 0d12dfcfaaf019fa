#pragma once
// The game mode of a setup, a lobby or a game.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class SetupType : std::int32_t {
    Commando = 0,
    Interrogator = 1,
    RolePlaying = 2,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<SetupType>, 3> EnumMembers(SetupType) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {SetupType::Commando, "Commando", DisplayNameAttribute("تکاور")},
        {SetupType::Interrogator, "Interrogator", DisplayNameAttribute("بازپرس")},
        {SetupType::RolePlaying, "RolePlaying", DisplayNameAttribute("اختصاصی")},
    }};
}

}  // namespace Mafia::Domain::Enums
