#pragma once
// How a finished game ended (the member names are spelled so).
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class GameResult : std::int32_t {
    mafiaWon = 0,
    citizenWon = 1,
    timeFinished = 2,
    SerialiKillerWon = 3,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<GameResult>, 4> EnumMembers(GameResult) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {GameResult::mafiaWon, "mafiaWon", DisplayNameAttribute("برد مافیا")},
        {GameResult::citizenWon, "citizenWon", DisplayNameAttribute("برد شهروند")},
        {GameResult::timeFinished, "timeFinished", DisplayNameAttribute("مساوی")},
        {GameResult::SerialiKillerWon, "SerialiKillerWon", DisplayNameAttribute("برد ساید مستقل")},
    }};
}

}  // namespace Mafia::Domain::Enums
