#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooterRules.hpp"

#include <algorithm>
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

namespace {
using Services::HubService::Models::RolePlayingGameEventType;
using Domain::Enums::RolePlayingGameRole;
using Game::Table::DayPhaseDecision;
using Game::Table::DefaultFooterDecision;
using Decision = RolePlayingFooterRules::Decision;
using Viewer = RolePlayingFooterRules::Viewer;

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class TRecord>
std::int64_t PlayerOf(const std::optional<TRecord>& record) {
    return record ? record->playerId : 0;
}

// The speaker's own turn: next, and target and cover unless silenced (or always, when
// silence does not matter); another's turn: like, dislike and sticker under the same rule.
void Turn(Decision& d, const Viewer& viewer, std::int64_t speaker, bool silenceMatters) {
    const bool speaks = !silenceMatters || !viewer.silenced;
    if (speaker == viewer.myUserId) {
        d.flags.next = true;
        d.flags.target = d.flags.cover = speaks;
    } else {
        d.flags.like = d.flags.dislike = d.flags.sticker = speaks;
    }
}

void OwnText(Decision& d, const Viewer& viewer, std::int64_t player, const char* text) {
    if (player != viewer.myUserId) return;
    d.flags.footerText = true;
    d.footerText = text;
}
}  // namespace

Viewer RolePlayingFooterRules::ViewerOf(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    Viewer viewer;
    viewer.myUserId = myUserId;
    viewer.moderator = model.moderator.has_value();
    viewer.pauseRequested = pauseRequested;
    const auto me = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == myUserId; });
    if (me != model.players.end()) {
        viewer.alive = !me->isDead && !me->hasLeftTheGame;
        viewer.silenced = me->silenced;
    }
    return viewer;
}

std::optional<Decision> RolePlayingFooterRules::Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    if (!RolePlayingTableTraits::KnownPhase(e.type)) return std::nullopt;

    const Viewer v = ViewerOf(model, myUserId, pauseRequested);
    const std::optional<RolePlayingGameRole> myRole =
        model.player ? std::optional<RolePlayingGameRole>(model.player->role) : std::nullopt;
    const auto none = [](Decision&) {};

    switch (e.type) {
    case RolePlayingGameEventType::PlayerIntroductionTurnStarted: {
        const auto speaker = PlayerOf(e.playerIntroductionTurnStartedEvent);
        return DayPhaseDecision(v, speaker, [&](Decision& d) { Turn(d, v, speaker, false); });
    }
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
        const auto speaker = PlayerOf(e.playerTurnStartedEvent);
        return DayPhaseDecision(v, speaker, [&](Decision& d) {
            d.flags.challenge = !v.silenced && e.playerTurnStartedEvent &&
                                Contains(e.playerTurnStartedEvent->challengeAvailableForPlayerIds, v.myUserId);
            Turn(d, v, speaker, true);
        });
    }
    case RolePlayingGameEventType::ChallengeStarted: {
        const auto speaker = PlayerOf(e.challengeStartedEvent);
        return DayPhaseDecision(v, speaker, [&](Decision& d) { Turn(d, v, speaker, true); });
    }
    case RolePlayingGameEventType::VotingStarted: {
        const auto subject = PlayerOf(e.votingStartedEvent);
        return DayPhaseDecision(v, subject, [&](Decision& d) {
            d.flags.vote = subject != v.myUserId && !v.silenced;
            d.voteClickable = e.votingStartedEvent && Contains(e.votingStartedEvent->voteAvailableForPlayerIds, v.myUserId);
        });
    }
    case RolePlayingGameEventType::DefendingStarted:
    case RolePlayingGameEventType::WillStarted: {
        const auto speaker = e.type == RolePlayingGameEventType::DefendingStarted ? PlayerOf(e.defendingStartedEvent)
                                                                                   : PlayerOf(e.willStartedEvent);
        return DayPhaseDecision(v, speaker, [&](Decision& d) {
            if (speaker == v.myUserId) Turn(d, v, speaker, true);
        });
    }
    case RolePlayingGameEventType::DefenseVotingStarted: {
        const auto subject = PlayerOf(e.defenseVotingStartedEvent);
        return DayPhaseDecision(v, subject, [&](Decision& d) {
            d.flags.defenseVote = subject != v.myUserId;
            d.voteClickable =
                e.defenseVotingStartedEvent && Contains(e.defenseVotingStartedEvent->voteAvailableForPlayerIds, v.myUserId);
        });
    }
    case RolePlayingGameEventType::StatusQueryRequestStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) { d.flags.statusQueryVote = !v.silenced; });
    case RolePlayingGameEventType::ShootTurnStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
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
                d.governorCanVote = !e.governorDecisionStartedEvent || e.governorDecisionStartedEvent->votedPlayerId != v.myUserId;
            } else {
                d.governorCanVote = false;
            }
        });
    case RolePlayingGameEventType::InterrogateVotingStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            std::vector<Game::Table::FooterVotingPlayer> interrogated;
            for (const auto& p : model.players)
                if (p.interrogated && interrogated.size() < 2) interrogated.push_back({p.id, p.number});
            // Both buttons need a player; with fewer than two neither is shown.
            if (interrogated.size() < 2) return;
            d.firstVotingPlayer = interrogated[0];
            d.secondVotingPlayer = interrogated[1];
            const bool mine = e.interrogateVotingStartedEvent && e.interrogateVotingStartedEvent->playerId == v.myUserId;
            d.flags.firstPlayerInVoting = d.flags.secondPlayerInVoting = mine;
        });
    case RolePlayingGameEventType::InterrogatorDecisionStarted:
        return DayPhaseDecision(v, std::nullopt, [&](Decision& d) {
            d.flags.acceptToInterrogated = d.flags.rejectToInterrogated = myRole == RolePlayingGameRole::Interrogator;
        });
    case RolePlayingGameEventType::InterrogatedPlayerTurnStarted: {
        const auto speaker = PlayerOf(e.interrogatedPlayerTurnStartedEvent);
        return DayPhaseDecision(v, speaker, [&](Decision& d) {
            if (speaker == v.myUserId) Turn(d, v, speaker, false);
        });
    }

    case RolePlayingGameEventType::IntroductionNightStarted: {
        auto d = DefaultFooterDecision(v);
        d.hideNightProtectionCounter = true;
        return d;
    }
    case RolePlayingGameEventType::NightStarted: {
        Decision d;
        d.hideNightProtectionCounter = true;
        if (v.moderator) {
            d.flags.showingRoles = true;
        } else {
            d.flags.footerText = true;
            d.footerText = e.nightStartedEvent && e.nightStartedEvent->virginActionActivated
                               ? "<color=red> راهبه </color> کشته شده"
                               : "منتظر بمانید";
        }
        return d;
    }
    case RolePlayingGameEventType::NightFinished: {
        auto d = DefaultFooterDecision(v);
        d.hideNightChoiceIcons = true;
        return d;
    }
    case RolePlayingGameEventType::GameFinished: {
        Decision d;
        d.flags.footerText = true;
        d.footerText = "اتمام بازی";
        return d;
    }
    case RolePlayingGameEventType::GamePauseStarted: {
        Decision d;
        d.microphoneOff = true;
        if (v.moderator) {
            d.flags.continueGame = d.flags.showingRoles = d.flags.microphone = true;
        } else if (v.alive) {
            d.flags.like = d.flags.dislike = d.flags.sticker = true;
        }
        return d;
    }
    case RolePlayingGameEventType::GamePauseFinished: {
        Decision d;
        d.clearPauseRequested = true;
        return d;
    }
    default:
        return DefaultFooterDecision(v);
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
