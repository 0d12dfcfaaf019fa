#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/NightRolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatDayReactions.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingSeatReactions.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Game/ServerNumbers.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"
#include "engine/Engine.hpp"

#include <algorithm>
#include <exception>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

using Game::Table::SeatLayout;
using Game::Table::SeatLayoutTable;
using Services::HubService::Models::Direction;
using Domain::Enums::RolePlayingGameRole;
using ET = Services::HubService::Models::RolePlayingGameEventType;

namespace {

constexpr std::int32_t Type(ET type) { return static_cast<std::int32_t>(type); }

// The three shooting turns: the hub call a tap sends, and the seat mark cleared at the end.
enum ShootingTurn : std::size_t { Gun = 0, ExploderTurn = 1, SamuraiTurn = 2 };

}  // namespace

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

const Game::Table::VoicePhases& RolePlayingPlayers::VoicePhases() {
    static const Game::Table::VoicePhases phases{
        {Type(ET::IntroductionNightStarted), Type(ET::NightStarted)}, Type(ET::GamePauseStarted),
        Type(ET::ShowingRole)};
    return phases;
}

RolePlayingPlayers::RolePlayingPlayers() = default;
RolePlayingPlayers::~RolePlayingPlayers() = default;

void RolePlayingPlayers::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_gunButton", _gunButton);
    binder.Bind("_readyToExploderButton", _readyToExploderButton);
    binder.Bind("_readyToSamuraiButton", _readyToSamuraiButton);
    binder.Bind("_innocentChildButton", _innocentChildButton);
    binder.Bind("_moderatorDialogBox", _moderatorDialogBox);
    engine::GameObject* moderators = nullptr;
    binder.Bind("_moderators", moderators);
    _moderators.seats().clear();
    if (moderators)
        for (auto* child : moderators->children())
            if (auto* seat = child->GetComponent<TableModerator>()) _moderators.seats().push_back(seat);
    for (std::size_t c = 0; c < kContainers.size(); ++c) {
        binder.Bind(kContainers[c], _containers[c]);
        _layoutSeats[c].clear();
        if (!_containers[c]) continue;
        for (auto* child : _containers[c]->children())
            if (auto* seat = child->GetComponent<RolePlayingPlayer>()) _layoutSeats[c].push_back(seat);
    }
}

void RolePlayingPlayers::InjectDependencies(engine::DiContainer& container) {
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
    InjectServices(container.TryResolve<Services::HubService::IRolePlayingGameHubService>(),
                   container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::VoiceChat::IVoiceChatService>(),
                   container.TryResolve<Services::HubService::IMainHubService>());
}

void RolePlayingPlayers::InjectServices(std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHub,
                                        std::shared_ptr<Services::Account::IAccountService> accountService,
                                        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                                        std::shared_ptr<Services::HubService::IMainHubService> mainHubService) {
    _gameHubService = std::move(gameHub);
    _accountService = std::move(accountService);
    _voiceChatService = std::move(voiceChatService);
    _mainHubService = std::move(mainHubService);
    _voice = std::make_unique<Game::Table::TableVoiceRouting>(VoicePhases(), _voiceChatService, _mainHubService,
                                                              static_cast<IVoiceSeats&>(*this));
    _soundEffectsController = std::make_unique<Game::GameplaySoundEffectsController>(_voiceChatService);
}

void RolePlayingPlayers::Awake() {
    _hubSubscriptions.clear();
    _night = gameObject().GetComponent<NightRolePlayingPlayers>();
    // The flying gifts pass above the centre table: the thrower is an object of the page.
    if (auto* page = gameObject().parent())
        if (auto* thrower = page->FindChild("_giftThrower")) _giftThrower = thrower->GetComponent<Game::GiftThrower>();
    _reactions.reset();
    if (!_gameHubService) return;
    _reactions = std::make_unique<RolePlayingSeatReactions>(*this, *_gameHubService);
    _dayReactions = std::make_unique<RolePlayingSeatDayReactions>(*this, *_gameHubService);
    _hubSubscriptions.push_back(_gameHubService->mafiaCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { MafiaCommunicationStarted(m); }));
    _hubSubscriptions.push_back(_gameHubService->serialKillerCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { SerialKillerCommunicationStarted(m); }));
    _hubSubscriptions.push_back(_gameHubService->masonCommunicationStarted.SubscribeScoped(
        [this](const auto& m) { MasonCommunicationStarted(m); }));
}

void RolePlayingPlayers::OnDestroy() {
    _hubSubscriptions.clear();
    _reactions.reset();
    _dayReactions.reset();
    _speakingStarted.Reset();
    _speakingStopped.Reset();
}

void RolePlayingPlayers::SetNightDataPlayers(
    const std::shared_ptr<const Models::RolePlayingGameNightActionModel>& model) {
    if (!_night) return;
    std::optional<Domain::Enums::RolePlayingGameRole> myRole;
    if (_model && _model->player) myRole = _model->player->role;
    // A night message leaves the seats with its own taps alone.
    ClearSeatClicks();
    _night->SetData(_players, model, myRole);
}

void RolePlayingPlayers::OnEnable() {
    if (_soundEffectsController) _soundEffectsController->UpdateMicrophoneState();
    _voiceData.Reset();
    _enteredRoom.Reset();
    if (_mainHubService)
        _voiceData = _mainHubService->usersVoiceDataReceived.SubscribeScoped(
            [this](const Game::Table::TableVoiceRouting::VoiceData& data) {
                if (_voice) _voice->UsersVoiceDataReceived(data);
            });
    if (_voiceChatService && _voiceChatService->comms())
        _enteredRoom = _voiceChatService->comms()->playerEnteredRoom.SubscribeScoped(
            [this](const engine::voice::VoicePlayerPtr& player, const std::string&) {
                if (_voice && player) _voice->OnPlayerEnteredRoom(player->name());
            });
}

void RolePlayingPlayers::OnDisable() {
    if (_soundEffectsController) _soundEffectsController->ResetVolume();
    _voiceData.Reset();
    _enteredRoom.Reset();
}

void RolePlayingPlayers::LateUpdate() {
    if (_soundEffectsController) _soundEffectsController->UpdateMicrophoneState();
}

void RolePlayingPlayers::Log(const std::string& text) const {
    if (_debugger)
        _debugger->LogError(text);
    else
        engine().log().Error(text);
}

void RolePlayingPlayers::OwnSeatDied() {
    if (_night) _night->ResetAllToDefault();
    if (onOwnSeatDied) onOwnSeatDied();
}

std::int64_t RolePlayingPlayers::myUserId() const {
    const auto data = _accountService ? _accountService->data() : nullptr;
    return data ? data->userId : 0;
}

RolePlayingPlayer* RolePlayingPlayers::GetPlayer(std::int64_t userId) const {
    for (auto* seat : _players)
        if (seat->playerData() && seat->playerData()->id == userId) return seat;
    return nullptr;
}

RolePlayingPlayer* RolePlayingPlayers::mySeat() const { return GetPlayer(myUserId()); }

TableModerator* RolePlayingPlayers::GetModerator(std::int64_t userId) const { return _moderators.Find(userId); }

void RolePlayingPlayers::PlayClip(const std::string& clip) const {
    if (play) {
        play(clip);
        return;
    }
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
}

bool RolePlayingPlayers::IsInPauseStat() const {
    return _model && _model->events && _model->events->type == ET::GamePauseStarted;
}

bool RolePlayingPlayers::Silenced() const {
    if (!_model) return false;
    const auto me = myUserId();
    for (const auto& row : _model->players)
        if (row.id == me) return row.silenced;
    return false;
}

bool RolePlayingPlayers::Known(ET type) { return RolePlayingTableTraits::KnownPhase(type); }

// ---- one game state ---------------------------------------------------------------------

void RolePlayingPlayers::SetDataPlayers(const std::shared_ptr<Model>& model) {
    if (!model || !model->events) return;
    // Everything the previous state scheduled is stale from here on.
    _generation.Advance();
    if (_entrance) {
        StopJob(*_entrance);
        _entrance.reset();
    }
    const auto type = model->events->type;
    _voice->BeginState(Type(type), model->id);
    _model = model;

    SetSeats(model->players.size());
    _giftsBlocked = ConditionForGift();
    for (std::size_t i = 0; i < _players.size(); ++i) FillSeat(*_players[i], i, model->players, type != ET::ShowingRole);
    SetGifts();
    HideRoles();
    MuteAll();
    HideModeratorDialogBox();
    SetDataModerators();
    if (_willStart) {
        StopJob(*_willStart);
        _willStart.reset();
    }
    HideButtons();
    if (!Known(type)) {
        Log(kUnknownEventType);
        return;
    }
    PhaseWork();
    EvaluateButtons(ButtonsFor(type));
    _voice->Reconcile();
}

void RolePlayingPlayers::SetSeats(std::size_t playerCount) {
    const SeatLayout* layout = Layouts().For(playerCount);
    for (std::size_t c = 0; c < _containers.size(); ++c)
        if (_containers[c]) _containers[c]->SetActive(layout && layout->container == c);
    if (!layout) {
        if (playerCount > 0) Log("No seat layout for " + std::to_string(playerCount) + " players");
        return;
    }
    const auto& all = _layoutSeats[layout->container];
    std::vector<RolePlayingPlayer*> used;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool inUse = std::find(layout->seats.begin(), layout->seats.end(), i) != layout->seats.end();
        all[i]->gameObject().SetActive(inUse);
        if (inUse) used.push_back(all[i]);
    }
    _players = std::move(used);
}

RolePlayingPlayers::SeatClicks& RolePlayingPlayers::ClicksOf(RolePlayingPlayer& seat) {
    for (auto& c : _clicks)
        if (c.seat == &seat) return c;
    _clicks.push_back(SeatClicks{&seat, {}, {}, {}});
    return _clicks.back();
}

void RolePlayingPlayers::ClearSeatClicks() {
    for (auto& clicks : _clicks) {
        clicks.page.Reset();
        clicks.shooting.Reset();
    }
}

void RolePlayingPlayers::AddPageClick(RolePlayingPlayer& seat) {
    auto& clicks = ClicksOf(seat);
    clicks.page.Reset();  // exactly once, whatever other actions the seat has
    clicks.page = seat.onClick().SubscribeScoped([this](const DataModel& data) {
        if (_playerOnClick) _playerOnClick(data);
    });
}

void RolePlayingPlayers::FillSeat(RolePlayingPlayer& seat, std::size_t i, const std::vector<Model::PlayerModel>& rows,
                                  bool detailsShown) {
    if (i >= rows.size()) return;
    seat.set_details(detailsShown);
    seat.ResetValues();
    const auto& row = rows[i];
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
    const bool mine = _model && _model->player && row.id == myUserId();
    try {
        seat.SetDataPlayer(std::move(data), mine ? _model->player->traded : false,
                           mine ? _model->player->nostradamusAsMafia : std::nullopt,
                           _model && _model->player.has_value());
    } catch (const std::exception& e) {
        // A voting status the seat does not know: that seat's drawing stops there.
        Log(e.what());
    }
    AddPageClick(seat);
    if (seat.challenge()) seat.challenge()->set_acceptable(false);
}

bool RolePlayingPlayers::ConditionForGift() const {
    auto* mine = mySeat();
    if (!mine || !mine->playerData() || mine->playerData()->isDead || !_model || !_model->events) return true;
    switch (_model->events->type) {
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

void RolePlayingPlayers::SetGifts() {
    // Read from this state's seats: whether I am out is in the rows just filled.
    _giftsBlocked = ConditionForGift();
    const auto* mine = mySeat();
    const bool iAmDead = !mine || !mine->playerData() || mine->playerData()->isDead;
    for (auto* seat : _players)
        if (auto* gift = seat->giftPlayer()) {
            gift->SetInteractable(_giftsBlocked);
            gift->set_iAmDead(iAmDead);
        }
}

void RolePlayingPlayers::HideRoles() {
    if (AmIModerator()) return;
    for (auto* seat : _players)
        if (seat->role()) seat->role()->set_role(std::nullopt);
}

void RolePlayingPlayers::MuteAll() { _voice->MuteAll(); }

void RolePlayingPlayers::SetDataModerators() {
    _moderators.Fill(_model->moderators, AmIModerator());
    if (!AmIModerator()) return;
    for (const auto& row : _model->players) {
        auto* seat = GetPlayer(row.id);
        if (!seat) continue;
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

void RolePlayingPlayers::EmptyStaleModerators(std::size_t rows) { _moderators.EmptyFrom(rows); }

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

bool RolePlayingPlayers::gunButtonShown() const { return _gunButton && _gunButton->activeSelf(); }
bool RolePlayingPlayers::samuraiButtonShown() const { return _readyToSamuraiButton && _readyToSamuraiButton->activeSelf(); }
bool RolePlayingPlayers::exploderButtonShown() const {
    return _readyToExploderButton && _readyToExploderButton->activeSelf();
}
bool RolePlayingPlayers::innocentChildButtonShown() const {
    return _innocentChildButton && _innocentChildButton->activeSelf();
}

void RolePlayingPlayers::EvaluateButtons(const Buttons& buttons) {
    if (!_model || !_model->player) return;
    const auto& me = *_model->player;
    const auto* seat = mySeat();
    const auto* data = seat ? seat->playerData().get() : nullptr;
    const bool silenced = Silenced();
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
    if (buttons.willExploder && _readyToExploderButton) {
        const auto& will = _model->events->willStartedEvent;
        _readyToExploderButton->SetActive(exploder && will && will->playerId == myUserId());
    }
}

void RolePlayingPlayers::ShowRoles(bool active) {
    if (!_model || !_model->moderator) return;
    for (const auto& row : _model->players) {
        auto* seat = GetPlayer(row.id);
        if (!seat || !seat->role()) continue;
        for (const auto& entry : _model->moderator->playerRoles)
            if (entry.playerId == row.id) {
                seat->role()->set_role(active ? std::optional(entry.role) : std::nullopt);
                break;
            }
    }
}

void RolePlayingPlayers::ResetValues() {
    _generation.Advance();
    if (_entrance) {
        StopJob(*_entrance);
        _entrance.reset();
    }
    if (_willStart) {
        StopJob(*_willStart);
        _willStart.reset();
    }
    if (_voice) _voice->ClearPrivateVoiceSession();
    for (auto* c : _containers)
        if (c) c->SetActive(false);
    for (const auto& layout : _layoutSeats)
        for (auto* seat : layout) {
            if (seat->giftPlayer()) seat->giftPlayer()->SetGiftSprite(std::nullopt);
            seat->SetActiveIgnore(false);
            if (seat->role()) seat->role()->set_role(std::nullopt);
            seat->Like(false);
            seat->DisLike(false);
            seat->set_details(false);
            seat->set_hasArmor(false);
            seat->set_hasGun(false);
            seat->set_moderatorTraded(false);
        }
    EmptyStaleModerators(0);
    HideButtons();
}

// ---- the phase's seat work --------------------------------------------------------------

void RolePlayingPlayers::SkipButton(std::int64_t playerId) {
    if (auto* seat = GetPlayer(playerId); seat && seat->playerData()) ShowModeratorDialogBoxIfNeeded(*seat->playerData());
}

void RolePlayingPlayers::PhaseWork() {
    const auto& e = *_model->events;
    const float rem = e.remainingSeconds, total = e.totalSeconds;
    switch (e.type) {
        case ET::ShowingRole:
            ShowPlayers(_model->players);
            break;
        case ET::PlayerIntroductionTurnStarted:
            if (e.playerIntroductionTurnStartedEvent) {
                SkipButton(e.playerIntroductionTurnStartedEvent->playerId);
                StartTurn(e.playerIntroductionTurnStartedEvent->playerId, rem, total);
            }
            break;
        case ET::IntroductionNightStarted:
            NightIconsReset(false);
            break;
        case ET::IntroductionNightFinished:
            NightFinished(false);
            break;
        case ET::ShowingTurns:
            if (e.showingTurnsEvent)
                ShowingTurnAnimation(e.showingTurnsEvent->starterPlayerId, e.showingTurnsEvent->direction);
            break;
        case ET::DayStarted:
            _voice->SetRoomToGame();
            break;
        case ET::PlayerTurnStarted:
            if (e.playerTurnStartedEvent) {
                SkipButton(e.playerTurnStartedEvent->playerId);
                PlayerTurnStarted(e.playerTurnStartedEvent->playerId, e.playerTurnStartedEvent->challengeRequesters,
                                  rem, total);
            }
            break;
        case ET::NightStarted:
            NightIconsReset(true);
            break;
        case ET::NightFinished:
            NightFinished(true);
            break;
        case ET::ChallengeStarted:
            if (e.challengeStartedEvent) {
                SkipButton(e.challengeStartedEvent->playerId);
                StartTurn(e.challengeStartedEvent->playerId, rem, total);
            }
            break;
        case ET::VotingStarted:
            if (e.votingStartedEvent)
                StartVoting(e.votingStartedEvent->playerId, e.votingStartedEvent->voterPlayerIds,
                            e.votingStartedEvent->quorum, rem, total);
            break;
        case ET::VotingFinished:
            if (e.votingFinishedEvent) EndVoting(e.votingFinishedEvent->playerId);
            break;
        case ET::DefendingStarted:
            if (e.defendingStartedEvent) {
                SkipButton(e.defendingStartedEvent->playerId);
                StartTurn(e.defendingStartedEvent->playerId, rem, total);
            }
            break;
        case ET::DefenseVotingStarted:
            if (e.defenseVotingStartedEvent)
                StartVoting(e.defenseVotingStartedEvent->playerId, e.defenseVotingStartedEvent->voterPlayerIds,
                            e.defenseVotingStartedEvent->quorum, rem, total);
            break;
        case ET::DefenseVotingFinished:
            if (e.defenseVotingFinishedEvent) EndVoting(e.defenseVotingFinishedEvent->playerId);
            break;
        case ET::StatusQueryRequestStarted:
            if (e.statusQueryRequestStartedEvent) StatusQueryRequestStarted(e.statusQueryRequestStartedEvent->playerIds);
            break;
        case ET::WillStarted:
            if (e.willStartedEvent) {
                SkipButton(e.willStartedEvent->playerId);
                WillStarted(e.willStartedEvent->playerId, rem, total);
            }
            break;
        case ET::ShootTurnStarted:
            if (e.shootTurnStartedEvent) ShootingTurnStarted(e.shootTurnStartedEvent->playerId, rem, total, Gun);
            break;
        case ET::ShootTurnFinished:
            ShootingTurnFinished(Gun);
            break;
        case ET::ExploderTurnStarted:
            if (e.exploderTurnStartedEvent)
                ShootingTurnStarted(e.exploderTurnStartedEvent->playerId, rem, total, ExploderTurn);
            break;
        case ET::ExploderTurnFinished:
            ShootingTurnFinished(ExploderTurn);
            break;
        case ET::SamuraiTurnStarted:
            if (e.samuraiTurnStartedEvent)
                ShootingTurnStarted(e.samuraiTurnStartedEvent->playerId, rem, total, SamuraiTurn);
            break;
        case ET::SamuraiTurnFinished:
            ShootingTurnFinished(SamuraiTurn);
            break;
        case ET::GovernorDecisionStarted:
            if (_model->player && _model->player->role == RolePlayingGameRole::Governor)
                if (auto* seat = mySeat()) seat->StartTimer(rem, total);
            break;
        case ET::InterrogateVotingStarted:
            if (e.interrogateVotingStartedEvent)
                InterrogateVotingStarted(e.interrogateVotingStartedEvent->playerId,
                                         e.interrogateVotingStartedEvent->votedPlayerId, rem, total);
            break;
        case ET::InterrogatorDecisionStarted:
            if (_model->player && _model->player->role == RolePlayingGameRole::Interrogator)
                if (auto* seat = mySeat()) seat->StartTimer(rem, total);
            break;
        case ET::InterrogatedPlayerTurnStarted:
            if (e.interrogatedPlayerTurnStartedEvent) {
                SkipButton(e.interrogatedPlayerTurnStartedEvent->playerId);
                StartTurn(e.interrogatedPlayerTurnStartedEvent->playerId, rem, total);
            }
            break;
        case ET::GamePauseStarted:
            GamePauseStarted();
            break;
        case ET::GamePauseFinished:
            GamePauseFinished();
            break;
        default:  // the other phases have no seat work
            break;
    }
}

void RolePlayingPlayers::StartTurn(std::int64_t playerId, float remaining, float total) {
    auto* seat = GetPlayer(playerId);
    if (!seat) return;
    seat->StartTurn(remaining, total);
    const auto& d = seat->playerData();
    _voice->OpenSpeaker(playerId, !d || d->isDead || d->hasLeftTheGame || d->silenced);
}

void RolePlayingPlayers::PlayerTurnStarted(
    std::int64_t playerId,
    const std::vector<Model::EventModel::PlayerTurnStartedEventModel::ChallengeRequesterModel>& requesters,
    float remaining, float total) {
    StartTurn(playerId, remaining, total);
    const bool myTurn = playerId == myUserId();
    for (const auto& r : requesters) {
        auto* seat = GetPlayer(r.playerId);
        if (!seat) continue;
        if (r.accepted) {
            for (auto* s : _players) s->CancellNext();
            seat->AcceptChallenge(true);
            seat->Next(true);
        } else {
            seat->RequestChallenge(true, myTurn);
        }
    }
    if (myTurn)
        for (auto* s : _players)
            if (s->challenge()) s->challenge()->set_acceptable(true);
}

engine::Job RolePlayingPlayers::WillJob(std::int64_t playerId, float remaining, float total) {
    co_await engine::WaitForSeconds(1.0);
    _willStart.reset();
    StartTurn(playerId, remaining - 1, total);
}

void RolePlayingPlayers::WillStarted(std::int64_t playerId, float remaining, float total) {
    if (remaining > 10)
        _willStart = StartJob(WillJob(playerId, remaining, total));
    else
        StartTurn(playerId, remaining, total);
}

engine::Job RolePlayingPlayers::EntranceJob(std::vector<Model::PlayerModel> rows,
                                            Game::Table::StateGeneration::Stamp stamp) {
    const auto seats = _players;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        co_await engine::WaitForSeconds(0.2);
        if (!_generation.IsCurrent(stamp)) co_return;  // a newer state drew the seats
        FillSeat(*seats[i], i, rows, true);
        seats[i]->AnimateEntrance();
    }
    _entrance.reset();
}

void RolePlayingPlayers::ShowPlayers(std::vector<Model::PlayerModel> rows) {
    _entrance = StartJob(EntranceJob(std::move(rows), _generation.current()));
}

engine::Job RolePlayingPlayers::TurnOrderJob(std::vector<RolePlayingPlayer*> seats) {
    for (auto* seat : seats) {
        seat->AnimatePop();
        co_await engine::WaitForSeconds(0.2);
    }
}

void RolePlayingPlayers::ShowingTurnAnimation(std::int64_t starterId, Direction direction) {
    auto* starter = GetPlayer(starterId);
    if (!starter || !starter->playerData()) return;
    starter->ShowingTurn(true);
    // The order walks the seats the table holds, from the starter's number round the table:
    // a number the server sends outside 1..count costs no more than any other.
    const std::int64_t c = static_cast<std::int64_t>(_model->players.size());
    const std::int64_t n = starter->playerData()->number;
    if (n < 1 || n > c) {
        Log("Showing turns: the starter's number " + std::to_string(n) + " is outside 1.." +
                            std::to_string(c));
        return;
    }
    std::vector<std::pair<std::int64_t, RolePlayingPlayer*>> ranked;
    for (auto* seat : _players) {
        if (!seat->playerData()) continue;
        const std::int64_t k = seat->playerData()->number;
        if (k < 1 || k > c) continue;
        ranked.emplace_back(direction == Direction::Clockwise ? (k - n + c) % c : (n - k + c) % c, seat);
    }
    // One seat a number, the first in seat order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RolePlayingPlayer*> order;
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (i == 0 || ranked[i].first != ranked[i - 1].first) order.push_back(ranked[i].second);
    StartJob(TurnOrderJob(std::move(order)));
}

void RolePlayingPlayers::StartVoting(std::int64_t candidate, const std::vector<std::int64_t>& voters,
                                     std::int32_t quorum, float remaining, float total) {
    for (auto* seat : _players)
        if (seat->playerData()) seat->playerData()->quorum = quorum;
    if (auto* seat = GetPlayer(candidate)) seat->StartVoting(remaining, total);
    for (auto id : voters)
        if (auto* seat = GetPlayer(id)) seat->SetActiveVote(true);
}

void RolePlayingPlayers::EndVoting(std::int64_t candidate) {
    if (auto* seat = GetPlayer(candidate)) seat->EndVoting();
}

void RolePlayingPlayers::StatusQueryRequestStarted(const std::vector<std::int64_t>& ids) {
    for (auto id : ids)
        if (auto* seat = GetPlayer(id)) seat->SetActiveVote(true);
}

void RolePlayingPlayers::ShootingTurnStarted(std::int64_t playerId, float remaining, float total, std::size_t turn) {
    if (auto* seat = GetPlayer(playerId)) seat->StartTimer(remaining, total);
    if (playerId != myUserId()) return;
    _shootingTurn = turn;
    for (auto* seat : _players) {
        auto& clicks = ClicksOf(*seat);
        clicks.shooting.Reset();
        clicks.shooting = seat->onClick().SubscribeScoped([this, turn](const DataModel& data) {
            if (!_gameHubService) return;
            if (turn == Gun) _gameHubService->Shoot(data.id);
            if (turn == ExploderTurn) _gameHubService->SelectToKillByExploder(data.id);
            if (turn == SamuraiTurn) _gameHubService->SelectToKillBySamurai(data.id);
        });
    }
}

void RolePlayingPlayers::ShootingTurnFinished(std::size_t turn) {
    for (auto* seat : _players) {
        if (turn == Gun) seat->Shotted(false);
        if (turn == ExploderTurn) seat->Explode(false);
        if (turn == SamuraiTurn) seat->Samurai(false);
        if (_shootingTurn == turn) ClicksOf(*seat).shooting.Reset();
    }
    if (_shootingTurn == turn) _shootingTurn.reset();
}

void RolePlayingPlayers::InterrogateVotingStarted(std::int64_t voter, std::optional<std::int64_t> voted,
                                                  float remaining, float total) {
    auto* seat = GetPlayer(voter);
    if (!seat) return;
    if (seat->playerData()) seat->playerData()->quorum = 0;
    seat->StartTimer(remaining, total);
    std::optional<std::int32_t> number;
    if (voted)
        if (auto* target = GetPlayer(*voted); target && target->playerData()) number = target->playerData()->number;
    seat->InterrogateVote(number);
}

void RolePlayingPlayers::NightIconsReset(bool livingOnly) {
    for (auto* seat : _players) {
        if (livingOnly && seat->playerData() && seat->playerData()->isDead) continue;
        if (!seat->actionView()) continue;
        seat->actionView()->DeactiveIcons();
        seat->actionView()->SetActive(false);
        seat->actionView()->SetActive(true);
    }
}

void RolePlayingPlayers::NightFinished(bool small) {
    ClearSeatClicks();
    if (_night) _night->ResetValues();
    if (small)
        for (auto* seat : _players) seat->Small();
    _shootingTurn.reset();
    _voice->SetRoomToGame();
}

// ---- team introductions -------------------------------------------------------------------

namespace {

// The mafia's and the serial killer's introductions: an accepted one shows the members' roles.
template <class TIntroduction>
void IntroduceTeam(RolePlayingPlayers& players, const TIntroduction& m) {
    std::vector<std::int64_t> ids;
    for (const auto& p : m.players) ids.push_back(p.id);
    if (!players.voice().TryStartPrivateVoiceSession(m.voiceToken, ids)) return;
    for (const auto& p : m.players)
        if (auto* seat = players.GetPlayer(p.id); seat && seat->role()) seat->role()->set_role(p.role);
}

}  // namespace

void RolePlayingPlayers::MafiaCommunicationStarted(
    const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel& m) {
    IntroduceTeam(*this, m);
}

void RolePlayingPlayers::SerialKillerCommunicationStarted(
    const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel& m) {
    IntroduceTeam(*this, m);
}

void RolePlayingPlayers::MasonCommunicationStarted(
    const Services::HubService::Models::MasonIntroduceItSelfRolePlayingSignalrModel& m) {
    if (!_voice->TryStartPrivateVoiceSession(m.voiceToken, m.playerIds)) return;
    for (auto id : m.playerIds)
        if (auto* seat = GetPlayer(id)) seat->WakeUpAsMason(true);
    const auto token = m.voiceToken;
    Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
        *this,
        [this, token] {
            if (!_voice->IsPrivateVoicePhase(_voice->phase())) return;
            const auto& held = _voice->privateVoiceToken();
            if (held && !held->empty() && *held != token) return;
            _voice->EndPrivateVoiceSession(token);
            for (auto* seat : _players) {
                seat->WakeUpAsMason(false);
                if (seat->actionView()) seat->actionView()->DeactiveIcons();
            }
        },
        Services::Game::BoundTimer(m.remainingSeconds, m.totalSeconds).remainingSeconds);
}

// ---- the moderator's controls ---------------------------------------------------------------

void RolePlayingPlayers::HideModeratorDialogBox() {
    if (_moderatorDialogBox) _moderatorDialogBox->SetActive(false);
}

void RolePlayingPlayers::ShowModeratorDialogBoxIfNeeded(const DataModel& data) {
    if (!AmIModerator()) return;
    if (_moderatorDialogBox) _moderatorDialogBox->cancellable = false;
    ShowModeratorDialogBox(data);
}

void RolePlayingPlayers::ShowModeratorDialogBox(const DataModel& data) {
    if (!AmIModerator()) return;
    if (!IsInPauseStat()) {
        for (auto* seat : _players) seat->SetActiveIgnore(false);
        if (auto* seat = GetPlayer(data.id)) seat->SetActiveIgnore(true);
        return;
    }
    if (!_moderatorDialogBox) return;
    _moderatorDialogBox->SetActive(true);
    _moderatorDialogBox->Init(static_cast<int>(_model->players.size()), data.id, data.number);
    const Game::Table::TableVoiceRouting::VoiceData* voice = _mainHubService ? &_mainHubService->usersVoiceData : nullptr;
    std::optional<bool> open;
    if (voice)
        for (const auto& entry : *voice)
            if (entry.userId == data.id) {
                open = entry.isOpen;
                break;
            }
    _moderatorDialogBox->SetActiveButtons(data.isDead, !data.isDead, !open || *open, open && !*open);
}

void RolePlayingPlayers::GamePauseStarted() {
    for (auto* m : _moderators.seats()) m->RequestPause(false);
    if (AmIModerator()) {
        if (_moderatorDialogBox) _moderatorDialogBox->cancellable = true;
        for (auto* seat : _players) {
            auto& clicks = ClicksOf(*seat);
            clicks.moderator.Reset();
            clicks.moderator = seat->onClick().SubscribeScoped([this](const DataModel& data) { ShowModeratorDialogBox(data); });
        }
    }
    // Removed before they are added: a pause brings several states of this type, and each
    // would otherwise add the handlers once more.
    _speakingStarted.Reset();
    _speakingStopped.Reset();
    auto* comms = _voiceChatService ? _voiceChatService->comms() : nullptr;
    if (!comms) return;
    _speakingStarted = comms->playerStartedSpeaking.SubscribeScoped(
        [this](const engine::voice::VoicePlayerPtr& player) { OnPlayerStartedSpeaking(player); });
    _speakingStopped = comms->playerStoppedSpeaking.SubscribeScoped(
        [this](const engine::voice::VoicePlayerPtr& player) { OnPlayerStopedSpeaking(player); });
}

void RolePlayingPlayers::GamePauseFinished() {
    for (auto* m : _moderators.seats()) {
        m->RequestPause(false);
        m->SetOnline(false);
    }
    if (AmIModerator())
        for (auto* seat : _players) ClicksOf(*seat).moderator.Reset();
    _speakingStarted.Reset();
    _speakingStopped.Reset();
}

void RolePlayingPlayers::OnPlayerStartedSpeaking(const engine::voice::VoicePlayerPtr& player) {
    ModeratorTalking(player, true);
}

void RolePlayingPlayers::OnPlayerStopedSpeaking(const engine::voice::VoicePlayerPtr& player) {
    ModeratorTalking(player, false);
}

// The one moderator seat of the voice player's id shows it talking; player seats follow the
// users' voice data instead.
void RolePlayingPlayers::ModeratorTalking(const engine::voice::VoicePlayerPtr& player, bool talking) {
    if (player) _moderators.Talking(player->name(), talking);
}

// ---- the voice rule's seats ----------------------------------------------------------------

bool RolePlayingPlayers::HasSeat(std::int64_t userId) const {
    return GetPlayer(userId) != nullptr || GetModerator(userId) != nullptr;
}

bool RolePlayingPlayers::HasVoiceId(const std::string& voiceId) const {
    return std::any_of(_players.begin(), _players.end(), [&](auto* s) { return s->voiceId() == voiceId; }) ||
           std::any_of(_moderators.seats().begin(), _moderators.seats().end(),
                       [&](auto* m) { return m->data() && m->voiceId() == voiceId; });
}

std::string RolePlayingPlayers::PlayerVoiceId(std::int64_t userId) const {
    auto* seat = GetPlayer(userId);
    return seat ? seat->voiceId() : std::string();
}

void RolePlayingPlayers::ShowVoice(std::int64_t userId, const std::string& voiceId, bool isOpen) {
    if (auto* seat = GetPlayer(userId)) {
        seat->set_voiceId(voiceId);
        seat->Talking(isOpen);
    } else if (auto* moderator = GetModerator(userId)) {
        moderator->set_voiceId(voiceId);
        moderator->SetOnline(isOpen);
    }
}

void RolePlayingPlayers::SilenceSeats() {
    for (auto* seat : _players) seat->Talking(false);
    for (auto* moderator : _moderators.seats()) moderator->Talking(false);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
