/*
 * Ties each scoring reason of a Commando game to an integer, a name and a Persian display text.
 * The enum fixes the numbers; EnumMembers, selected by the enum type of its argument, returns the
 * table of texts. Both lists run in the same order and must change together: a new reason needs an
 * enumerator, a row and a larger array size.
 */
#pragma once
// The reasons for points in a finished Commando game's score details.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

// The values run from 0 to 16 without a gap, so a value is also the index of its row in
// EnumMembers. Inserting a member in the middle would give the later numbers a new meaning for
// whoever exchanges them; the next free value is 17.
enum class CommandoGamePlayerPointType : std::int32_t {
    Victory = 0,
    Defeat = 1,
    CitizenCorrectVote = 2,
    // The enumerator and its name string share this spelling; the Interrogator list spells its
    // member with the same value 3 as CapableCitizenCorrectVote.
    CabableCitizenCorrectVote = 3,
    NotEnteredToDefending = 4,
    // From 5 on the numbers differ from InterrogatorGamePlayerPointType, where 5 is
    // NoVoteInInterrogation, so a raw number has to be read with the enum of its own mode.
    DisconnectedOrLeft = 5,
    MafiaCorrectShot = 6,
    MafiaCorrectIdentifyingRole = 7,
    MafiaCorrectTakingHostage = 8,
    CorrectProtectingAgainstHostage = 9,
    CorrectCitizenShot = 10,
    CorrectCitizenShotWithoutKilling = 11,
    CorrectGivingGunToCitizen = 12,
    CorrectGivingGunToShotMafia = 13,
    CorrectProtectingAgainstShot = 14,
    CorrectInvestigating = 15,
    CorrectShootingToMafia = 16,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<CommandoGamePlayerPointType>, 17> EnumMembers(
    CommandoGamePlayerPointType) {
    using Core::Extensions::DisplayNameAttribute;
    // Display texts are not unique: values 2 and 3 share one, and so do 6 and 10. A text therefore
    // cannot be turned back into a value, while the name strings are all different.
    return {{
        {CommandoGamePlayerPointType::Victory, "Victory", DisplayNameAttribute("پیروزی")},
        {CommandoGamePlayerPointType::Defeat, "Defeat", DisplayNameAttribute("شکست")},
        {CommandoGamePlayerPointType::CitizenCorrectVote, "CitizenCorrectVote",
         DisplayNameAttribute("رای خروج به مافیا")},
        {CommandoGamePlayerPointType::CabableCitizenCorrectVote, "CabableCitizenCorrectVote",
         DisplayNameAttribute("رای خروج به مافیا")},
        {CommandoGamePlayerPointType::NotEnteredToDefending, "NotEnteredToDefending",
         DisplayNameAttribute("وارد دفاعیه نشدن")},
        {CommandoGamePlayerPointType::DisconnectedOrLeft, "DisconnectedOrLeft",
         DisplayNameAttribute("قطعی کامل یا خروج از بازی")},
        {CommandoGamePlayerPointType::MafiaCorrectShot, "MafiaCorrectShot", DisplayNameAttribute("شلیک موفق")},
        {CommandoGamePlayerPointType::MafiaCorrectIdentifyingRole, "MafiaCorrectIdentifyingRole",
         DisplayNameAttribute("ناتویی موفق")},
        {CommandoGamePlayerPointType::MafiaCorrectTakingHostage, "MafiaCorrectTakingHostage",
         DisplayNameAttribute("گروگانگیری موفق")},
        {CommandoGamePlayerPointType::CorrectProtectingAgainstHostage, "CorrectProtectingAgainstHostage",
         DisplayNameAttribute("نگهبانی موفق")},
        {CommandoGamePlayerPointType::CorrectCitizenShot, "CorrectCitizenShot", DisplayNameAttribute("شلیک موفق")},
        {CommandoGamePlayerPointType::CorrectCitizenShotWithoutKilling, "CorrectCitizenShotWithoutKilling",
         DisplayNameAttribute("شلیک بدون خروجی")},
        {CommandoGamePlayerPointType::CorrectGivingGunToCitizen, "CorrectGivingGunToCitizen",
         DisplayNameAttribute("دادن تفنگ جنگی به شهروند")},
        {CommandoGamePlayerPointType::CorrectGivingGunToShotMafia, "CorrectGivingGunToShotMafia",
         DisplayNameAttribute("شلیک تفنگ جنگی شهروند به مافیا")},
        {CommandoGamePlayerPointType::CorrectProtectingAgainstShot, "CorrectProtectingAgainstShot",
         DisplayNameAttribute("نجات موفق")},
        {CommandoGamePlayerPointType::CorrectInvestigating, "CorrectInvestigating",
         DisplayNameAttribute("استعلام مثبت")},
        {CommandoGamePlayerPointType::CorrectShootingToMafia, "CorrectShootingToMafia",
         DisplayNameAttribute("شلیک تفنگ جنگی به مافیا")},
    }};
}

}  // namespace Mafia::Domain::Enums
