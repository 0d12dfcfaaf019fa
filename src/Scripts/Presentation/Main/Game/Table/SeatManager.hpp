#pragma once
// The seat manager every table has, shaped like the centre table: the mode answers with data
// and a few hooks, the skeleton does the routine the same way for every mode. On every state:
//
//   the earlier state's pending work ended (the entrance, the will's delayed start), the voice
//   rule's phase begun, the state kept; the mode's seats chosen for the table size; every seat
//   in use filled (details, reset, the mode's data, the page's click exactly once, the challenge
//   not acceptable), the gift senders blocked or freed; the roles hidden (not for a moderator);
//   everyone muted; the moderator dialog hidden; the moderator seats filled, those past the
//   state's moderators emptied and hidden; then, for a phase the mode knows, the mode's seat
//   phase carried out (turns and the speaker, votes, turn order, pause, night marks, the mode's
//   own work), its after-phase work, and the voices the phase allows opened.
//
// Actions scoped to the own player end with what allowed them: the own turn's taps (a shoot
// turn's) hold for the state that bound them only, and the own seat's night (its taps, dialogs
// and the page's prompt) ends when the seat is marked dead or its player leaves, by a kill or by
// a state, and a night notice for a seat that cannot act binds nothing.
//
// Between states the skeleton draws the day's hub messages on the seats (SeatDayReactions),
// finds seats by user id (an id without a seat is skipped, and a kill, a shot or a turn naming
// one is logged), shows
// the moderator's skip button and pause dialog, starts team introductions' private voice, and
// writes the voice rule's marks on the seats.
//
// `TTraits` names the mode's `Seat` (a TableSeat), `Model` (its state model), `HubService`,
// `EventType`, its `KnownPhase` test, `VoicePhases()` and its unknown-phase text.

#include "Scripts/Presentation/Main/Game/GameplaySoundEffectsController.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorSeats.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatDayReactions.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatPhase.hpp"
#include "Scripts/Presentation/Main/Game/Table/StateGeneration.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableVoiceRouting.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/voice/VoiceChatSystem.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TTraits>
class SeatManager : public engine::Component, public ITablePart<typename TTraits::Model>, protected IVoiceSeats {
public:
    using Model = typename TTraits::Model;
    using Seat = typename TTraits::Seat;
    using DataModel = typename Seat::DataModel;
    using HubService = typename TTraits::HubService;
    using EventType = typename TTraits::EventType;
    using PlayerRow = typename Model::PlayerModel;
    using RoleRow =
        typename std::remove_cvref_t<decltype(std::declval<Model>().moderator->playerRoles)>::value_type;

    void InjectDependencies(engine::DiContainer& container) override {
        _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
        InjectServices(container.TryResolve<HubService>(), container.TryResolve<Services::Account::IAccountService>(),
                       container.TryResolve<Services::VoiceChat::IVoiceChatService>(),
                       container.TryResolve<Services::HubService::IMainHubService>());
    }
    void InjectServices(std::shared_ptr<HubService> gameHubService,
                        std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                        std::shared_ptr<Services::HubService::IMainHubService> mainHubService) {
        _gameHubService = std::move(gameHubService);
        _accountService = std::move(accountService);
        _voiceChatService = std::move(voiceChatService);
        _mainHubService = std::move(mainHubService);
        _voice = std::make_unique<TableVoiceRouting>(TTraits::VoicePhases(), _voiceChatService, _mainHubService,
                                                     static_cast<IVoiceSeats&>(*this));
        _soundEffectsController = std::make_unique<GameplaySoundEffectsController>(_voiceChatService);
    }

    // ITablePart: one game state with a phase; the reset of the table.
    void SetData(const std::shared_ptr<Model>& model) override { SetDataPlayers(model); }
    void SetDataPlayers(const std::shared_ptr<Model>& model) {
        if (!model || !model->events) return;
        EndPendingWork();
        EndOwnTurnTaps();
        const auto type = model->events->type;
        _voice->BeginState(static_cast<std::int32_t>(type), model->id);
        _model = model;

        SetSeats(model->players.size());
        for (std::size_t i = 0; i < _players.size(); ++i)
            FillSeat(*_players[i], i, model->players, type != EventType::ShowingRole);
        // A state that marks the own seat dead (or its player gone) ends the own night as a kill does.
        if (_ownSeatActed && !OwnSeatActs()) OwnSeatDied();
        _ownSeatActed = OwnSeatActs();
        SetGifts();
        HideRoles();
        _voice->MuteAll();
        HideModeratorDialogBox();
        _moderators.Fill(_model->moderators, AmIModerator());
        SetModeratorSeatsExtras();
        BeforePhase();
        const auto phase = TTraits::KnownPhase(type) ? Decide(*model) : std::nullopt;
        if (!TTraits::KnownPhase(type)) {
            Log(TTraits::kUnknownEventType);
            return;
        }
        if (phase) Carry(*phase);
        AfterPhase();
        _voice->Reconcile();
    }
    void ResetValues() override {
        EndPendingWork();
        EndOwnTurnTaps();
        if (_voice) _voice->ClearPrivateVoiceSession();
        ResetMode();
        for (auto* seat : EverySeat()) {
            if (seat->giftPlayer()) seat->giftPlayer()->SetGiftSprite(std::nullopt);
            seat->SetActiveIgnore(false);
            if (seat->role()) seat->role()->set_role(std::nullopt);
            seat->Like(false);
            seat->DisLike(false);
            seat->set_details(false);
            ResetSeat(*seat);
        }
        _moderators.EmptyFrom(0);
    }

    // The moderator's show-roles switch: every seat with a row in the moderator's roles shows it.
    void ShowRoles(bool active) {
        if (!_model || !_model->moderator) return;
        for (const auto& row : _model->players) {
            auto* seat = GetPlayer(row.id);
            if (!seat) continue;
            for (const auto& entry : _model->moderator->playerRoles)
                if (entry.playerId == row.id) {
                    if (seat->role()) seat->role()->set_role(active ? std::optional(entry.role) : std::nullopt);
                    ShowRoleExtras(*seat, entry, active);
                    break;
                }
        }
    }

    // The page's seat-click action, added to every seat in use.
    const std::function<void(const DataModel&)>& playerOnClick() const { return _playerOnClick; }
    void set_playerOnClick(std::function<void(const DataModel&)> value) { _playerOnClick = std::move(value); }

    Seat* GetPlayer(std::int64_t userId) const {
        for (auto* seat : _players)
            if (seat->playerData() && seat->playerData()->id == userId) return seat;
        return nullptr;
    }
    // The seat of a push's player; none is logged (`what` names the push) and the push changes nothing.
    Seat* SeatNamedBy(std::int64_t userId, const char* what) const {
        auto* seat = GetPlayer(userId);
        if (!seat) Log(std::string(what) + ": player " + std::to_string(userId) + " has no seat");
        return seat;
    }
    const std::vector<Seat*>& GetAllPlayers() const { return _players; }
    TableModerator* GetModerator(std::int64_t userId) const { return _moderators.Find(userId); }
    const std::vector<TableModerator*>& GetAllModerators() const { return _moderators.seats(); }
    ModeratorDialogBox* moderatorDialogBox() const { return _moderatorDialogBox; }
    bool AmIModerator() const { return _model && _model->moderator.has_value(); }
    bool IsInPauseStat() const { return _model && _model->events && _model->events->type == EventType::GamePauseStarted; }
    // True when gifts are blocked for the local player now: always without a living own seat,
    // else in the mode's blocking phases.
    bool ConditionForGift() const {
        auto* mine = mySeat();
        if (!mine || !mine->playerData() || mine->playerData()->isDead || !_model || !_model->events) return true;
        return GiftBlockedPhase(_model->events->type);
    }
    const std::shared_ptr<Model>& model() const { return _model; }
    GiftThrower* giftThrower() const { return _giftThrower; }
    TableVoiceRouting& voice() { return *_voice; }
    std::int64_t myUserId() const {
        const auto data = _accountService ? _accountService->data() : nullptr;
        return data ? data->userId : 0;
    }

    // The moderator's controls: the skip-speaker button at a speaking turn, and during a pause
    // the dialog on a tapped seat with the actions that fit its player.
    void ShowModeratorDialogBoxIfNeeded(const DataModel& data) {
        if (!AmIModerator()) return;
        if (_moderatorDialogBox) _moderatorDialogBox->cancellable = false;
        ShowModeratorDialogBox(data);
    }
    void ShowModeratorDialogBox(const DataModel& data) {
        if (!AmIModerator()) return;
        if (!IsInPauseStat()) {
            for (auto* seat : _players) seat->SetActiveIgnore(false);
            if (auto* seat = GetPlayer(data.id)) seat->SetActiveIgnore(true);
            return;
        }
        if (!_moderatorDialogBox) return;
        _moderatorDialogBox->SetActive(true);
        _moderatorDialogBox->Init(static_cast<int>(_model->players.size()), data.id, data.number);
        std::optional<bool> open;
        if (_mainHubService)
            for (const auto& entry : _mainHubService->usersVoiceData)
                if (entry.userId == data.id) {
                    open = entry.isOpen;
                    break;
                }
        _moderatorDialogBox->SetActiveButtons(data.isDead, !data.isDead, !open || *open, open && !*open);
    }
    void HideModeratorDialogBox() {
        if (_moderatorDialogBox) _moderatorDialogBox->SetActive(false);
    }
    // A moderator seat's talking mark follows the voice system during a pause; player seats
    // follow the users' voice data instead.
    void OnPlayerStartedSpeaking(const engine::voice::VoicePlayerPtr& player) {
        if (player) _moderators.Talking(player->name(), true);
    }
    void OnPlayerStopedSpeaking(const engine::voice::VoicePlayerPtr& player) {
        if (player) _moderators.Talking(player->name(), false);
    }

    // A team introduction: accepted in a private phase, it opens the team's room and shows the
    // members' roles on their seats. `members` are records with `playerId` or `id`, and `role`.
    template <class TMembers, class TId>
    bool IntroduceTeam(const std::string& voiceToken, const TMembers& members, TId idOf) {
        std::vector<std::int64_t> ids;
        for (const auto& m : members) ids.push_back(idOf(m));
        if (!_voice->TryStartPrivateVoiceSession(voiceToken, ids)) return false;
        for (const auto& m : members)
            if (auto* seat = GetPlayer(idOf(m)); seat && seat->role()) seat->role()->set_role(m.role);
        return true;
    }

    // Whether the own seat may act: the local player is seated, alive and still in the game.
    bool OwnSeatActs() const {
        const auto* mine = mySeat();
        return mine && mine->playerData() && !mine->playerData()->isDead && !mine->playerData()->hasLeftTheGame;
    }
    // The own seat can no longer act (marked dead, or its player left): the mode ends its night's
    // taps and dialogs, and the page its night prompt.
    void OwnSeatDied() {
        _ownSeatActed = false;
        EndOwnNight();
        if (onOwnSeatDied) onOwnSeatDied();
    }
    // The page's end of the own night prompt (the footer's).
    std::function<void()> onOwnSeatDied;
    // Whether the own turn's taps are on the seats (the own shoot turn runs).
    bool OwnTurnTapsBound() const { return _ownTurnTaps; }
    // Whether an accepted challenge moves the next mark to the accepting seat.
    virtual bool AcceptanceTakesNext() const { return true; }

    // Where the seats' clips go; the shared audio player unless a test sets one.
    std::function<void(const std::string&)> play;
    void PlayClip(const std::string& clip) const {
        if (play) return play(clip);
        if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
    }
    void LogError(const std::string& text) const { Log(text); }

protected:
    // ---- the mode's hooks ----
    // The seats in use for a table of this size (`_players`); a fixed table keeps its seats.
    virtual void SetSeats(std::size_t /*playerCount*/) {}
    // Every seat the reset empties (the seats of every layout).
    virtual const std::vector<Seat*>& EverySeat() const { return _players; }
    // The mode's data of one seat from its row, given to the seat.
    virtual void FillSeatData(Seat& seat, const PlayerRow& row) = 0;
    virtual bool GiftBlockedPhase(EventType type) const = 0;
    // What the state's phase does on the seats; none: nothing of the shared work.
    virtual std::optional<SeatPhase> Decide(const Model& model) = 0;
    // A phase of the mode's own (`SeatAction::ModeWork`).
    virtual void ModeWork(const SeatPhase&) {}
    virtual void SetModeratorSeatsExtras() {}
    virtual void BeforePhase() {}
    virtual void AfterPhase() {}
    // Whether a speaker with this data may not be heard (dead or gone; a mode adds its own).
    virtual bool MayNotSpeak(const DataModel& d) const { return d.isDead || d.hasLeftTheGame; }
    // The ring of seat numbers the turn order walks.
    virtual std::int32_t RingSize() const { return static_cast<std::int32_t>(_model ? _model->players.size() : 0); }
    // The night's end on the mode's own night clicks.
    virtual void NightReset() {}
    // The own seat can no longer act: every night tap and dialog of the mode goes. Every mode
    // gives it; a night left bound would let a dead seat act.
    virtual void EndOwnNight() = 0;
    virtual void ResetSeat(Seat&) {}
    virtual void ResetMode() {}
    // A moderator's role row beyond the role (a mode's marks of it).
    virtual void ShowRoleExtras(Seat&, const RoleRow&, bool) {}
    virtual void AwakeSeats() {}
    virtual void DestroySeats() {}

    // ---- lifecycle ----
    void Awake() override {
        _hubSubscriptions.clear();
        // The flying gifts pass above the centre table: the thrower is an object of the page.
        if (auto* page = gameObject().parent())
            if (auto* thrower = page->FindChild("_giftThrower")) _giftThrower = thrower->template GetComponent<GiftThrower>();
        if (_gameHubService) AddSeatDayReactions(_hubSubscriptions, *this, *_gameHubService);
        AwakeSeats();
    }
    void OnDestroy() override {
        _hubSubscriptions.clear();
        DestroySeats();
        _speakingStarted.Reset();
        _speakingStopped.Reset();
    }
    void OnEnable() override {
        if (_soundEffectsController) _soundEffectsController->UpdateMicrophoneState();
        _voiceData.Reset();
        _enteredRoom.Reset();
        if (_mainHubService)
            _voiceData = _mainHubService->usersVoiceDataReceived.SubscribeScoped(
                [this](const TableVoiceRouting::VoiceData& data) {
                    if (_voice) _voice->UsersVoiceDataReceived(data);
                });
        if (_voiceChatService && _voiceChatService->comms())
            _enteredRoom = _voiceChatService->comms()->playerEnteredRoom.SubscribeScoped(
                [this](const engine::voice::VoicePlayerPtr& player, const std::string&) {
                    if (_voice && player) _voice->OnPlayerEnteredRoom(player->name());
                });
    }
    void OnDisable() override {
        if (_soundEffectsController) _soundEffectsController->ResetVolume();
        _voiceData.Reset();
        _enteredRoom.Reset();
    }
    // Sound effects are silent while the local microphone is open.
    void LateUpdate() override {
        if (_soundEffectsController) _soundEffectsController->UpdateMicrophoneState();
    }

    // The moderator seats and dialog, bound by their fields' names.
    void BindModerators(engine::ui::FieldBinder& binder) {
        binder.Bind("_moderatorDialogBox", _moderatorDialogBox);
        engine::GameObject* moderators = nullptr;
        binder.Bind("_moderators", moderators);
        _moderators.seats().clear();
        if (moderators)
            for (auto* child : moderators->children())
                if (auto* seat = child->template GetComponent<TableModerator>()) _moderators.seats().push_back(seat);
    }
    // The seats that are the object's children, in order.
    static std::vector<Seat*> SeatsOf(engine::GameObject* container) {
        std::vector<Seat*> seats;
        if (container)
            for (auto* child : container->children())
                if (auto* seat = child->template GetComponent<Seat>()) seats.push_back(seat);
        return seats;
    }

    Seat* mySeat() const { return GetPlayer(myUserId()); }
    void Log(const std::string& text) const {
        if (_debugger)
            _debugger->LogError(text);
        else
            engine().log().Error(text);
    }

    // Subscriptions held per seat: the page's click, the mode's own (a night's or a turn's),
    // the moderator's dialog during a pause.
    struct SeatClicks {
        Seat* seat = nullptr;
        engine::ScopedSubscription page;
        engine::ScopedSubscription mode;
        engine::ScopedSubscription moderator;
    };
    SeatClicks& ClicksOf(Seat& seat) {
        for (auto& c : _clicks)
            if (c.seat == &seat) return c;
        _clicks.push_back(SeatClicks{&seat, {}, {}, {}});
        return _clicks.back();
    }
    // The page's and the mode's clicks off every seat (the moderator's stay with the pause).
    void ClearSeatClicks() {
        for (auto& clicks : _clicks) {
            clicks.page.Reset();
            clicks.mode.Reset();
        }
        _ownTurnTaps = false;
    }
    // A night notice of the local player's: the page's and the mode's taps leave the seats; true
    // when the own seat may act on it. A seat that cannot act gets no taps: its night ends instead.
    bool BeginOwnNight() {
        ClearSeatClicks();
        if (OwnSeatActs()) return true;
        Log("A night action for a seat that cannot act: ignored");
        OwnSeatDied();
        return false;
    }
    // The own turn's taps on every seat in use, for this state only: the next state ends them,
    // whatever it is, and a state of the same own turn binds them again.
    void BindOwnTurnTaps(std::function<void(const DataModel&)> tap) {
        for (auto* seat : _players) {
            auto& clicks = ClicksOf(*seat);
            clicks.mode.Reset();
            clicks.mode = seat->onClick().SubscribeScoped(tap);
        }
        _ownTurnTaps = true;
    }
    void EndOwnTurnTaps() {
        for (auto& clicks : _clicks) clicks.mode.Reset();
        _ownTurnTaps = false;
    }

    std::vector<Seat*> _players;
    ModeratorSeats _moderators;
    ModeratorDialogBox* _moderatorDialogBox = nullptr;
    GiftThrower* _giftThrower = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<HubService> _gameHubService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    std::shared_ptr<Model> _model;
    std::unique_ptr<TableVoiceRouting> _voice;
    StateGeneration _generation;
    std::vector<engine::ScopedSubscription> _hubSubscriptions;

private:
    // Everything the previous state scheduled is stale from here on.
    void EndPendingWork() {
        _generation.Advance();
        for (auto* job : {&_entrance, &_willStart})
            if (*job) {
                this->StopJob(**job);
                job->reset();
            }
    }

    void FillSeat(Seat& seat, std::size_t i, const std::vector<PlayerRow>& rows, bool detailsShown) {
        if (i >= rows.size()) return;
        seat.set_details(detailsShown);
        seat.ResetValues();
        try {
            FillSeatData(seat, rows[i]);
        } catch (const std::exception& e) {
            // A voting status the seat does not know: that seat's drawing stops there.
            Log(e.what());
        }
        auto& clicks = ClicksOf(seat);
        clicks.page.Reset();  // exactly once, whatever other actions the seat has
        clicks.page = seat.onClick().SubscribeScoped([this](const DataModel& data) {
            if (_playerOnClick) _playerOnClick(data);
        });
        if (seat.challenge()) seat.challenge()->set_acceptable(false);
    }

    // Each seat's gift sender: blocked by the gift condition, told whether I am out. Read from
    // this state's seats: whether I am out is in the rows just filled.
    void SetGifts() {
        const bool blocked = ConditionForGift();
        const auto* mine = mySeat();
        const bool iAmDead = !mine || !mine->playerData() || mine->playerData()->isDead;
        for (auto* seat : _players)
            if (auto* gift = seat->giftPlayer()) {
                gift->SetInteractable(blocked);
                gift->set_iAmDead(iAmDead);
            }
    }

    void HideRoles() {
        if (AmIModerator()) return;
        for (auto* seat : _players)
            if (seat->role()) seat->role()->set_role(std::nullopt);
    }

    void Carry(const SeatPhase& p) {
        const float rem = _model->events->remainingSeconds, total = _model->events->totalSeconds;
        if (p.skipButton)
            if (auto* seat = GetPlayer(p.playerId); seat && seat->playerData())
                ShowModeratorDialogBoxIfNeeded(*seat->playerData());
        switch (p.action) {
            case SeatAction::Entrance:
                _entrance = this->StartJob(EntranceJob(_model->players, _generation.current()));
                break;
            case SeatAction::SpeakingTurn: StartTurn(p.playerId, rem, total); break;
            case SeatAction::WillTurn:
                if (rem > 10)
                    _willStart = this->StartJob(WillJob(p.playerId, rem, total));
                else
                    StartTurn(p.playerId, rem, total);
                break;
            case SeatAction::PlayerTurn: PlayerTurnStarted(p, rem, total); break;
            case SeatAction::NightMarks: NightIconsReset(false); break;
            case SeatAction::LivingNightMarks: NightIconsReset(true); break;
            case SeatAction::IntroductionNightFinished: NightFinished(false); break;
            case SeatAction::NightFinished: NightFinished(true); break;
            case SeatAction::DayStarted: _voice->SetRoomToGame(); break;
            case SeatAction::TurnOrder: ShowingTurnAnimation(p.playerId, p.direction); break;
            case SeatAction::StartVoting:
                for (auto* seat : _players)
                    if (seat->playerData()) seat->playerData()->quorum = p.quorum;
                if (auto* seat = GetPlayer(p.playerId)) seat->StartVoting(rem, total);
                for (auto id : p.playerIds)
                    if (auto* seat = GetPlayer(id)) seat->SetActiveVote(true);
                break;
            case SeatAction::EndVoting:
                if (auto* seat = GetPlayer(p.playerId)) seat->EndVoting();
                break;
            case SeatAction::StatusQuery:
                for (auto id : p.playerIds)
                    if (auto* seat = GetPlayer(id)) seat->SetActiveVote(true);
                break;
            case SeatAction::PauseStarted: GamePauseStarted(); break;
            case SeatAction::PauseFinished: GamePauseFinished(); break;
            case SeatAction::InterrogateVoting: InterrogateVotingStarted(p, rem, total); break;
            case SeatAction::OwnTimer:
                if (auto* seat = mySeat()) seat->StartTimer(rem, total);
                break;
            case SeatAction::ModeWork: ModeWork(p); break;
            case SeatAction::EndTurn:
            case SeatAction::None: break;
        }
    }

    void StartTurn(std::int64_t playerId, float remaining, float total) {
        auto* seat = SeatNamedBy(playerId, "A turn");
        if (!seat) return;
        seat->StartTurn(remaining, total);
        const auto& d = seat->playerData();
        _voice->OpenSpeaker(playerId, !d || MayNotSpeak(*d));
    }

    void PlayerTurnStarted(const SeatPhase& p, float remaining, float total) {
        if (!SeatNamedBy(p.playerId, "A turn")) return;  // nobody's turn: no challenges either
        StartTurn(p.playerId, remaining, total);
        const bool myTurn = p.playerId == myUserId();
        for (const auto& r : p.challengeRequesters) {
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

    void InterrogateVotingStarted(const SeatPhase& p, float remaining, float total) {
        auto* seat = GetPlayer(p.playerId);
        if (!seat) return;
        if (seat->playerData()) seat->playerData()->quorum = 0;
        seat->StartTimer(remaining, total);
        std::optional<std::int32_t> number;
        if (p.votedPlayerId)
            if (auto* target = GetPlayer(*p.votedPlayerId); target && target->playerData())
                number = target->playerData()->number;
        seat->InterrogateVote(number);
    }

    void NightIconsReset(bool livingOnly) {
        for (auto* seat : _players) {
            if (livingOnly && seat->playerData() && seat->playerData()->isDead) continue;
            if (!seat->actionView()) continue;
            seat->actionView()->DeactiveIcons();
            seat->actionView()->SetActive(false);
            seat->actionView()->SetActive(true);
        }
    }

    void NightFinished(bool small) {
        ClearSeatClicks();
        NightReset();
        if (small)
            for (auto* seat : _players) seat->Small();
        _voice->SetRoomToGame();
    }

    void ShowingTurnAnimation(std::int64_t starterId, std::int32_t direction) {
        auto* starter = GetPlayer(starterId);
        if (!starter || !starter->playerData()) return;
        starter->ShowingTurn(true);
        // The order walks the ring from the starter's number: a number the server sends outside
        // the ring costs no more than any other.
        const std::int32_t ring = RingSize();
        const std::int32_t n = starter->playerData()->number;
        if (n < 1 || n > ring) {
            Log("Showing turns: the starter's number " + std::to_string(n) + " is outside 1.." + std::to_string(ring));
            return;
        }
        std::vector<std::int32_t> numbers;
        for (auto* seat : _players)
            if (seat->playerData()) numbers.push_back(seat->playerData()->number);
        std::vector<Seat*> order;
        for (auto number : TurnOrder(n, direction, ring, numbers))
            for (auto* seat : _players)  // one seat a number, the first in seat order
                if (seat->playerData() && seat->playerData()->number == number) {
                    order.push_back(seat);
                    break;
                }
        this->StartJob(TurnOrderJob(std::move(order)));
    }

    void GamePauseStarted() {
        for (auto* m : _moderators.seats()) m->RequestPause(false);
        if (AmIModerator()) {
            if (_moderatorDialogBox) _moderatorDialogBox->cancellable = true;
            for (auto* seat : _players) {
                auto& clicks = ClicksOf(*seat);
                clicks.moderator.Reset();
                clicks.moderator =
                    seat->onClick().SubscribeScoped([this](const DataModel& data) { ShowModeratorDialogBox(data); });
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

    void GamePauseFinished() {
        for (auto* m : _moderators.seats()) {
            m->RequestPause(false);
            m->SetOnline(false);
        }
        if (AmIModerator())
            for (auto* seat : _players) ClicksOf(*seat).moderator.Reset();
        _speakingStarted.Reset();
        _speakingStopped.Reset();
    }

    engine::Job EntranceJob(std::vector<PlayerRow> rows, StateGeneration::Stamp stamp) {
        const auto seats = _players;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            co_await engine::WaitForSeconds(0.2);
            if (!_generation.IsCurrent(stamp)) co_return;  // a newer state drew the seats
            FillSeat(*seats[i], i, rows, true);
            seats[i]->AnimateEntrance();
        }
        _entrance.reset();
    }
    engine::Job TurnOrderJob(std::vector<Seat*> seats) {
        for (auto* seat : seats) {
            seat->AnimatePop();
            co_await engine::WaitForSeconds(0.2);
        }
    }
    engine::Job WillJob(std::int64_t playerId, float remaining, float total) {
        co_await engine::WaitForSeconds(1.0);
        _willStart.reset();
        StartTurn(playerId, remaining - 1, total);
    }

    // IVoiceSeats
    bool HasSeat(std::int64_t userId) const override {
        return GetPlayer(userId) != nullptr || GetModerator(userId) != nullptr;
    }
    bool HasVoiceId(const std::string& voiceId) const override {
        return std::any_of(_players.begin(), _players.end(), [&](auto* s) { return s->voiceId() == voiceId; }) ||
               std::any_of(_moderators.seats().begin(), _moderators.seats().end(),
                           [&](auto* m) { return m->data() && m->voiceId() == voiceId; });
    }
    std::string PlayerVoiceId(std::int64_t userId) const override {
        auto* seat = GetPlayer(userId);
        return seat ? seat->voiceId() : std::string();
    }
    void ShowVoice(std::int64_t userId, const std::string& voiceId, bool isOpen) override {
        if (auto* seat = GetPlayer(userId)) {
            seat->set_voiceId(voiceId);
            seat->Talking(isOpen);
        } else if (auto* moderator = GetModerator(userId)) {
            moderator->set_voiceId(voiceId);
            moderator->SetOnline(isOpen);
        }
    }
    void SilenceSeats() override {
        for (auto* seat : _players) seat->Talking(false);
        for (auto* moderator : _moderators.seats()) moderator->Talking(false);
    }

    std::function<void(const DataModel&)> _playerOnClick;
    std::unique_ptr<GameplaySoundEffectsController> _soundEffectsController;
    std::optional<engine::Job> _willStart;
    std::optional<engine::Job> _entrance;
    std::vector<SeatClicks> _clicks;
    bool _ownTurnTaps = false;
    // Whether the own seat could act at the last look (a state or a kill).
    bool _ownSeatActed = false;
    engine::ScopedSubscription _voiceData;
    engine::ScopedSubscription _enteredRoom;
    // The pause's speaking handlers, held once however many pause states arrive.
    engine::ScopedSubscription _speakingStarted, _speakingStopped;
};

}  // namespace Mafia::Presentation::Main::Game::Table
