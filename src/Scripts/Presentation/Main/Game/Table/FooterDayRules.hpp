#pragma once
// The footer's rules for the phases the Interrogator and Commando modes share, over a mode's
// state model and event enumeration (the shared phases have the same names in both): who the
// viewer is, the speaking turns, the ends of turns, the votes, the status query, the night's
// start, the pause and the game's end. A mode's rules table asks Shared first and decides its
// own phases itself.

#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterPhases.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::Game::Table::FooterDayRules {

// Who the local user is in the state: moderator, alive (a seat neither dead nor gone).
template <class TModel>
FooterViewer ViewerOf(const TModel& model, std::int64_t myUserId, bool pauseRequested) {
    FooterViewer viewer;
    viewer.myUserId = myUserId;
    viewer.moderator = model.moderator.has_value();
    viewer.pauseRequested = pauseRequested;
    const auto me = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == myUserId; });
    if (me != model.players.end()) viewer.alive = !me->isDead && !me->hasLeftTheGame;
    return viewer;
}

// The protections left: the maximum less the players already protected, never below 0.
inline std::int32_t ProtectionsLeft(std::int32_t maxProtectionCount, std::size_t protectedCount) {
    const auto max = std::max<std::int32_t>(maxProtectionCount, 0);
    return max - static_cast<std::int32_t>(std::min<std::size_t>(protectedCount, static_cast<std::size_t>(max)));
}

// The decision of a shared phase; none for a phase the mode decides itself.
template <class TModel>
std::optional<FooterDecision> Shared(const TModel& model, const FooterViewer& v) {
    using T = decltype(model.events->type);
    using FooterPhases::PlayerOf;
    const auto& e = *model.events;
    const auto none = [](FooterDecision&) {};
    switch (e.type) {
    case T::PlayerIntroductionTurnStarted: return FooterPhases::SpeakingTurn(v, PlayerOf(e.playerIntroductionTurnStartedEvent), true);
    case T::ChallengeStarted: return FooterPhases::SpeakingTurn(v, PlayerOf(e.challengeStartedEvent), true);
    case T::PlayerTurnStarted: {
        auto d = FooterPhases::SpeakingTurn(v, PlayerOf(e.playerTurnStartedEvent), true);
        d.flags.challenge = v.alive && !v.activeModerator() && e.playerTurnStartedEvent &&
                            FooterPhases::Contains(e.playerTurnStartedEvent->challengeAvailableForPlayerIds, v.myUserId);
        return d;
    }
    case T::DefendingStarted: return FooterPhases::SpeakingTurn(v, PlayerOf(e.defendingStartedEvent), false);
    case T::WillStarted: return FooterPhases::SpeakingTurn(v, PlayerOf(e.willStartedEvent), false);
    case T::PlayerIntroductionTurnFinished: return DayPhaseDecision(v, PlayerOf(e.playerIntroductionTurnFinishedEvent), none);
    case T::PlayerTurnFinished: return DayPhaseDecision(v, PlayerOf(e.playerTurnFinishedEvent), none);
    case T::ChallengeFinished: return DayPhaseDecision(v, PlayerOf(e.challengeFinishedEvent), none);
    case T::VotingFinished: return DayPhaseDecision(v, PlayerOf(e.votingFinishedEvent), none);
    case T::DefendingFinished: return DayPhaseDecision(v, PlayerOf(e.defendingFinishedEvent), none);
    case T::DefenseVotingFinished: return DayPhaseDecision(v, PlayerOf(e.defenseVotingFinishedEvent), none);
    case T::WillFinished: return DayPhaseDecision(v, PlayerOf(e.willFinishedEvent), none);
    case T::VotingStarted: return FooterPhases::Vote(v, e.votingStartedEvent, false);
    case T::DefenseVotingStarted: return FooterPhases::Vote(v, e.defenseVotingStartedEvent, true);
    case T::StatusQueryRequestStarted:
        return DayPhaseDecision(v, std::nullopt, [](FooterDecision& d) { d.flags.statusQueryVote = true; });
    case T::IntroductionNightStarted: {
        auto d = DefaultFooterDecision(v);
        d.hideNightProtectionCounter = true;
        return d;
    }
    case T::NightStarted: return FooterPhases::NightStarted(v, "منتظر بمانید");
    case T::GameFinished: return FooterPhases::TextOnly("اتمام بازی");
    case T::GamePauseStarted: return FooterPhases::PauseStarted(v);
    case T::GamePauseFinished: return FooterPhases::PauseFinished();
    default: return std::nullopt;
    }
}

}  // namespace Mafia::Presentation::Main::Game::Table::FooterDayRules
