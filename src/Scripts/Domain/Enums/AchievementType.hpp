#pragma once
// The achievements; their display names title the achievement items.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

enum class AchievementType : std::int32_t {
    Won = 0,
    MafiaWon = 1,
    CitizenWon = 2,
    HighestScore = 3,
    PlayedMinutes = 4,
    NotEnteredToDefending = 5,
    CitizenCorrectVote = 6,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<AchievementType>, 7> EnumMembers(AchievementType) {
    using Core::Extensions::DisplayNameAttribute;
    return {{
        {AchievementType::Won, "Won", DisplayNameAttribute("برنده شدن")},
        {AchievementType::MafiaWon, "MafiaWon", DisplayNameAttribute("برنده شدن در نقش مافیایی")},
        {AchievementType::CitizenWon, "CitizenWon", DisplayNameAttribute("برنده شدن در نقش شهروندی")},
        {AchievementType::HighestScore, "HighestScore", DisplayNameAttribute("امتیاز")},
        {AchievementType::PlayedMinutes, "PlayedMinutes", DisplayNameAttribute("مدت زمان بازی به ساعت")},
        {AchievementType::NotEnteredToDefending, "NotEnteredToDefending", DisplayNameAttribute("وارد دفاعیه نشدن")},
        {AchievementType::CitizenCorrectVote, "CitizenCorrectVote", DisplayNameAttribute("رای شهروند به خروج مافیا")},
    }};
}

}  // namespace Mafia::Domain::Enums
