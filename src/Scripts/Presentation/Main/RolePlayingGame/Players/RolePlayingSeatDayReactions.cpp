#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatDayReactions.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

namespace {

using Hub = Services::HubService::IRolePlayingGameHubService;
using ET = Services::HubService::Models::RolePlayingGameEventType;
using Id = std::int64_t;
using Button = RolePlayingPlayers::DeclarationButton;

const RolePlayingPlayers::Model::EventModel* Event(const RolePlayingPlayers& seats) {
    const auto& model = seats.model();
    return model && model->events ? &*model->events : nullptr;
}

// Raises the vote count of a seat against a quorum.
void CountVote(RolePlayingPlayer& seat, int quorum) {
    if (auto* vote = seat.vote()) vote->SetVoteCount(vote->voteCount() + 1, quorum);
}

// A declaration: the first one outside its own turn moves the next-speaker mark to the player;
// then the player's seat shows it and the local player's button goes.
struct Readiness {
    bool (RolePlayingPlayer::*shown)() const;
    ET turn;
    void (RolePlayingPlayer::*show)(bool);
    Button button;
};

}  // namespace

RolePlayingSeatDayReactions::RolePlayingSeatDayReactions(RolePlayingPlayers& seats, Hub& hub) {
    auto& subs = _subscriptions;
    const auto seat = [&seats](Id id) { return seats.GetPlayer(id); };
    const auto mine = [&seats](Id id) { return id == seats.myUserId(); };
    const auto play = [&seats] { seats.PlayClip(kLikeDislikeAudio); };

    subs.push_back(hub.challengeRequested.SubscribeScoped([&seats, seat](Id id) {
        const auto* e = Event(seats);
        const bool myTurn = e && e->playerTurnStartedEvent && e->playerTurnStartedEvent->playerId == seats.myUserId();
        if (auto* s = seat(id)) s->RequestChallenge(true, myTurn);
    }));
    subs.push_back(hub.challengeAccepted.SubscribeScoped([&seats, seat](Id id) {
        auto* accepted = seat(id);
        if (accepted) accepted->AcceptChallenge(true);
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
        RolePlayingPlayer* candidate = nullptr;
        int candidates = 0;
        for (auto* s : seats.GetAllPlayers())
            if (s->candidate()) {
                candidate = s;
                ++candidates;
            }
        if (candidates == 1 && candidate->vote()) CountVote(*candidate, candidate->vote()->quorum());
        if (auto* s = seat(voter)) s->SetActiveVote(true);
        play();
    };
    subs.push_back(hub.votedToGoOut.SubscribeScoped(vote));
    subs.push_back(hub.votedToGoToDefense.SubscribeScoped(vote));
    subs.push_back(hub.statusQueryRequested.SubscribeScoped([seat, play](Id id) {
        if (auto* s = seat(id)) s->SetActiveVote(true);
        play();
    }));

    // A user who has no player seat may have a moderator seat.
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

    subs.push_back(hub.votedForInterrogatedPlayerToGoOut.SubscribeScoped([&seats, seat, play](Id id) {
        const auto* e = Event(seats);
        if (!e || !e->interrogateVotingStartedEvent) {
            seats.LogError(kNoInterrogationVote);
            return;
        }
        auto* voted = seat(id);
        if (voted) CountVote(*voted, 0);
        if (auto* voter = seat(e->interrogateVotingStartedEvent->playerId); voter && voted && voted->playerData())
            voter->InterrogateVote(voted->playerData()->number);
        play();
    }));

    // Declarations.
    subs.push_back(hub.innocenceRevealed.SubscribeScoped([&seats, seat, mine](Id id) {
        if (auto* s = seat(id)) s->InnocenceReveal(true);
        if (mine(id)) seats.HideDeclarationButton(Button::innocentChild);
    }));
    const auto ready = [&seats, seat, mine](Readiness r) {
        return [&seats, seat, mine, r](Id id) {
            const auto* e = Event(seats);
            bool already = false;
            for (auto* s : seats.GetAllPlayers()) already = already || (s->*r.shown)();
            if (!already && !(e && e->type == r.turn)) {
                for (auto* s : seats.GetAllPlayers())
                    if (s->playerData()) s->CancellNext();
                if (auto* s = seat(id)) s->Next(true);
            }
            if (auto* s = seat(id)) (s->*r.show)(true);
            if (mine(id)) seats.HideDeclarationButton(r.button);
        };
    };
    subs.push_back(hub.playerIsReadyToShoot.SubscribeScoped(ready(
        {&RolePlayingPlayer::readyToShoot, ET::ShootTurnStarted, &RolePlayingPlayer::ReadyToShoot, Button::gun})));
    subs.push_back(hub.exploderIsReadyToKill.SubscribeScoped(ready({&RolePlayingPlayer::readyToExploder,
                                                                    ET::ExploderTurnStarted,
                                                                    &RolePlayingPlayer::ReadyToExploder,
                                                                    Button::exploder})));
    subs.push_back(hub.samuraiIsReadyTokill.SubscribeScoped(ready({&RolePlayingPlayer::readyToSamurai,
                                                                   ET::SamuraiTurnStarted,
                                                                   &RolePlayingPlayer::ReadyToSamurai,
                                                                   Button::samurai})));
    subs.push_back(hub.shotted.SubscribeScoped([&seats, seat, mine](Id id, bool realBullet, bool) {
        if (auto* s = seat(id)) s->Shotted(true);
        if (realBullet || mine(id)) seats.HideDeclarationButton(Button::gun);
    }));
    subs.push_back(hub.exploderSelectedToKill.SubscribeScoped([&seats, seat, mine](Id id) {
        if (auto* s = seat(id)) s->Explode(true);
        if (mine(id)) seats.HideDeclarationButton(Button::exploder);
    }));
    subs.push_back(hub.samuraiSelectedToKill.SubscribeScoped([&seats, seat, mine](Id id) {
        if (auto* s = seat(id)) s->Samurai(true);
        if (mine(id)) seats.HideDeclarationButton(Button::samurai);
    }));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
