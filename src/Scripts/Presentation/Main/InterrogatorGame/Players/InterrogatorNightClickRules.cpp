/*
 * Decides the night's taps purely from the arguments: whether the local player takes part in a
 * step, whether a tap on a given seat counts, and which aim mark is the player's own. Nothing is
 * stored, so the calls may come in any order.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNightClickRules.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

std::optional<bool> InterrogatorNightClickRules::Acts(Night type, std::optional<Role> myRole) {
    switch (type) {
    case Night::MafiaIntroduceItself:
    case Night::SelectAction: return false;  // the mafia chooses its action in the centre's dialog
    // An empty myRole equals no role, so a player without one gets false here.
    case Night::Trade: return myRole == Role::Godfather;
    case Night::IdentifyTheRole: return myRole == Role::Godfather || myRole == Role::Nato;
    case Night::Fraud: return myRole == Role::Fraudster;
    case Night::MafiaAim:
    case Night::ProtectAgainstMafiaShoot:
    case Night::InvestigateSide:
    case Night::Interrogate:
    case Night::Research: return true;  // the server sends these steps to their actors only
    }
    // None tells the caller the step is unknown, while false means a known step without taps for
    // this player.
    return std::nullopt;
}

bool InterrogatorNightClickRules::TapAllowed(Night type, Target target, bool possibleToSaveHimSelf) {
    switch (type) {
    case Night::IdentifyTheRole: return !target.own && !target.dead;
    // The flag matters for the own seat only: another seat gives true either way.
    case Night::ProtectAgainstMafiaShoot: return !target.own || possibleToSaveHimSelf;
    case Night::Interrogate: return !target.own;
    case Night::Trade:
    case Night::MafiaAim:
    case Night::Fraud:
    case Night::InvestigateSide:
    case Night::Research: return true;
    case Night::MafiaIntroduceItself:
    case Night::SelectAction: return false;
    }
    return false;
}

std::int32_t InterrogatorNightClickRules::AimRank(std::optional<Role> myRole) {
    if (myRole == Role::Godfather) return 1;
    if (myRole == Role::Nato) return 2;
    if (myRole == Role::Fraudster) return 3;
    return 4;
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
