#pragma once
// The roles of the Commando mode; HostageTaker, Godfather and Nato play for the mafia.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class CommandoGameRole : std::int32_t {
    Commando = 0,
    Detective = 1,
    Doctor = 2,
    Guard = 3,
    HostageTaker = 4,
    Godfather = 5,
    Nato = 6,
    Rifleman = 7,
    Citizen = 8,
};

// The side a role plays for: the mafia for HostageTaker, Godfather and Nato, else the citizens.
constexpr RolePlayingSide SideOf(CommandoGameRole role) {
    switch (role) {
        case CommandoGameRole::HostageTaker:
        case CommandoGameRole::Godfather:
        case CommandoGameRole::Nato:
            return RolePlayingSide::Mafia;
        default:
            return RolePlayingSide::Citizen;
    }
}

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<CommandoGameRole>, 9> EnumMembers(CommandoGameRole) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {CommandoGameRole::Commando, "Commando", DisplayNameAttribute("تکاور")},
        {CommandoGameRole::Detective, "Detective", DisplayNameAttribute("کاراگاه")},
        {CommandoGameRole::Doctor, "Doctor", DisplayNameAttribute("دکتر")},
        {CommandoGameRole::Guard, "Guard", DisplayNameAttribute("نگهبان")},
        {CommandoGameRole::HostageTaker, "HostageTaker", DisplayNameAttribute("گروگانگیر")},
        {CommandoGameRole::Godfather, "Godfather", DisplayNameAttribute("پدرخوانده")},
        {CommandoGameRole::Nato, "Nato", DisplayNameAttribute("ناتو")},
        {CommandoGameRole::Rifleman, "Rifleman", DisplayNameAttribute("تفنگدار")},
        {CommandoGameRole::Citizen, "Citizen", DisplayNameAttribute("شهروند ساده")},
    }};
}

}  // namespace Mafia::Domain::Enums
