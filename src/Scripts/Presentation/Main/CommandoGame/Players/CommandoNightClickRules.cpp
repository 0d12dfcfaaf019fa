/*
 * Answers the night's tap questions from plain values, without seats or hub: whether a step takes
 * taps, whose aim mark is the tapper's, which target is allowed and which gun choices to offer.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoNightClickRules.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::CommandoGame::Players {

using N = Services::HubService::Models::CommandoNightActionType;
using Rules = CommandoNightClickRules;

std::optional<bool> Rules::Taps(const Night& n) {
    // A missing record counts as free; only a record with hostage set blocks the taps.
    const auto free = [](const auto& record) { return !(record && record->hostage); };
    switch (n.type) {
    case N::MafiaIntroduce:
    case N::SelectAction: return false;
    case N::TakeHostage:
    case N::MafiaAim:
    case N::IdentifyTheRole:
    case N::ProtectAgainstHostageTaker: return true;
    case N::ProtectAgainstMafiaShoot: return free(n.protectAgainstMafiaShoot);
    case N::CitizenAim: return free(n.citizenAim);
    case N::GiveGuns: return free(n.giveGun);
    case N::InvestigateSide: return free(n.investigateSide);
    }
    return std::nullopt;
}

std::optional<std::int32_t> Rules::AimRank(std::optional<Role> myRole) {
    if (myRole == Role::Godfather) return 1;
    if (myRole == Role::Nato) return 2;
    if (myRole == Role::HostageTaker) return 3;
    return std::nullopt;
}

bool Rules::TapAllowed(N type, Target target, bool possibleToSaveHimSelf) {
    switch (type) {
    case N::IdentifyTheRole: return !target.own && !target.dead;
    // The doctor may always pick others, even dead ones as far as this rule goes; his own seat
    // needs possibleToSaveHimSelf.
    case N::ProtectAgainstMafiaShoot: return !target.own || possibleToSaveHimSelf;
    case N::GiveGuns: return !target.dead;
    default: return true;
    }
}

// With blanks on A and B, a tap on A offers cancel, blank and, unless A is the tapper, real; a tap
// on C offers nothing. With only a real gun on A, C is offered just a blank.
Rules::GunChoices Rules::GunChoicesFor(std::int64_t playerId, bool own, const std::vector<Gun>& guns) {
    const auto held = std::find_if(guns.begin(), guns.end(), [&](const Gun& g) { return g.playerId == playerId; });
    const bool holds = held != guns.end();
    const bool realOut = std::any_of(guns.begin(), guns.end(), [](const Gun& g) { return g.real; });
    GunChoices choices;
    choices.cancel = holds;
    choices.blank = holds || guns.size() < 2;
    choices.real = !own && !realOut && (guns.size() < 2 || holds);
    return choices;
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
