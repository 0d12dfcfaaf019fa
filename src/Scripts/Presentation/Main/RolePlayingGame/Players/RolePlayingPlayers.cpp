/*
 * Runs the seats of the role-playing table from each game state and from the team introduction
 * messages. SetSeats picks the container for the player count and rebuilds _players, the list the
 * later steps work on; FillSeatData then turns each row into a seat's data. Decide maps the phase
 * to a seat action, and ModeWork carries out the shooting turns that the common actions do not
 * cover. AfterPhase offers the declaration buttons from the player's own state and seat. Night
 * work is passed on to the NightRolePlayingPlayers component, when there is one.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatDayReactions.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatReactions.hpp"
#include "Scripts/Services/Game/ServerNumbers.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

using Game::Table::SeatAction;
using Game::Table::SeatLayout;
using Game::Table::SeatLayoutTable;
using Game::Table::SeatPhase;
using Domain::Enums::RolePlayingGameRole;
using ET = Services::HubService::Models::RolePlayingGameEventType;

namespace {

// The voice phases are held as plain numbers, so the enum values are converted once here.
constexpr std::int32_t Type(ET type) { return static_cast<std::int32_t>(type); }

// The three shooting turns: the hub call a tap sends, and the seat mark cleared at the end.
enum ShootingTurn : std::size_t { Gun = 0, ExploderTurn = 1, SamuraiTurn = 2 };

}  // namespace

// Shares the table's own list, so the seats and the table cannot disagree about which phases
// exist.
bool RolePlayingSeatTraits::KnownPhase(EventType type) { return RolePlayingTableTraits::KnownPhase(type); }

// Each row gives the player count, the container index and the seats used there. The index has to
// match the order of kContainers. Twelve and thirteen players share the fourteen-seat container
// with two places and one place left out, and fifteen use the sixteen-seat one with one left out.
const SeatLayoutTable& RolePlayingPlayers::Layouts() {
    static const SeatLayoutTable table({
        {6, 0, SeatLayoutTable::Seats(6)},
        {7, 1, SeatLayoutTable::Seats(7)},
        {8, 2, SeatLayoutTable::Seats(8)},
        {9, 3, SeatLayoutTable::Seats(9)},
        {10, 4, SeatLayoutTable::Seats(10)},
        {11, 5, SeatLayoutTable::Seats(11)},
        {12, 6, SeatLayoutTable::Seats(14, {7, 13})},
        {13, 6, SeatLayoutTable::Seats(14, {13})},
        {14, 6, SeatLayoutTable::Seats(14)},
        {15, 7, SeatLayoutTable::Seats(16, {15})},
        {16, 7, SeatLayoutTable::Seats(16)},
    });
    return table;
}

const Game::Table::VoicePhases& RolePlayingSeatTraits::VoicePhases() {
    static const Game::Table::VoicePhases phases{
        {Type(ET::IntroductionNightStarted), Type(ET::NightStarted)}, Type(ET::GamePauseStarted),
        Type(ET::ShowingRole)};
    return phases;
}

// Constructor and destructor are defined here because the reaction classes are complete types in
// this file, which deleting them through a unique_ptr requires.
RolePlayingPlayers::RolePlayingPlayers() = default;
RolePlayingPlayers::~RolePlayingPlayers() = default;

void RolePlayingPlayers::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_gunButton", _gunButton);
    binder.Bind("_readyToExploderButton", _readyToExploderButton);
    binder.Bind("_readyToSamuraiButton", _readyToSamuraiButton);
    binder.Bind("_innocentChildButton", _innocentChildButton);
    BindModerators(binder);
    // Cleared first so that a second binding does not list every seat twice.
    _everySeat.clear();
    for (std::size_t c = 0; c < kContainers.size(); ++c) {
        binder.Bind(kContainers[c], _containers[c]);
        // The seats are collected right after their container is bound, since SeatsOf needs the
        // pointer that Bind has just filled. _layoutSeats[c] therefore stays parallel to
        // _containers[c].
        _layoutSeats[c] = SeatsOf(_containers[c]);
        _everySeat.insert(_everySeat.end(), _layoutSeats[c].begin(), _layoutSeats[c].end());
    }
}

// The night component is looked up before the hub check, so it is found even when there is no hub
// service. Everything after the check needs the hub.
void RolePlayingPlayers::AwakeSeats() {
    _night = gameObject().GetComponent<NightRolePlayingPlayers>();
    _reactions.reset();
    if (!_gameHubService) return;
    _reactions = std::make_unique<RolePlayingSeatReactions>(*this, *_gameHubService);
    _dayReactions = std::make_unique<RolePlayingSeatDayReactions>(*this, *_gameHubService);
    // The handlers capture this, so the scoped subscriptions must not outlive the object;
    // _hubSubscriptions holds them.
    _hubSubscriptions.push_back(_gameHubService->mafiaCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { MafiaCommunicationStarted(m); }));
    _hubSubscriptions.push_back(_gameHubService->serialKillerCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { SerialKillerCommunicationStarted(m); }));
    _hubSubscriptions.push_back(_gameHubService->masonCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { MasonCommunicationStarted(m); }));
}

// Both reaction objects were built with references to this object and the hub service, so they are
// released here, while the seats are being torn down.
void RolePlayingPlayers::DestroySeats() {
    _reactions.reset();
    _dayReactions.reset();
}

// Passes a night message to the night component together with the player's own role, which stays
// empty when the state has no player.
void RolePlayingPlayers::SetNightDataPlayers(
    const std::shared_ptr<const Models::RolePlayingGameNightActionModel>& model) {
    if (!_night) return;
    std::optional<Domain::Enums::RolePlayingGameRole> myRole;
    if (_model && _model->player) myRole = _model->player->role;
    // A night message leaves the seats with its own taps alone; a seat that cannot act gets none.
    if (!BeginOwnNight()) return;
    // Reached only after BeginOwnNight has agreed, so the taps SetData prepares do not mix with
    // those of an earlier phase.
    _night->SetData(_players, model, myRole);
}

// The dialogs close with the taps: an open gun or role dialog would still send.
void RolePlayingPlayers::EndOwnNight() {
    if (!_night) return;
    _night->ResetValues();
    _night->ResetAllToDefault();
}

// Looks for the own row in the latest state rather than at the seat. Without a state, or for a
// user who has no row among the players, the answer is false.
bool RolePlayingPlayers::Silenced() const {
    if (!_model) return false;
    const auto me = myUserId();
    for (const auto& row : _model->players)
        if (row.id == me) return row.silenced;
    return false;
}

// ---- one game state ---------------------------------------------------------------------

void RolePlayingPlayers::SetSeats(std::size_t playerCount) {
    const SeatLayout* layout = Layouts().For(playerCount);
    for (std::size_t c = 0; c < _containers.size(); ++c)
        if (_containers[c]) _containers[c]->SetActive(layout && layout->container == c);
    // A count without a layout hides every container and returns before _players is rebuilt. Zero
    // players is not logged, as it is no unusual count.
    if (!layout) {
        if (playerCount > 0) Log("No seat layout for " + std::to_string(playerCount) + " players");
        return;
    }
    // Positions in this list are what the layout's seat numbers refer to, so the order SeatsOf
    // returned must be kept.
    const auto& all = _layoutSeats[layout->container];
    std::vector<RolePlayingPlayer*> used;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool inUse = std::find(layout->seats.begin(), layout->seats.end(), i) != layout->seats.end();
        all[i]->gameObject().SetActive(inUse);
        if (inUse) used.push_back(all[i]);
    }
    // Replaced in one step at the end; seats left out of the layout are absent from it, so loops
    // over _players pass them by.
    _players = std::move(used);
}

// Builds a fresh data object for every state, so marks written into the old row by ReadyToShoot
// and its like give way to the server's values. Some names differ between the two sides:
// interrogated becomes inInterrogatorVoting and innocenceRevealed becomes innocenceReavel.
void RolePlayingPlayers::FillSeatData(RolePlayingPlayer& seat, const Model::PlayerModel& row) {
    auto data = std::make_shared<DataModel>();
    data->avatarDetails = row.avatarDetails;
    data->displayName = row.displayName;
    data->id = row.id;
    data->isConnected = row.isConnected;
    data->isDead = row.isDead;
    data->isNextTurn = row.isNextTurn;
    data->voteCount = row.voteCount;
    data->votingStatus = row.votingStatus;
    data->hasLeftTheGame = row.hasLeftTheGame;
    data->number = row.number;
    data->readyToShoot = row.readyToShoot;
    data->readyAsSamurai = row.readyAsSamurai;
    data->readyAsExploder = row.readyAsExploder;
    data->innocenceReavel = row.innocenceRevealed;
    data->silenced = row.silenced;
    data->talkative = row.talkative;
    data->giftId = row.giftId;
    data->inInterrogatorVoting = row.interrogated;
    // Traded and the nostradamus side are known only for the player's own role, so other seats get
    // false and an empty value.
    const bool mine = _model && _model->player && row.id == myUserId();
    seat.SetDataPlayer(std::move(data), mine ? _model->player->traded : false,
                       mine ? _model->player->nostradamusAsMafia : std::nullopt, _model && _model->player.has_value());
}

// A phase missing from the list, such as PlayerTurnStarted, answers false, so a new phase counts
// as not blocked until it is added here.
bool RolePlayingPlayers::GiftBlockedPhase(EventType type) const {
    switch (type) {
        case ET::ShowingRole: case ET::IntroductionNightStarted: case ET::NightStarted: case ET::NightFinished:
        case ET::VotingStarted: case ET::VotingFinished: case ET::DefendingStarted: case ET::DefendingFinished:
        case ET::DefenseVotingStarted: case ET::DefenseVotingFinished: case ET::StatusQueryRequestStarted:
        case ET::StatusQueryRequestFinished: case ET::WillStarted: case ET::WillFinished: case ET::GameFinished:
        case ET::InterrogateVotingStarted: case ET::InterrogateVotingFinished: case ET::InterrogatedPlayerTurnStarted:
        case ET::InterrogatedPlayerTurnFinished:
            return true;
        default:
            return false;
    }
}

// The moderator check must stay first, because the loop reads _model->moderator without testing
// it.
void RolePlayingPlayers::SetModeratorSeatsExtras() {
    if (!AmIModerator()) return;
    for (const auto& row : _model->players) {
        auto* seat = GetPlayer(row.id);
        if (!seat) continue;
        // The role entries are matched by player id and not by position; the first match wins. A
        // player without an entry keeps the marks the seat already has.
        for (const auto& entry : _model->moderator->playerRoles) {
            if (entry.playerId != row.id) continue;
            seat->set_moderatorTraded(entry.traded);
            seat->set_moderatorNostradamusAsMafia(entry.nostradamusAsMafia);
            seat->set_hasGun(entry.hasGun);
            seat->set_hasArmor(entry.hasArmor);
            break;
        }
    }
}

// Hides one button without changing any data, so AfterPhase may show it again if the row still
// allows it.
void RolePlayingPlayers::HideDeclarationButton(DeclarationButton button) {
    engine::GameObject* object = nullptr;
    switch (button) {
        case DeclarationButton::gun: object = _gunButton; break;
        case DeclarationButton::samurai: object = _readyToSamuraiButton; break;
        case DeclarationButton::exploder: object = _readyToExploderButton; break;
        case DeclarationButton::innocentChild: object = _innocentChildButton; break;
    }
    if (object) object->SetActive(false);
}

void RolePlayingPlayers::HideButtons() {
    for (auto* b : {_gunButton, _readyToSamuraiButton, _readyToExploderButton, _innocentChildButton})
        if (b) b->SetActive(false);
}

// The flags say which buttons a phase decides about, not which are visible: AfterPhase shows or
// hides a flagged button by the player's state and leaves an unflagged one as it is. Votes and day
// phases flag the innocent child alone, ordinary turns flag all four.
RolePlayingPlayers::Buttons RolePlayingPlayers::ButtonsFor(ET type) {
    Buttons all{true, true, true, true, false};
    Buttons child{false, false, false, true, false};
    switch (type) {
        case ET::IntroductionDayStarted: case ET::IntroductionDayFinished: case ET::PlayerIntroductionTurnStarted:
        case ET::PlayerIntroductionTurnFinished: case ET::ShowingTurns: case ET::DayStarted: case ET::DayFinished:
        case ET::VotingStarted: case ET::VotingFinished: case ET::DefendingStarted: case ET::DefendingFinished:
        case ET::DefenseVotingStarted: case ET::DefenseVotingFinished: case ET::StatusQueryRequestStarted:
        case ET::StatusQueryRequestFinished: case ET::StatusQueryResultStarted: case ET::StatusQueryResultFinished:
        case ET::PlayerExitResultStarted: case ET::PlayerExitResultFinished: case ET::GovernorDecisionStarted:
        case ET::GovernorDecisionFinished:
            return child;
        case ET::PlayerTurnStarted: case ET::PlayerTurnFinished: case ET::ChallengeStarted:
        case ET::ChallengeFinished: case ET::ShootTurnStarted: case ET::ShootTurnFinished:
            return all;
        // During a will the last flag replaces the usual exploder flag, since the button then also
        // depends on whose will it is.
        case ET::WillStarted: case ET::WillFinished:
            return {false, false, false, true, true};
        case ET::ExploderTurnStarted: case ET::ExploderTurnFinished:
            return {true, true, false, true, false};
        case ET::SamuraiTurnStarted: case ET::SamuraiTurnFinished:
            return {true, false, true, true, false};
        default:
            return {};
    }
}

// A button that was not bound counts as not shown, here and in the three below.
bool RolePlayingPlayers::gunButtonShown() const { return _gunButton && _gunButton->activeSelf(); }
bool RolePlayingPlayers::samuraiButtonShown() const { return _readyToSamuraiButton && _readyToSamuraiButton->activeSelf(); }
bool RolePlayingPlayers::exploderButtonShown() const {
    return _readyToExploderButton && _readyToExploderButton->activeSelf();
}
bool RolePlayingPlayers::innocentChildButtonShown() const {
    return _innocentChildButton && _innocentChildButton->activeSelf();
}

void RolePlayingPlayers::AfterPhase() {
    const auto buttons = ButtonsFor(_model->events->type);
    if (!_model || !_model->player) return;
    const auto& me = *_model->player;
    const auto* seat = mySeat();
    // The seat may be missing or still without a row; its declarations then count as not made, and
    // only the state's own conditions decide.
    const auto* data = seat ? seat->playerData().get() : nullptr;
    const bool silenced = Silenced();
    // Each condition joins three things: the right to act, no declaration already on the seat, and
    // no silence. A player with a gun whose row says readyToShoot gets false, so the button goes
    // away after the declaration.
    const bool gun = me.hasGun && !(data && data->readyToShoot) && !silenced;
    const bool samurai = me.role == RolePlayingGameRole::Samurai && me.canKillAsSamurai &&
                         !(data && data->readyAsSamurai) && !silenced;
    const bool exploder = me.role == RolePlayingGameRole::Exploder && me.canKillAsExploder &&
                          !(data && data->readyAsExploder) && !silenced;
    const bool child = me.role == RolePlayingGameRole::InnocentChild && !me.traded &&
                       !(data && data->innocenceReavel) && !silenced;
    if (buttons.gun && _gunButton) _gunButton->SetActive(gun);
    if (buttons.samurai && _readyToSamuraiButton) _readyToSamuraiButton->SetActive(samurai);
    if (buttons.exploder && _readyToExploderButton) _readyToExploderButton->SetActive(exploder);
    if (buttons.innocentChild && _innocentChildButton) _innocentChildButton->SetActive(child);
    // The exploder may declare only during the own will. If the will's event is absent or names
    // another player, the button is hidden.
    if (buttons.willExploder && _readyToExploderButton) {
        const auto& will = _model->events->willStartedEvent;
        _readyToExploderButton->SetActive(exploder && will && will->playerId == myUserId());
    }
}

// These three marks come from SetModeratorSeatsExtras and not from the row, so filling the seat
// again would not clear them.
void RolePlayingPlayers::ResetSeat(RolePlayingPlayer& seat) {
    seat.set_hasArmor(false);
    seat.set_hasGun(false);
    seat.set_moderatorTraded(false);
}

// Closes every container; SetSeats opens the right one again with the next layout.
void RolePlayingPlayers::ResetMode() {
    for (auto* c : _containers)
        if (c) c->SetActive(false);
    HideButtons();
}

// ---- the phase's seat work --------------------------------------------------------------

std::optional<SeatPhase> RolePlayingPlayers::Decide(const Model& model) {
    const auto& e = *model.events;
    // The phases shared with other modes are decided first; an empty result is passed on
    // unchanged.
    auto phase = Game::Table::DaySeatPhase<ET>(e);
    if (!phase) return phase;
    const auto is = [&model](RolePlayingGameRole role) { return model.player && model.player->role == role; };
    // The decisions of a role count down on its own seat only.
    if (phase->action == SeatAction::OwnTimer && !is(RolePlayingGameRole::Interrogator)) phase->action = SeatAction::None;
    // Only ModeWork goes on to the switch, so the phases below are the ones the shared decision
    // left open.
    if (phase->action != SeatAction::ModeWork) return phase;
    switch (e.type) {
        case ET::GovernorDecisionStarted:
            // The governor's decision becomes a timer on the governor's own screen; for everyone
            // else there is nothing to do.
            phase->action = is(RolePlayingGameRole::Governor) ? SeatAction::OwnTimer : SeatAction::None;
            return phase;
        case ET::ShootTurnStarted:
            // A turn without its event names no player, so no seat work is returned at all.
            if (!e.shootTurnStartedEvent) return std::nullopt;
            phase->playerId = e.shootTurnStartedEvent->playerId;
            return phase;
        case ET::ExploderTurnStarted:
            if (!e.exploderTurnStartedEvent) return std::nullopt;
            phase->playerId = e.exploderTurnStartedEvent->playerId;
            return phase;
        case ET::SamuraiTurnStarted:
            if (!e.samuraiTurnStartedEvent) return std::nullopt;
            phase->playerId = e.samuraiTurnStartedEvent->playerId;
            return phase;
        // The finished turns keep ModeWork and need no player, because ShootingTurnFinished clears
        // the mark on all seats.
        case ET::ShootTurnFinished: case ET::ExploderTurnFinished: case ET::SamuraiTurnFinished:
            return phase;
        default:  // the other phases have no seat work
            phase->action = SeatAction::None;
            return phase;
    }
}

// The start and finish of one weapon must pass the same turn value, which selects both the hub
// call and the mark to clear.
void RolePlayingPlayers::ModeWork(const SeatPhase& phase) {
    const auto& e = *_model->events;
    const float rem = e.remainingSeconds, total = e.totalSeconds;
    switch (e.type) {
        case ET::ShootTurnStarted: ShootingTurnStarted(phase.playerId, rem, total, Gun); break;
        case ET::ShootTurnFinished: ShootingTurnFinished(Gun); break;
        case ET::ExploderTurnStarted: ShootingTurnStarted(phase.playerId, rem, total, ExploderTurn); break;
        case ET::ExploderTurnFinished: ShootingTurnFinished(ExploderTurn); break;
        case ET::SamuraiTurnStarted: ShootingTurnStarted(phase.playerId, rem, total, SamuraiTurn); break;
        case ET::SamuraiTurnFinished: ShootingTurnFinished(SamuraiTurn); break;
        default: break;
    }
}

// My turn's taps hold for this state: the next state, whatever it is, ends them.
void RolePlayingPlayers::ShootingTurnStarted(std::int64_t playerId, float remaining, float total, std::size_t turn) {
    auto* shooter = SeatNamedBy(playerId, "A shooting turn");
    if (!shooter) return;
    // The countdown runs on the shooter's seat for everybody; the taps below are bound only when
    // the shooter is this user.
    shooter->StartTimer(remaining, total);
    if (playerId != myUserId()) return;
    // turn is captured by value, as the handler runs long after this call has returned. The id
    // sent is that of the tapped seat, not of the shooter.
    BindOwnTurnTaps([this, turn](const DataModel& data) {
        if (!_gameHubService) return;
        if (turn == Gun) _gameHubService->Shoot(data.id);
        if (turn == ExploderTurn) _gameHubService->SelectToKillByExploder(data.id);
        if (turn == SamuraiTurn) _gameHubService->SelectToKillBySamurai(data.id);
    });
}

// Clears the mark on every seat in play, since the finished event is not asked who was hit.
void RolePlayingPlayers::ShootingTurnFinished(std::size_t turn) {
    for (auto* seat : _players) {
        if (turn == Gun) seat->Shotted(false);
        if (turn == ExploderTurn) seat->Explode(false);
        if (turn == SamuraiTurn) seat->Samurai(false);
    }
}

void RolePlayingPlayers::NightReset() {
    if (_night) _night->ResetValues();
}

// ---- team introductions -------------------------------------------------------------------

void RolePlayingPlayers::MafiaCommunicationStarted(
    const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel& m) {
    // The members arrive as player objects here, so the lambda picks out their ids; the mason
    // message carries bare ids instead.
    IntroduceTeam(m.voiceToken, m.players, [](const auto& p) { return p.id; });
}

void RolePlayingPlayers::SerialKillerCommunicationStarted(
    const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel& m) {
    IntroduceTeam(m.voiceToken, m.players, [](const auto& p) { return p.id; });
}

void RolePlayingPlayers::MasonCommunicationStarted(
    const Services::HubService::Models::MasonIntroduceItSelfRolePlayingSignalrModel& m) {
    // When the private voice session is not started, neither the mason marks nor the timer are
    // set.
    if (!_voice->TryStartPrivateVoiceSession(m.voiceToken, m.playerIds)) return;
    for (auto id : m.playerIds)
        if (auto* seat = GetPlayer(id)) seat->WakeUpAsMason(true);
    // Copied out of the message because the delayed call outlives it.
    const auto token = m.voiceToken;
    // Ends the introduction after the remaining seconds, as limited by BoundTimer, counted by
    // server time.
    Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
        *this,
        [this, token] {
            // By the time this runs the game may have moved on; outside a private voice phase
            // nothing is touched.
            if (!_voice->IsPrivateVoicePhase(_voice->phase())) return;
            const auto& held = _voice->privateVoiceToken();
            // A different token means another private session has taken over, and ending it here
            // would cut off the wrong talk. A missing or empty token does not stop the clean-up.
            if (held && !held->empty() && *held != token) return;
            _voice->EndPrivateVoiceSession(token);
            // Covers all seats and not just the masons, so the seats' other night icons go out as
            // well.
            for (auto* seat : _players) {
                seat->WakeUpAsMason(false);
                if (seat->actionView()) seat->actionView()->DeactiveIcons();
            }
        },
        Services::Game::BoundTimer(m.remainingSeconds, m.totalSeconds).remainingSeconds);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
