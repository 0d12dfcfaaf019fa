/*
 * Maps the current phase of a RolePlaying state to one footer decision for the local user. The
 * state is first reduced to a viewer (moderator, alive, silenced, pause requested), then a switch
 * on the event type picks a shared phase helper and adds what this mode needs, such as own-turn
 * texts and role-bound buttons. Nothing is stored between calls, so the same state and arguments
 * lead through the same branches. An empty result means there is no decision at all, which differs
 * from the default decision given to known phases without a case of their own.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooterRules.hpp"

#include "Scripts/Presentation/Main/Game/Table/FooterPhases.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

namespace {
using Services::HubService::Models::RolePlayingGameEventType;
using Domain::Enums::RolePlayingGameRole;
using Game::Table::DayPhaseDecision;
using Game::Table::DefaultFooterDecision;
using Decision = RolePlayingFooterRules::Decision;
using Viewer = RolePlayingFooterRules::Viewer;
namespace Phases = Game::Table::FooterPhases;
using Phases::Contains;
using Phases::PlayerOf;

// Turns the text line on for the acting player alone; for everyone else the decision stays as the
// shared helper built it. With player 7 acting, user 7 gets the text and user 8 does not.
void OwnText(Decision& d, const Viewer& viewer, std::int64_t player, const char* text) {
    if (player != viewer.myUserId) return;
    d.flags.footerText = true;
    d.footerText = text;
}
}  // namespace

// A user without a seat keeps the Viewer's default values for alive and silenced, since these are
// read from the seat only.
Viewer RolePlayingFooterRules::ViewerOf(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    Viewer viewer;
    viewer.myUserId = myUserId;
    // Depends only on the model carrying a moderator entry; no id is compared here.
    viewer.moderator = model.moderator.has_value();
    viewer.pauseRequested = pauseRequested;
    const auto me = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == myUserId; });
    if (me != model.players.end()) {
        // Leaving the game counts like death: either flag alone makes the viewer not alive.
        viewer.alive = !me->isDead && !me->hasLeftTheGame;
        viewer.silenced = me->silenced;
    }
    return viewer;
}

std::optional<Decision> RolePlayingFooterRules::Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    // Unknown types must leave here, because the switch's default branch would otherwise give them
    // an ordinary decision instead of none.
    if (!RolePlayingTableTraits::KnownPhase(e.type)) return std::nullopt;

    const Viewer v = ViewerOf(model, myUserId, pauseRequested);
    // Empty for a user without a seat. Comparing an empty optional with a role gives false, so the
    // governor and interrogator branches below need no separate seat check.
    const std::optional<RolePlayingGameRole> myRole =
        model.player ? std::optional<RolePlayingGameRole>(model.player->role) : std::nullopt;
    // For phases that add nothing to the shared day decision.
    const auto none = [](Decision&) {};

    switch (e.type) {
    case RolePlayingGameEventType::PlayerIntroductionTurnStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.playerIntroductionTurnStartedEvent), true);
    case RolePlayingGameEventType::PlayerIntroductionTurnFinished:
        return DayPhaseDecision(v, PlayerOf(e.playerIntroductionTurnFinishedEvent), none);
    case RolePlayingGameEventType::PlayerTurnFinished:
        return DayPhaseDecision(v, PlayerOf(e.playerTurnFinishedEvent), none);
    case RolePlayingGameEventType::ChallengeFinished:
        return DayPhaseDecision(v, PlayerOf(e.challengeFinishedEvent), none);
    case RolePlayingGameEventType::VotingFinished:
        return DayPhaseDecision(v, PlayerOf(e.votingFinishedEvent), none);
    case RolePlayingGameEventType::DefendingFinished:
        return DayPhaseDecision(v, PlayerOf(e.defendingFinishedEvent), none);
    case RolePlayingGameEventType::DefenseVotingFinished:
        return DayPhaseDecision(v, PlayerOf(e.defenseVotingFinishedEvent), none);
    case RolePlayingGameEventType::WillFinished:
        return DayPhaseDecision(v, PlayerOf(e.willFinishedEvent), none);
    case RolePlayingGameEventType::PlayerTurnStarted: {
        auto d = Phases::SpeakingTurn(v, PlayerOf(e.playerTurnStartedEvent), true, true);
        // Requires a living, unsilenced user, no active moderator and the user's id in the event's
        // list. With ids 3 and 5, user 5 can challenge and user 6 cannot. The payload test has to
        // come before the list is read, as the event may lack it.
        d.flags.challenge = v.alive && !v.activeModerator() && !v.silenced && e.playerTurnStartedEvent &&
                            Contains(e.playerTurnStartedEvent->challengeAvailableForPlayerIds, v.myUserId);
        return d;
    }
    case RolePlayingGameEventType::ChallengeStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.challengeStartedEvent), true, true);
    case RolePlayingGameEventType::VotingStarted: {
        // A silenced player does not vote.
        auto d = Phases::Vote(v, e.votingStartedEvent, false);
        // Silence can only take the vote away; a refusal already made by the shared helper stays.
        d.flags.vote = d.flags.vote && !v.silenced;
        return d;
    }
    case RolePlayingGameEventType::DefendingStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.defendingStartedEvent), false, true);
    case RolePlayingGameEventType::WillStarted: return Phases::SpeakingTurn(v, PlayerOf(e.willStartedEvent), false, true);
    case RolePlayingGameEventType::DefenseVotingStarted: return Phases::Vote(v, e.defenseVotingStartedEvent, true);
    case RolePlayingGameEventType::StatusQueryRequestStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) { d.flags.statusQueryVote = !v.silenced; });
    case RolePlayingGameEventType::ShootTurnStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            // The phase is shown to the whole table, but the prompt to choose a target goes only
            // to the player whose turn it is. The next two cases follow the same pattern.
            OwnText(d, v, PlayerOf(e.shootTurnStartedEvent), "بازی کن مورد نظر برای <color=red> شلیک</color> انتخاب کن");
        });
    case RolePlayingGameEventType::ExploderTurnStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            OwnText(d, v, PlayerOf(e.exploderTurnStartedEvent), "بازیکن مورد نظر برای <color=red> ترور</color> انتخاب کن");
        });
    case RolePlayingGameEventType::SamuraiTurnStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            OwnText(d, v, PlayerOf(e.samuraiTurnStartedEvent), "بازیکن مورد نظر برای <color=red> کابویی</color> انتخاب کن");
        });
    case RolePlayingGameEventType::GovernorDecisionStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            if (myRole == RolePlayingGameRole::Governor) {
                d.flags.governor = !v.silenced;
                // The governor may vote unless the event names the governor's own id. For governor
                // 4, a votedPlayerId of 4 gives false and 9 gives true; a missing payload also
                // gives true.
                d.governorCanVote = !e.governorDecisionStartedEvent || e.governorDecisionStartedEvent->votedPlayerId != v.myUserId;
            } else {
                // Set explicitly rather than left empty, because an empty value would keep the
                // governor button's earlier state.
                d.governorCanVote = false;
            }
        });
    case RolePlayingGameEventType::InterrogateVotingStarted: {
        // Stays empty when the event has no payload, so the helper can tell a missing voter from a
        // real id.
        std::optional<std::int64_t> voter;
        if (e.interrogateVotingStartedEvent) voter = e.interrogateVotingStartedEvent->playerId;
        return Phases::InterrogationVote(v, model.players, voter);
    }
    case RolePlayingGameEventType::InterrogatorDecisionStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            // Both buttons get the same value, so accept and reject appear together or not at all.
            d.flags.acceptToInterrogated = d.flags.rejectToInterrogated = myRole == RolePlayingGameRole::Interrogator;
        });
    case RolePlayingGameEventType::InterrogatedPlayerTurnStarted:
        return Phases::SpeakingTurn(v, PlayerOf(e.interrogatedPlayerTurnStartedEvent), false);

    case RolePlayingGameEventType::IntroductionNightStarted: {
        auto d = DefaultFooterDecision(v);
        // Protections counted on an earlier night must not remain visible when the introduction
        // night begins.
        d.hideNightProtectionCounter = true;
        return d;
    }
    case RolePlayingGameEventType::NightStarted:
        // The first text needs both a payload and its flag; a missing payload falls back to the
        // waiting text.
        return Phases::NightStarted(v, e.nightStartedEvent && e.nightStartedEvent->virginActionActivated
                                           ? "<color=red> راهبه </color> کشته شده"
                                           : "منتظر بمانید");
    case RolePlayingGameEventType::NightFinished: {
        auto d = DefaultFooterDecision(v);
        // The special action icons belong to the night that has just ended.
        d.hideNightChoiceIcons = true;
        return d;
    }
    case RolePlayingGameEventType::GameFinished: return Phases::TextOnly("اتمام بازی");
    case RolePlayingGameEventType::GamePauseStarted: return Phases::PauseStarted(v);
    case RolePlayingGameEventType::GamePauseFinished: return Phases::PauseFinished();
    default:
        // Reached only by known phases without a case above, since unknown ones have already
        // returned.
        return DefaultFooterDecision(v);
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
