#pragma once
// Whether a game was ranked or friendly.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class GameType : std::int32_t {
    Ranked = 0,
    Friendly = 1,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<GameType>, 2> EnumMembers(GameType) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {GameType::Ranked, "Ranked", DisplayNameAttribute("امتیازی")},
        {GameType::Friendly, "Friendly", DisplayNameAttribute("دوستانه")},
    }};
}

}  // namespace Mafia::Domain::Enums
