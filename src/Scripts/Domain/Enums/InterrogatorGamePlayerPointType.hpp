/*
 * Ties each scoring reason of an Interrogator game to an integer, a name and a Persian display
 * text. The argument of EnumMembers is unnamed because only its type matters: it picks this table
 * among the overloads of the other enums. The table is a constexpr value built from literals, so
 * it holds no state and needs no set-up before use.
 */
#pragma once
// The reasons for points in a finished Interrogator game's score details.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

// This list has 17 members, as the Commando one has, but the two are not interchangeable: values 0
// to 4 stand for the same reasons in both, and later ones do not. CorrectInvestigating, for
// example, is 16 here and 15 there.
enum class InterrogatorGamePlayerPointType : std::int32_t {
    Victory = 0,
    Defeat = 1,
    CitizenCorrectVote = 2,
    CapableCitizenCorrectVote = 3,
    NotEnteredToDefending = 4,
    // This reason has no counterpart in the Commando list. It takes the value 5, which moves
    // DisconnectedOrLeft to 6, MafiaCorrectShot to 7 and MafiaCorrectIdentifyingRole to 8, each
    // one higher than there.
    NoVoteInInterrogation = 5,
    DisconnectedOrLeft = 6,
    MafiaCorrectShot = 7,
    MafiaCorrectIdentifyingRole = 8,
    MafiaCorrectFrauding = 9,
    // A separate reason from MafiaCorrectFrauding, with its own value and its own text, so score
    // details can tell the two apart.
    FraudingMadeNegativeInvestigation = 10,
    MafiaCorrectTrading = 11,
    CorrectMafiaInterrogating = 12,
    CorrectMafiaExitByInterrogating = 13,
    CorrectResearching = 14,
    CorrectProtectingAgainstShot = 15,
    CorrectInvestigating = 16,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<InterrogatorGamePlayerPointType>, 17> EnumMembers(
    InterrogatorGamePlayerPointType) {
    using Core::Extensions::DisplayNameAttribute;
    // Rows follow the enum's order, so row 12 is CorrectMafiaInterrogating = 12. Values 2 and 3
    // show the same text, so code that must distinguish them needs the value or the name. A row
    // beyond the declared 17 does not compile.
    return {{
        {InterrogatorGamePlayerPointType::Victory, "Victory", DisplayNameAttribute("پیروزی")},
        {InterrogatorGamePlayerPointType::Defeat, "Defeat", DisplayNameAttribute("شکست")},
        {InterrogatorGamePlayerPointType::CitizenCorrectVote, "CitizenCorrectVote",
         DisplayNameAttribute("رای خروج به مافیا")},
        {InterrogatorGamePlayerPointType::CapableCitizenCorrectVote, "CapableCitizenCorrectVote",
         DisplayNameAttribute("رای خروج به مافیا")},
        {InterrogatorGamePlayerPointType::NotEnteredToDefending, "NotEnteredToDefending",
         DisplayNameAttribute("وارد دفاعیه نشدن")},
        {InterrogatorGamePlayerPointType::NoVoteInInterrogation, "NoVoteInInterrogation",
         DisplayNameAttribute("رای ندادن بازپرسی")},
        {InterrogatorGamePlayerPointType::DisconnectedOrLeft, "DisconnectedOrLeft",
         DisplayNameAttribute("قطعی کامل یا خروج از بازی")},
        {InterrogatorGamePlayerPointType::MafiaCorrectShot, "MafiaCorrectShot", DisplayNameAttribute("شلیک موفق")},
        {InterrogatorGamePlayerPointType::MafiaCorrectIdentifyingRole, "MafiaCorrectIdentifyingRole",
         DisplayNameAttribute("ناتویی موفق")},
        {InterrogatorGamePlayerPointType::MafiaCorrectFrauding, "MafiaCorrectFrauding",
         DisplayNameAttribute("شیادی موفق")},
        {InterrogatorGamePlayerPointType::FraudingMadeNegativeInvestigation, "FraudingMadeNegativeInvestigation",
         DisplayNameAttribute("شیادی و منفی شدن استعلام")},
        {InterrogatorGamePlayerPointType::MafiaCorrectTrading, "MafiaCorrectTrading",
         DisplayNameAttribute("سوداگری موفق")},
        {InterrogatorGamePlayerPointType::CorrectMafiaInterrogating, "CorrectMafiaInterrogating",
         DisplayNameAttribute("آوردن مافیا به بازپرسی")},
        {InterrogatorGamePlayerPointType::CorrectMafiaExitByInterrogating, "CorrectMafiaExitByInterrogating",
         DisplayNameAttribute("خروج مافیا در بازپرسی")},
        {InterrogatorGamePlayerPointType::CorrectResearching, "CorrectResearching", DisplayNameAttribute("محققی موفق")},
        {InterrogatorGamePlayerPointType::CorrectProtectingAgainstShot, "CorrectProtectingAgainstShot",
         DisplayNameAttribute("نجات موفق")},
        {InterrogatorGamePlayerPointType::CorrectInvestigating, "CorrectInvestigating",
         DisplayNameAttribute("استعلام مثبت")},
    }};
}

}  // namespace Mafia::Domain::Enums
