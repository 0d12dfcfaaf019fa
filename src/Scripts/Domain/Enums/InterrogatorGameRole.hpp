#pragma once
// The roles of the Interrogator mode. Invulnerable has no display name.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class InterrogatorGameRole : std::int32_t {
    Interrogator = 0,
    Detective = 1,
    Doctor = 2,
    Invulnerable = 3,
    Fraudster = 4,
    Godfather = 5,
    Nato = 6,
    Researcher = 7,
    Citizen = 8,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<InterrogatorGameRole>, 9> EnumMembers(InterrogatorGameRole) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {InterrogatorGameRole::Interrogator, "Interrogator", DisplayNameAttribute("بازپرس")},
        {InterrogatorGameRole::Detective, "Detective", DisplayNameAttribute("کارآگاه")},
        {InterrogatorGameRole::Doctor, "Doctor", DisplayNameAttribute("دکتر")},
        {InterrogatorGameRole::Invulnerable, "Invulnerable", std::nullopt},
        {InterrogatorGameRole::Fraudster, "Fraudster", DisplayNameAttribute("شیاد")},
        {InterrogatorGameRole::Godfather, "Godfather", DisplayNameAttribute("پدرخوانده")},
        {InterrogatorGameRole::Nato, "Nato", DisplayNameAttribute("ناتو")},
        {InterrogatorGameRole::Researcher, "Researcher", DisplayNameAttribute("محقق")},
        {InterrogatorGameRole::Citizen, "Citizen", DisplayNameAttribute("شهروند")},
    }};
}

}  // namespace Mafia::Domain::Enums
