/*
 * Turns hub messages into changes on the seats as they arrive. The constructor subscribes one
 * handler to each message and keeps the subscriptions in the object, so the handlers stop with it.
 * A handler finds the seat by player id, draws on it and, as a separate step, hides a declaration
 * button of the local player. Handlers hold the seat manager by reference and ask it for the
 * current event when the message comes, so the manager must outlive this object.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatDayReactions.hpp"

#include "Scripts/Presentation/Main/Game/Table/SeatDayReactions.hpp"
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

// Null when there is no model or it has no event, so callers test it. The result points into the
// model's data: use it within the handler and don't store it.
const RolePlayingPlayers::Model::EventModel* Event(const RolePlayingPlayers& seats) {
    const auto& model = seats.model();
    return model && model->events ? &*model->events : nullptr;
}

// A declaration: the first one outside its own turn moves the next-speaker mark to the player;
// then the player's seat shows it and the local player's button goes.
struct Readiness {
    // Asked of every seat in use, to learn whether anyone has declared already.
    bool (RolePlayingPlayer::*shown)() const;
    // While this event runs, a declaration leaves the next-speaker mark where it is.
    ET turn;
    void (RolePlayingPlayer::*show)(bool);
    Button button;
};

}  // namespace

RolePlayingSeatDayReactions::RolePlayingSeatDayReactions(RolePlayingPlayers& seats, Hub& hub) {
    auto& subs = _subscriptions;
    const auto seat = [&seats](Id id) { return seats.GetPlayer(id); };
    const auto mine = [&seats](Id id) { return id == seats.myUserId(); };

    Game::Table::AddInterrogationVoteReaction(subs, seats, hub.votedForInterrogatedPlayerToGoOut);

    // Declarations.
    subs.push_back(hub.innocenceRevealed.SubscribeScoped([&seats, seat, mine](Id id) {
        // The two tests are independent: the local player's button goes even when the id has no
        // seat.
        if (auto* s = seat(id)) s->InnocenceReveal(true);
        if (mine(id)) seats.HideDeclarationButton(Button::innocentChild);
    }));
    // Builds the handler for one kind of declaration. The Readiness is captured by value because
    // the argument is a temporary that is gone once the subscription is made.
    const auto ready = [&seats, seat, mine](Readiness r) {
        return [&seats, seat, mine, r](Id id) {
            const auto* e = Event(seats);
            // Must be read before the seat is marked below, or the declaration in hand could count
            // as an earlier one. If player 3 declares and then player 8, the second finds 3's mark
            // and the next-speaker mark stays with 3.
            bool already = false;
            for (auto* s : seats.GetAllPlayers()) already = already || (s->*r.shown)();
            // A missing event counts as being outside the turn, so the mark still moves.
            if (!already && !(e && e->type == r.turn)) {
                // Old marks go before the new one is set, so two seats don't both show as next.
                // With an id that has no seat, the old marks are still cleared and none replaces
                // them.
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
    // A shot or a kill at nobody at the table changes nothing.
    subs.push_back(hub.shotted.SubscribeScoped([&seats, mine](Id id, bool realBullet, bool) {
        auto* s = seats.SeatNamedBy(id, "A shot");
        if (!s) return;
        s->Shotted(true);
        // A real bullet takes the gun button from every viewer; otherwise only the player named in
        // the message loses it.
        if (realBullet || mine(id)) seats.HideDeclarationButton(Button::gun);
    }));
    subs.push_back(hub.exploderSelectedToKill.SubscribeScoped([&seats, mine](Id id) {
        auto* s = seats.SeatNamedBy(id, "The exploder's kill");
        if (!s) return;
        s->Explode(true);
        if (mine(id)) seats.HideDeclarationButton(Button::exploder);
    }));
    subs.push_back(hub.samuraiSelectedToKill.SubscribeScoped([&seats, mine](Id id) {
        auto* s = seats.SeatNamedBy(id, "The samurai's kill");
        if (!s) return;
        s->Samurai(true);
        if (mine(id)) seats.HideDeclarationButton(Button::samurai);
    }));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
