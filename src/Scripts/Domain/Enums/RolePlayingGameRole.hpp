/*
 * Defines the roles together with two constexpr lookups: SideOf derives a role's side from its
 * number, and EnumMembers supplies its name and optional display text. The number does double
 * duty, as the identity of the role and as the carrier of its side, so choosing a value for a new
 * role also decides whom it plays for. SideOf never consults the table, so a role without a
 * display text still has a side.
 */
#pragma once
// The roles of the RolePlaying mode. The number carries the side: 0 to 99 the mafia,
// 100 to 199 the citizens, 200 and above the independents. Two roles have no display name.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

// The 51 members are 16 mafia roles, 33 citizen roles and 2 independents. The mafia numbers have
// gaps and the citizen numbers run from 100 to 132 without one. Numbers are not shared with the
// other modes: Godfather is 0 here but 5 in CommandoGameRole, and Doctor is 114 here but 2 there.
enum class RolePlayingGameRole : std::int32_t {
    // Being 0, this is also what a value-initialised RolePlayingGameRole{} gives, so an unset role
    // looks like a real mafia role unless absence is kept apart, for example in an optional.
    Godfather = 0,
    ImmuneGodfather = 1,
    // The value 2 is not in use. A cast from 2 still compiles and SideOf places it with the mafia,
    // but it has no row in EnumMembers.
    RoleGuesser = 3,
    Converter = 5,
    MafiaStrongman = 10,
    Silencer = 15,
    Fraudster = 18,
    Tailor = 20,
    Saboteur = 25,
    MafiaDoctor = 30,
    Yakuza = 35,
    // A role that bears the same name as the side RolePlayingSide::Mafia. It is one of the 16
    // roles on that side, so comparing a role with it does not test for the side; SideOf does.
    Mafia = 40,
    Roleblocker = 45,
    Exploder = 50,
    Spy = 55,
    Traitor = 60,
    // The first citizen number. Moving it below 100 would change its side in SideOf without any
    // compile error.
    Necromancer = 100,
    Gunsmith = 101,
    Armorsmith = 102,
    Governor = 103,
    Virgin = 104,
    Hypnotist = 105,
    Masonizer = 106,
    Mason = 107,
    Priest = 108,
    Cupid = 109,
    Samurai = 110,
    Strongman = 111,
    Vigilante = 112,
    Jailkeeper = 113,
    Doctor = 114,
    Cop = 115,
    VanillaCop = 116,
    Neapolitan = 117,
    Mentalist = 118,
    Mortician = 119,
    Tracker = 120,
    Watcher = 121,
    Deathproof = 122,
    Armored = 123,
    Bulletproof = 124,
    InnocentChild = 125,
    Miller = 126,
    Citizen = 127,
    Commando = 128,
    Guard = 129,
    Interrogator = 130,
    Researcher = 131,
    Journalist = 132,
    // The independents start here; the values 133 to 199 are free and would count as citizens.
    Nostradamus = 200,
    SerialKiller = 201,
};

// The side a role plays for, carried by its number (a value outside the list too).
constexpr RolePlayingSide SideOf(RolePlayingGameRole role) {
    // A scoped enum does not convert to an integer by itself, so the cast is needed before the
    // range comparisons.
    const auto value = static_cast<std::int32_t>(role);
    // There is no lower bound, so a negative number also counts as mafia. Traitor = 60 returns
    // here.
    if (value < 100) return RolePlayingSide::Mafia;
    // Only values of 100 and above get this far: Journalist = 132 gives Citizen, while Nostradamus
    // = 200 is not below 200 and gives Independent.
    return value < 200 ? RolePlayingSide::Citizen : RolePlayingSide::Independent;
}

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<RolePlayingGameRole>, 51> EnumMembers(RolePlayingGameRole) {
    using Core::Extensions::DisplayNameAttribute;
    // A row's index is not its role's value: Necromancer = 100 is at index 16 and SerialKiller =
    // 201 at index 50, so a row must be found by comparing values. ImmuneGodfather and Vigilante
    // hold std::nullopt, so a reader has to handle a missing display text. The texts are not
    // always translations of the names: RoleGuesser shows the same text as Nato does in the other
    // modes.
    return {{
        {RolePlayingGameRole::Godfather, "Godfather", DisplayNameAttribute("پدرخوانده")},
        {RolePlayingGameRole::ImmuneGodfather, "ImmuneGodfather", std::nullopt},
        {RolePlayingGameRole::RoleGuesser, "RoleGuesser", DisplayNameAttribute("ناتو")},
        {RolePlayingGameRole::Converter, "Converter", DisplayNameAttribute("مذاکره کننده")},
        {RolePlayingGameRole::MafiaStrongman, "MafiaStrongman", DisplayNameAttribute("مرد قوی مافیا")},
        {RolePlayingGameRole::Silencer, "Silencer", DisplayNameAttribute("سایلنسر")},
        {RolePlayingGameRole::Fraudster, "Fraudster", DisplayNameAttribute("شیاد")},
        {RolePlayingGameRole::Tailor, "Tailor", DisplayNameAttribute("دغل")},
        {RolePlayingGameRole::Saboteur, "Saboteur", DisplayNameAttribute("خرابکار")},
        {RolePlayingGameRole::MafiaDoctor, "MafiaDoctor", DisplayNameAttribute("دکتر مافیا")},
        {RolePlayingGameRole::Yakuza, "Yakuza", DisplayNameAttribute("یاکوزا")},
        {RolePlayingGameRole::Mafia, "Mafia", DisplayNameAttribute("مافیا ساده")},
        {RolePlayingGameRole::Roleblocker, "Roleblocker", DisplayNameAttribute("گروگان گیر")},
        {RolePlayingGameRole::Exploder, "Exploder", DisplayNameAttribute("تروریست")},
        {RolePlayingGameRole::Spy, "Spy", DisplayNameAttribute("جاسوس")},
        {RolePlayingGameRole::Traitor, "Traitor", DisplayNameAttribute("خائن")},
        {RolePlayingGameRole::Necromancer, "Necromancer", DisplayNameAttribute("احیاگر")},
        {RolePlayingGameRole::Gunsmith, "Gunsmith", DisplayNameAttribute("تفنگدار")},
        {RolePlayingGameRole::Armorsmith, "Armorsmith", DisplayNameAttribute("آهنگر")},
        {RolePlayingGameRole::Governor, "Governor", DisplayNameAttribute("شهردار")},
        {RolePlayingGameRole::Virgin, "Virgin", DisplayNameAttribute("راهبه")},
        {RolePlayingGameRole::Hypnotist, "Hypnotist", DisplayNameAttribute("رسواگر")},
        {RolePlayingGameRole::Masonizer, "Masonizer", DisplayNameAttribute("رئیس ماسون")},
        {RolePlayingGameRole::Mason, "Mason", DisplayNameAttribute("ماسون")},
        {RolePlayingGameRole::Priest, "Priest", DisplayNameAttribute("کشیش")},
        {RolePlayingGameRole::Cupid, "Cupid", DisplayNameAttribute("عنکبوت")},
        {RolePlayingGameRole::Samurai, "Samurai", DisplayNameAttribute("کابوی")},
        {RolePlayingGameRole::Strongman, "Strongman", DisplayNameAttribute("مردقوی")},
        {RolePlayingGameRole::Vigilante, "Vigilante", std::nullopt},
        {RolePlayingGameRole::Jailkeeper, "Jailkeeper", DisplayNameAttribute("زندانبان")},
        {RolePlayingGameRole::Doctor, "Doctor", DisplayNameAttribute("دکتر")},
        {RolePlayingGameRole::Cop, "Cop", DisplayNameAttribute("کارآگاه")},
        {RolePlayingGameRole::VanillaCop, "VanillaCop", DisplayNameAttribute("کارآگاه ساده")},
        {RolePlayingGameRole::Neapolitan, "Neapolitan", DisplayNameAttribute("ناپلی")},
        {RolePlayingGameRole::Mentalist, "Mentalist", DisplayNameAttribute("روان شناس")},
        {RolePlayingGameRole::Mortician, "Mortician", DisplayNameAttribute("گورکن")},
        {RolePlayingGameRole::Tracker, "Tracker", DisplayNameAttribute("ردگیر")},
        {RolePlayingGameRole::Watcher, "Watcher", DisplayNameAttribute("نظاره گر")},
        {RolePlayingGameRole::Deathproof, "Deathproof", DisplayNameAttribute("نامیرا")},
        {RolePlayingGameRole::Armored, "Armored", DisplayNameAttribute("زره پوش")},
        {RolePlayingGameRole::Bulletproof, "Bulletproof", DisplayNameAttribute("رویین تن")},
        {RolePlayingGameRole::InnocentChild, "InnocentChild", DisplayNameAttribute("بی گناه")},
        {RolePlayingGameRole::Miller, "Miller", DisplayNameAttribute("بیگانه")},
        {RolePlayingGameRole::Citizen, "Citizen", DisplayNameAttribute("شهروند")},
        {RolePlayingGameRole::Commando, "Commando", DisplayNameAttribute("تکاور")},
        {RolePlayingGameRole::Guard, "Guard", DisplayNameAttribute("نگهبان")},
        {RolePlayingGameRole::Interrogator, "Interrogator", DisplayNameAttribute("بازپرس")},
        {RolePlayingGameRole::Researcher, "Researcher", DisplayNameAttribute("محقق")},
        {RolePlayingGameRole::Journalist, "Journalist", DisplayNameAttribute("خبرنگار")},
        {RolePlayingGameRole::Nostradamus, "Nostradamus", DisplayNameAttribute("نوستراداموس")},
        {RolePlayingGameRole::SerialKiller, "SerialKiller", DisplayNameAttribute("قاتل")},
    }};
}

}  // namespace Mafia::Domain::Enums
