/*
 * Turns an Interrogator state into a footer decision and keeps nothing between calls. Decide first
 * turns away states it cannot judge, then works out who is looking, then asks the day rules shared
 * with another mode. Only a phase those rules leave open reaches the switch, so a case added there
 * has no effect for a phase they already answer.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooterRules.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterDayRules.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterPhases.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

namespace {
using Services::HubService::Models::InterrogatorGameEventType;
using Domain::Enums::InterrogatorGameRole;
using Game::Table::DayPhaseDecision;
using Game::Table::DefaultFooterDecision;
namespace Phases = Game::Table::FooterPhases;
using Decision = InterrogatorFooterRules::Decision;
}  // namespace

InterrogatorFooterRules::Viewer InterrogatorFooterRules::ViewerOf(const Model& model, std::int64_t myUserId,
                                                                  bool pauseRequested) {
    return Game::Table::FooterDayRules::ViewerOf(model, myUserId, pauseRequested);
}

std::optional<Decision> InterrogatorFooterRules::Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    // This check cannot be left to the switch: its default returns a real decision, so an unknown
    // phase would change the footer instead of leaving it alone.
    if (!InterrogatorTableTraits::KnownPhase(e.type)) return std::nullopt;

    const Viewer v = ViewerOf(model, myUserId, pauseRequested);
    // The phases the mode shares with the Commando mode, then its own.
    if (auto shared = Game::Table::FooterDayRules::Shared(model, v)) return shared;
    using T = InterrogatorGameEventType;
    using Phases::PlayerOf;

    switch (e.type) {
    case T::InterrogatedPlayerTurnStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.interrogatedPlayerTurnStartedEvent), false);
    case T::InterrogateVotingStarted: {
        // The voter stays empty when the state carries no voting record, and the vote rule is told
        // so instead of being given a made-up id.
        std::optional<std::int64_t> voter;
        if (e.interrogateVotingStartedEvent) voter = e.interrogateVotingStartedEvent->playerId;
        return Phases::InterrogationVote(v, model.players, voter);
    }
    case T::InterrogatorDecisionStarted: {
        // A viewer without a seat has no player record and gets false. Both buttons take this one
        // value, so the seated Interrogator is offered accept and reject together and other roles
        // neither.
        const bool interrogator = model.player && model.player->role == InterrogatorGameRole::Interrogator;
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            d.flags.acceptToInterrogated = d.flags.rejectToInterrogated = interrogator;
        });
    }
    default: return DefaultFooterDecision(v);
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
