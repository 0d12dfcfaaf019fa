#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoSeatRules.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Game::Table::SeatAction;
using Game::Table::SeatPhase;
using ET = Services::HubService::Models::CommandoGameEventType;
using Icon = CommandoPlayerActionViewer::Icon;

namespace {
// The table has a fixed ten seats, numbered 1 to 10.
constexpr std::int32_t kSeatCount = 10;
}  // namespace

const Game::Table::VoicePhases& CommandoSeatTraits::VoicePhases() {
    static const Game::Table::VoicePhases phases{
        {static_cast<std::int32_t>(ET::IntroductionNightStarted), static_cast<std::int32_t>(ET::NightStarted)},
        static_cast<std::int32_t>(ET::GamePauseStarted), static_cast<std::int32_t>(ET::ShowingRole)};
    return phases;
}

void CommandoPlayers::BindFields(engine::ui::FieldBinder& binder) {
    BindModerators(binder);
    binder.BindOptional("_gunButton", _gunButton);
    engine::GameObject* seats = nullptr;
    binder.Bind("_seats", seats);
    _players = SeatsOf(seats);
}

void CommandoPlayers::FillSeatData(CommandoPlayer& seat, const Model::PlayerModel& row) {
    seat.SetDataPlayer(std::make_shared<Models::CommandoPlayerDataModel>(MapPlayerModelToPlayerDataModel(row)),
                       _model->player.has_value());
}

bool CommandoPlayers::GiftBlockedPhase(EventType type) const {
    const Models::CommandoPlayerDataModel alive;
    return GiftsBlocked(type, &alive);
}

std::optional<SeatPhase> CommandoPlayers::Decide(const Model& model) {
    const auto& e = *model.events;
    if (e.type == ET::ShootTurnStarted) {
        if (!e.shootTurnStartedEvent) return std::nullopt;
        return SeatPhase{.action = SeatAction::ModeWork, .playerId = e.shootTurnStartedEvent->playerId};
    }
    if (e.type == ET::ShootTurnFinished) return SeatPhase{.action = SeatAction::ModeWork};
    auto phase = Game::Table::DaySeatPhase<ET>(e);
    // The rest of the mode's phases do nothing on the seats.
    if (phase && phase->action == SeatAction::ModeWork) phase->action = SeatAction::None;
    return phase;
}

void CommandoPlayers::ModeWork(const SeatPhase& phase) {
    if (_model->events->type == ET::ShootTurnStarted)
        ShootTurnStarted(phase.playerId);
    else
        ShootTurnFinished();
}

std::int32_t CommandoPlayers::RingSize() const { return kSeatCount; }

void CommandoPlayers::ShowRoleExtras(CommandoPlayer& seat, const RoleRow& row, bool active) {
    seat.set_hasGun(active && row.hasGun);
    seat.set_hasArmor(active && row.hasArmor);
}

void CommandoPlayers::ResetSeat(CommandoPlayer& seat) {
    seat.set_hasGun(false);
    seat.set_hasArmor(false);
    seat.Shooted(false);
}

void CommandoPlayers::ResetMode() {
    _shooting = false;
    _night.reset();
    HideGunButton();
    if (_nightCommandoPlayers) _nightCommandoPlayers->ResetValues();
}

void CommandoPlayers::NightReset() {
    _shooting = false;
    if (_nightCommandoPlayers) _nightCommandoPlayers->ResetValues();
}

// ---- the day's gun button --------------------------------------------------------------------

bool CommandoPlayers::IsActiveGun() const {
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

bool CommandoPlayers::AcceptanceTakesNext() const { return !AnySeatReady(); }

// ---- the shoot turn --------------------------------------------------------------------------

void CommandoPlayers::ShootTurnStarted(std::int64_t shooterId) {
    auto* shooter = GetPlayer(shooterId);
    if (!shooter) return;
    // Not a speaking turn: the timer only, no voice.
    shooter->StartTimer(_model->events->remainingSeconds, _model->events->totalSeconds);
    if (shooterId != myUserId()) return;
    _shooting = true;
    for (auto* seat : _players) {
        auto& clicks = ClicksOf(*seat);
        clicks.mode.Reset();
        clicks.mode = seat->onClick().SubscribeScoped([this](const DataModel& data) {
            if (_shooting) Shoot(data);
        });
    }
}

void CommandoPlayers::ShootTurnFinished() {
    _shooting = false;
    for (auto* seat : _players) {
        seat->Shooted(false);
        ClicksOf(*seat).mode.Reset();
    }
}

// ---- the night -------------------------------------------------------------------------------

void CommandoPlayers::IntroduceMafia(const Services::HubService::Models::MafiaIntroduceItSelfCommandoSignalrModel& m) {
    IntroduceTeam(m.voiceToken, m.teamPlayers, [](const auto& p) { return p.playerId; });
}

void CommandoPlayers::SetNightDataPlayers(const Models::CommandoGameNightActionModel& model) {
    if (model.type == Models::CommandoNightActionType::MafiaIntroduce && model.mafiaIntroduceItSelf)
        IntroduceMafia(*model.mafiaIntroduceItSelf);
    _night = model;
    // A moderator or a spectator has no night of its own.
    if (!_nightCommandoPlayers || !_model || !_model->player) return;
    ClearSeatClicks();
    _nightCommandoPlayers->SetData(_players, model, _model->player->role);
}

// ---- the hub's marks between states ----------------------------------------------------------

void CommandoPlayers::AwakeSeats() {
    _nightCommandoPlayers = gameObject().GetComponent<NightCommandoPlayers>();
    if (!_gameHubService) return;
    auto& hub = *_gameHubService;
    auto& subs = _hubSubscriptions;
    using Id = std::int64_t;
    subs.push_back(hub.mafiaTeamIntroduced.SubscribeScoped([this](const auto& m) { IntroduceMafia(m); }));

    subs.push_back(hub.playerIsReadyToShoot.SubscribeScoped([this](Id id) {
        auto* declarer = GetPlayer(id);
        if (!declarer || !_model || !_model->events) return;
        if (DeclarerTakesNext(_model->events->type, AnySeatReady())) {
            for (auto* seat : _players)
                if (seat->playerData()) seat->CancellNext();
            declarer->Next(true);
        }
        declarer->ReadyToShoot(true);
        if (id == myUserId()) HideGunButton();
    }));
    // A real bullet ends every gun holder's turn; a blank only the one of the player it hit.
    subs.push_back(hub.shooted.SubscribeScoped([this](Id id, bool isRealBullet) {
        if (auto* seat = GetPlayer(id)) seat->Shooted(true);
        if (isRealBullet || id == myUserId()) HideGunButton();
    }));

    // Not for moderators; none of these makes a seat grow. `only` first hides the mark on
    // every seat, then the target's mark follows `value`.
    const auto mark = [this](Id id, Icon icon, bool value, bool only) {
        if (AmIModerator()) return;
        if (only)
            for (auto* seat : _players)
                if (seat->actionView() && seat->actionView()->isActive(icon)) seat->actionView()->SetIcon(icon, false);
        if (auto* seat = GetPlayer(id); seat && seat->actionView()) seat->actionView()->SetIcon(icon, value);
    };
    // A protection limit from the current night; one when no such night came yet.
    const auto single = [this](auto member) {
        const auto& record = _night ? (*_night).*member : std::nullopt;
        return !record || record->maxProtectionCount == 1;
    };
    using Night = Models::CommandoGameNightActionModel;
    subs.push_back(hub.markedAsCitizenAim.SubscribeScoped(
        [mark](Id id, bool aiming) { mark(id, Icon::commando, aiming, true); }));
    subs.push_back(hub.markedAsTakeHostage.SubscribeScoped(
        [mark](Id id, bool taking) { mark(id, Icon::hostageTaker, taking, true); }));
    subs.push_back(hub.markedAsProtectAgainstHostageTaker.SubscribeScoped([mark, single](Id id, bool protecting) {
        mark(id, Icon::gaurd, protecting, single(&Night::protectAgainstHostageTaker));
    }));
    subs.push_back(hub.markedAsProtectAgainstMafiaShoot.SubscribeScoped([mark, single](Id id, bool protecting) {
        mark(id, Icon::doctor, protecting, single(&Night::protectAgainstMafiaShoot));
    }));
    subs.push_back(hub.markedAsGiveGun.SubscribeScoped([mark](Id id, bool hasBullet) {
        mark(id, hasBullet ? Icon::fakeBullet : Icon::realBullet, false, false);
        mark(id, hasBullet ? Icon::realBullet : Icon::fakeBullet, true, false);
    }));
    subs.push_back(hub.gunTaken.SubscribeScoped([mark](Id id) {
        mark(id, Icon::realBullet, false, false);
        mark(id, Icon::fakeBullet, false, false);
    }));
    subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this, mark](Id id, std::int32_t rank, bool aiming) {
        if (AmIModerator()) return;
        const auto icon = CommandoPlayerActionViewer::ShootIcon(rank);
        if (rank >= 1 && rank <= 3) mark(id, icon, false, true);  // another rank clears nothing
        if (aiming) mark(id, icon, true, false);
    }));
    subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this](Id id, CommandoGameRole role, std::int32_t rank) {
        if (AmIModerator()) return;
        for (auto* seat : _players)
            if (auto* view = seat->actionView() ? seat->actionView()->natoView() : nullptr) view->HideIdentifyTheRole(rank);
        if (auto* seat = GetPlayer(id); seat && seat->actionView() && !seat->actionView()->ShowIdentifyTheRole(role, rank))
            Log(NatoActionView::kRoleNotFound);
    }));
    subs.push_back(hub.sideInvestigated.SubscribeScoped([this](Id id, bool shownAsMafia) {
        if (AmIModerator()) return;
        auto* seat = GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        if (shownAsMafia)
            seat->actionView()->ActiveLikeIconForDetactive();
        else
            seat->actionView()->ActiveDislikeIconForDetactive();
    }));
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
