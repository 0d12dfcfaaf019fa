/*
 * Drives the Commando seats through the day's phases, the night's steps and the hub's events.
 * Decide turns a state into a seat phase, and ModeWork carries out the shoot turn's start or
 * finish. The gun button is hidden before each phase and may return after it. The last night model
 * stays in _night, because the protection rules and hub marks read it later, until ResetMode drops
 * it.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Game::Table::SeatAction;
using Game::Table::SeatPhase;
using ET = Services::HubService::Models::CommandoGameEventType;

void CommandoPlayers::BindFields(engine::ui::FieldBinder& binder) {
    FixedSeatManager::BindFields(binder);
    // The button is optional in the layout, so its uses here test for null.
    binder.BindOptional("_gunButton", _gunButton);
}

void CommandoPlayers::FillSeatData(CommandoPlayer& seat, const Model::PlayerModel& row) {
    seat.SetDataPlayer(std::make_shared<Models::CommandoPlayerDataModel>(MapPlayerModelToPlayerDataModel(row)),
                       _model->player.has_value());
}

std::optional<SeatPhase> CommandoPlayers::Decide(const Model& model) {
    // The caller must pass a model that has events; they are read here without a test.
    const auto& e = *model.events;
    if (e.type == ET::ShootTurnStarted) {
        // A shoot turn without its record names no shooter, so no seat phase results.
        if (!e.shootTurnStartedEvent) return std::nullopt;
        return SeatPhase{.action = SeatAction::ModeWork, .playerId = e.shootTurnStartedEvent->playerId};
    }
    if (e.type == ET::ShootTurnFinished) return SeatPhase{.action = SeatAction::ModeWork};
    auto phase = Game::Table::DaySeatPhase<ET>(e);
    // The rest of the mode's phases do nothing on the seats.
    if (phase && phase->action == SeatAction::ModeWork) phase->action = SeatAction::None;
    return phase;
}

// Decide leaves ModeWork only on the two shoot phases, so anything but a start is a finish.
void CommandoPlayers::ModeWork(const SeatPhase& phase) {
    if (_model->events->type == ET::ShootTurnStarted)
        ShootTurnStarted(phase.playerId);
    else
        ShootTurnFinished();
}

// An inactive call clears both marks whatever the row holds.
void CommandoPlayers::ShowRoleExtras(CommandoPlayer& seat, const RoleRow& row, bool active) {
    seat.set_hasGun(active && row.hasGun);
    seat.set_hasArmor(active && row.hasArmor);
}

void CommandoPlayers::ResetSeat(CommandoPlayer& seat) {
    seat.set_hasGun(false);
    seat.set_hasArmor(false);
    seat.Shooted(false);
}

// Forgetting the night also brings ProtectionReplaces back to true. NightReset and EndOwnNight
// reset the night component but keep _night.
void CommandoPlayers::ResetMode() {
    _night.reset();
    HideGunButton();
    if (_nightCommandoPlayers) _nightCommandoPlayers->ResetValues();
}

void CommandoPlayers::NightReset() {
    if (_nightCommandoPlayers) _nightCommandoPlayers->ResetValues();
}

void CommandoPlayers::EndOwnNight() {
    if (_nightCommandoPlayers) _nightCommandoPlayers->ResetValues();
}

// ---- the day's gun button --------------------------------------------------------------------

bool CommandoPlayers::IsActiveGun() const {
    // Ownership comes from the model, but readiness from the seat, which a hub declaration can
    // change between states.
    const auto* mine = mySeat();
    return _model && _model->player && _model->player->hasGun && mine && !mine->readyToShoot();
}

void CommandoPlayers::HideGunButton() {
    if (_gunButton) _gunButton->SetActive(false);
}

// Hidden on every state; shown after the phase in the phases where a holder may declare.
void CommandoPlayers::BeforePhase() { HideGunButton(); }

void CommandoPlayers::AfterPhase() {
    const auto* mine = mySeat();
    if (_gunButton && IsActiveGun() && GunButtonShown(*_model, mine ? mine->playerData().get() : nullptr))
        _gunButton->SetActive(true);
}

void CommandoPlayers::Shoot(const DataModel& data) {
    if (_gameHubService) _gameHubService->Shoot(data.id);
}

bool CommandoPlayers::AnySeatReady() const {
    return std::any_of(_players.begin(), _players.end(), [](const CommandoPlayer* s) { return s->readyToShoot(); });
}

// Once any seat has declared itself ready, an acceptance no longer takes the next turn.
bool CommandoPlayers::AcceptanceTakesNext() const { return !AnySeatReady(); }

// ---- the shoot turn --------------------------------------------------------------------------

// My turn's taps hold for this state: the next state, whatever it is, ends them.
void CommandoPlayers::ShootTurnStarted(std::int64_t shooterId) {
    // The timer runs on the shooter's seat for everyone; only the shooter goes on to have seat
    // taps bound to Shoot.
    auto* shooter = SeatNamedBy(shooterId, "A shoot turn");
    if (!shooter) return;
    // Not a speaking turn: the timer only, no voice.
    shooter->StartTimer(_model->events->remainingSeconds, _model->events->totalSeconds);
    if (shooterId != myUserId()) return;
    BindOwnTurnTaps([this](const DataModel& data) { Shoot(data); });
}

void CommandoPlayers::ShootTurnFinished() {
    for (auto* seat : _players) seat->Shooted(false);
}

// ---- the night -------------------------------------------------------------------------------

void CommandoPlayers::SetNightDataPlayers(const Models::CommandoGameNightActionModel& model) {
    // The introduction and the stored night come before the checks below, so moderators and
    // spectators get them too.
    if (model.type == Models::CommandoNightActionType::MafiaIntroduce && model.mafiaIntroduceItSelf)
        IntroduceMafia(*model.mafiaIntroduceItSelf);
    _night = model;
    // A moderator or a spectator has no night of its own, nor has a seat that cannot act.
    if (!_nightCommandoPlayers || !_model || !_model->player) return;
    // BeginOwnNight can refuse, and the night component then receives no data for this step.
    if (!BeginOwnNight()) return;
    _nightCommandoPlayers->SetData(_players, model, _model->player->role);
}

// A protection replaces the earlier one when the night allows one; one when no such night came.
bool CommandoPlayers::ProtectionReplaces() const {
    // A limit of 1 means replace, and a limit of 2 means the earlier protection stays. No night,
    // or one without the doctor's record, counts as replace.
    return !_night || !_night->protectAgainstMafiaShoot || _night->protectAgainstMafiaShoot->maxProtectionCount == 1;
}

// ---- the hub's marks between states ----------------------------------------------------------

void CommandoPlayers::AwakeSeats() {
    _nightCommandoPlayers = gameObject().GetComponent<NightCommandoPlayers>();
    AddNightMarkReactions();
    if (!_gameHubService) return;
    auto& hub = *_gameHubService;
    // The handlers capture this, so the scoped subscriptions are held in a member instead of being
    // dropped when this function ends.
    auto& subs = _hubSubscriptions;
    using Id = std::int64_t;

    subs.push_back(hub.playerIsReadyToShoot.SubscribeScoped([this](Id id) {
        auto* declarer = GetPlayer(id);
        if (!declarer || !_model || !_model->events) return;
        // AnySeatReady must be asked before the declarer is marked ready below; otherwise the
        // declarer would count as an earlier one. When the declarer does take the next turn, the
        // other seats' next marks are cancelled first.
        if (DeclarerTakesNext(_model->events->type, AnySeatReady())) {
            for (auto* seat : _players)
                if (seat->playerData()) seat->CancellNext();
            declarer->Next(true);
        }
        declarer->ReadyToShoot(true);
        if (id == myUserId()) HideGunButton();
    }));
    // A real bullet ends every gun holder's turn; a blank only the one of the player it hit.
    // A shot at nobody at the table changes nothing.
    subs.push_back(hub.shooted.SubscribeScoped([this](Id id, bool isRealBullet) {
        auto* seat = SeatNamedBy(id, "A shot");
        if (!seat) return;
        seat->Shooted(true);
        // For example, a blank that hits player 4 hides the button only on player 4's client,
        // while a real bullet hides it on every client.
        if (isRealBullet || id == myUserId()) HideGunButton();
    }));

    // Not for moderators.
    const auto mark = [this](auto act) {
        // The moderator test runs at each event, not at subscription, so a role that changes later
        // is respected.
        return [this, act](auto... args) {
            if (!AmIModerator()) act(args...);
        };
    };
    subs.push_back(hub.markedAsCitizenAim.SubscribeScoped(
        mark([this](Id id, bool aiming) { MoveMark(id, Icon::commando, aiming); })));
    subs.push_back(hub.markedAsTakeHostage.SubscribeScoped(
        mark([this](Id id, bool taking) { MoveMark(id, Icon::hostageTaker, taking); })));
    subs.push_back(hub.markedAsProtectAgainstHostageTaker.SubscribeScoped(mark([this](Id id, bool protecting) {
        // The conditional makes a temporary optional, which the const reference keeps alive to the
        // end of the handler.
        const auto& guard = _night ? _night->protectAgainstHostageTaker : std::nullopt;
        // With a limit of 1, or no guard record, the old mark is cleared before the new one is
        // set; the reverse order would wipe the new mark. With a limit of 2 the earlier marks
        // stay.
        if (!guard || guard->maxProtectionCount == 1) ClearMark(Icon::gaurd);
        SetMark(id, Icon::gaurd, protecting);
    })));
    subs.push_back(hub.markedAsGiveGun.SubscribeScoped(mark([this](Id id, bool hasBullet) {
        // The other bullet's mark goes first, so switching a holder from blank to real leaves one
        // mark, not two.
        SetMark(id, hasBullet ? Icon::fakeBullet : Icon::realBullet, false);
        SetMark(id, hasBullet ? Icon::realBullet : Icon::fakeBullet, true);
    })));
    subs.push_back(hub.gunTaken.SubscribeScoped(mark([this](Id id) {
        // The event carries only the player's id, not the kind of bullet, so both marks are
        // cleared.
        SetMark(id, Icon::realBullet, false);
        SetMark(id, Icon::fakeBullet, false);
    })));
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
