#pragma once
// The day's single-action hub messages every mode's seats draw at once, for every viewer:
// cover and target, kills and restores, challenge requests and acceptances, likes and dislikes, votes and status queries, connections
// (a user without a player seat may have a moderator seat), pause requests on the moderator
// seats, the interrogation vote, gifts and stickers. The next game state redraws everything. An
// id without a seat is skipped and the rest of the message still done.
//
// `TSeats` is a mode's seat manager (a SeatManager).

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/Table/GiftReactions.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

inline constexpr const char* kNoInterrogationVote = "Bug";
inline constexpr const char* kLikeDislikeAudio = "LikeDislikeAudio";

namespace SeatDayReactionsDetail {
// Raises the vote count of a seat against a quorum.
template <class TSeat>
void CountVote(TSeat& seat, int quorum) {
    if (auto* vote = seat.vote()) vote->SetVoteCount(vote->voteCount() + 1, quorum);
}
}  // namespace SeatDayReactionsDetail

template <class TSeats>
void AddSeatDayReactions(std::vector<engine::ScopedSubscription>& subs, TSeats& seats,
                         Services::HubService::IGameHubService& hub) {
    using Id = std::int64_t;
    const auto seat = [&seats](Id id) { return seats.GetPlayer(id); };
    const auto play = [&seats] { seats.PlayClip(kLikeDislikeAudio); };

    subs.push_back(hub.challengeRequested.SubscribeScoped([&seats, seat](Id id) {
        const auto& model = seats.model();
        const auto* e = model && model->events ? &*model->events : nullptr;
        const bool myTurn = e && e->playerTurnStartedEvent && e->playerTurnStartedEvent->playerId == seats.myUserId();
        if (auto* s = seat(id)) s->RequestChallenge(true, myTurn);
    }));
    subs.push_back(hub.challengeAccepted.SubscribeScoped([&seats, seat](Id id) {
        auto* accepted = seat(id);
        if (accepted) accepted->AcceptChallenge(true);
        if (!seats.AcceptanceTakesNext()) return;
        for (auto* s : seats.GetAllPlayers())
            if (s->playerData()) s->CancellNext();
        if (accepted) accepted->Next(true);
    }));
    subs.push_back(hub.liked.SubscribeScoped([seat, play](Id id) {
        if (auto* s = seat(id)) s->Like(true);
        play();
    }));
    subs.push_back(hub.disliked.SubscribeScoped([seat, play](Id id) {
        if (auto* s = seat(id)) s->DisLike(true);
        play();
    }));

    // A vote counts on the one candidate's seat; with none (or several), only the voter's mark.
    const auto vote = [&seats, seat, play](Id voter) {
        decltype(seat(0)) candidate = nullptr;
        int candidates = 0;
        for (auto* s : seats.GetAllPlayers())
            if (s->candidate()) {
                candidate = s;
                ++candidates;
            }
        if (candidates == 1 && candidate->vote()) SeatDayReactionsDetail::CountVote(*candidate, candidate->vote()->quorum());
        if (auto* s = seat(voter)) s->SetActiveVote(true);
        play();
    };
    subs.push_back(hub.votedToGoOut.SubscribeScoped(vote));
    subs.push_back(hub.votedToGoToDefense.SubscribeScoped(vote));
    subs.push_back(hub.statusQueryRequested.SubscribeScoped([seat, play](Id id) {
        if (auto* s = seat(id)) s->SetActiveVote(true);
        play();
    }));

    subs.push_back(hub.disconnected.SubscribeScoped([&seats, seat](Id id) {
        if (auto* s = seat(id))
            s->Disconnect();
        else if (auto* m = seats.GetModerator(id))
            m->Disconnect();
    }));
    subs.push_back(hub.connected.SubscribeScoped([&seats, seat](Id id) {
        if (auto* s = seat(id))
            s->Connect();
        else if (auto* m = seats.GetModerator(id))
            m->Connect();
    }));
    subs.push_back(hub.gamePauseRequested.SubscribeScoped([&seats](Id id) {
        if (auto* m = seats.GetModerator(id)) m->RequestPause(true);
    }));
    // Cover and target hide themselves after their time; a seat marked dead that is the own one
    // ends the own night's prompt and taps.
    subs.push_back(hub.covered.SubscribeScoped([seat](Id id) {
        if (auto* s = seat(id)) s->Cover(true);
    }));
    subs.push_back(hub.targeted.SubscribeScoped([seat](Id id) {
        if (auto* s = seat(id)) s->Target(true);
    }));
    subs.push_back(hub.playerKilled.SubscribeScoped([&seats](Id id) {
        auto* s = seats.SeatNamedBy(id, "A kill");
        if (!s) return;
        s->Dead(true);
        if (id == seats.myUserId()) seats.OwnSeatDied();
    }));
    subs.push_back(hub.playerRestored.SubscribeScoped([seat](Id id) {
        if (auto* s = seat(id)) s->Dead(false);
    }));
    AddGiftAndStickerReactions(subs, seats, hub);
}

// A vote of the interrogation against an interrogated player: one more vote on that player's
// seat, and the voter's badge shows the player's number. Outside the interrogation vote it is
// logged and nothing drawn.
template <class TSeats>
void AddInterrogationVoteReaction(std::vector<engine::ScopedSubscription>& subs, TSeats& seats,
                                  engine::Event<std::int64_t>& votedForInterrogatedPlayerToGoOut) {
    subs.push_back(votedForInterrogatedPlayerToGoOut.SubscribeScoped([&seats](std::int64_t id) {
        const auto& model = seats.model();
        const auto* e = model && model->events ? &*model->events : nullptr;
        if (!e || !e->interrogateVotingStartedEvent) {
            seats.LogError(kNoInterrogationVote);
            return;
        }
        auto* voted = seats.GetPlayer(id);
        if (voted) SeatDayReactionsDetail::CountVote(*voted, 0);
        if (auto* voter = seats.GetPlayer(e->interrogateVotingStartedEvent->playerId);
            voter && voted && voted->playerData())
            voter->InterrogateVote(voted->playerData()->number);
        seats.PlayClip(kLikeDislikeAudio);
    }));
}

}  // namespace Mafia::Presentation::Main::Game::Table
