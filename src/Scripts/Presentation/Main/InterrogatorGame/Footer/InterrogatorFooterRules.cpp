#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooterRules.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterPhases.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

#include <algorithm>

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
    Viewer viewer;
    viewer.myUserId = myUserId;
    viewer.moderator = model.moderator.has_value();
    viewer.pauseRequested = pauseRequested;
    const auto me = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == myUserId; });
    if (me != model.players.end()) viewer.alive = !me->isDead && !me->hasLeftTheGame;
    return viewer;
}

std::optional<Decision> InterrogatorFooterRules::Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    if (!InterrogatorTableTraits::KnownPhase(e.type)) return std::nullopt;

    const Viewer v = ViewerOf(model, myUserId, pauseRequested);
    const auto none = [](Decision&) {};
    using T = InterrogatorGameEventType;
    using Phases::PlayerOf;

    switch (e.type) {
    case T::PlayerIntroductionTurnStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.playerIntroductionTurnStartedEvent), true);
    case T::ChallengeStarted: return Phases::SpeakingTurn(v, PlayerOf(e.challengeStartedEvent), true);
    case T::PlayerTurnStarted: {
        auto d = Phases::SpeakingTurn(v, PlayerOf(e.playerTurnStartedEvent), true);
        d.flags.challenge = v.alive && !v.activeModerator() && e.playerTurnStartedEvent &&
                            Phases::Contains(e.playerTurnStartedEvent->challengeAvailableForPlayerIds, v.myUserId);
        return d;
    }
    case T::DefendingStarted: return Phases::SpeakingTurn(v, PlayerOf(e.defendingStartedEvent), false);
    case T::WillStarted: return Phases::SpeakingTurn(v, PlayerOf(e.willStartedEvent), false);
    case T::InterrogatedPlayerTurnStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.interrogatedPlayerTurnStartedEvent), false);
    case T::PlayerIntroductionTurnFinished:
        return DayPhaseDecision(v, PlayerOf(e.playerIntroductionTurnFinishedEvent), none);
    case T::PlayerTurnFinished: return DayPhaseDecision(v, PlayerOf(e.playerTurnFinishedEvent), none);
    case T::ChallengeFinished: return DayPhaseDecision(v, PlayerOf(e.challengeFinishedEvent), none);
    case T::VotingFinished: return DayPhaseDecision(v, PlayerOf(e.votingFinishedEvent), none);
    case T::DefendingFinished: return DayPhaseDecision(v, PlayerOf(e.defendingFinishedEvent), none);
    case T::DefenseVotingFinished: return DayPhaseDecision(v, PlayerOf(e.defenseVotingFinishedEvent), none);
    case T::WillFinished: return DayPhaseDecision(v, PlayerOf(e.willFinishedEvent), none);
    case T::VotingStarted: return Phases::Vote(v, e.votingStartedEvent, false);
    case T::DefenseVotingStarted: return Phases::Vote(v, e.defenseVotingStartedEvent, true);
    case T::StatusQueryRequestStarted:
        return DayPhaseDecision(v, std::nullopt, [](Decision& d) { d.flags.statusQueryVote = true; });
    case T::IntroductionNightStarted: {
        auto d = DefaultFooterDecision(v);
        d.hideNightProtectionCounter = true;
        return d;
    }
    case T::NightStarted: return Phases::NightStarted(v, "منتظر بمانید");
    case T::GameFinished: return Phases::TextOnly("اتمام بازی");
    case T::GamePauseStarted: return Phases::PauseStarted(v);
    case T::GamePauseFinished: return Phases::PauseFinished();
    case T::InterrogateVotingStarted: {
        std::optional<std::int64_t> voter;
        if (e.interrogateVotingStartedEvent) voter = e.interrogateVotingStartedEvent->playerId;
        return Phases::InterrogationVote(v, model.players, voter);
    }
    case T::InterrogatorDecisionStarted: {
        const bool interrogator = model.player && model.player->role == InterrogatorGameRole::Interrogator;
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            d.flags.acceptToInterrogated = d.flags.rejectToInterrogated = interrogator;
        });
    }
    default: return DefaultFooterDecision(v);
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
