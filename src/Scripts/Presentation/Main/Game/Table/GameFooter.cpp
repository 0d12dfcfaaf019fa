/*
 * Turns each state's decision into visible widgets, sends button clicks to the game hub and feeds
 * hub events back to single buttons. GameFooter::SetData drives it: BeginState clears what an
 * earlier state left running, then Apply prepares the buttons and hands the flags to
 * SetActiveButtons, which shows or hides the widgets. The flags last applied stay in _flags, and
 * hub events that hide one button correct them in place. Widgets must be bound and _hub set before
 * Awake, since handlers are attached only to what exists at that moment. Leave runs apart from
 * this, as a chain of asynchronous steps that ends at the home page.
 */
#include "Scripts/Presentation/Main/Game/Table/GameFooter.hpp"

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/ui/Button.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game::Table {

void GameFooterSkeleton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_challengeButton", _challengeButton);
    binder.Bind("_defenseVoteButton", _defenseVoteButton);
    binder.Bind("_dislikeButton", _dislikeButton);
    binder.Bind("_likeButton", _likeButton);
    binder.Bind("_nextButton", _nextButton);
    binder.Bind("_voteButton", _voteButton);
    binder.Bind("_footerText", _footerText);
    binder.Bind("_statusQueryRequestVoteButton", _statusQueryRequestVoteButton);
    binder.Bind("_microphoneButton", _microphoneButton);
    binder.Bind("_showingRolesButton", _showingRolesButton);
    binder.Bind("_resumeTheGameButton", _resumeTheGameButton);
    binder.Bind("_targetButton", _targetButton);
    binder.Bind("_coverButton", _coverButton);
    binder.Bind("_requestToPauseTheGameButton", _requestToPauseTheGameButton);
    binder.Bind("_stickerButton", _stickerButton);
    // The balloon is the one widget a table may lack, so its uses check for null.
    binder.BindOptional("_stickerBallonBox", _stickerBallonBox);
    binder.Bind("_stickerCounter", _stickerCounter);
    binder.Bind("_joinAsModeratorButton", _joinAsModeratorButton);
}

// _hub is not set here: GameFooter's override calls this first and then fills _hub with the mode's
// own hub. The services are tested for null where they are used, so a missing one turns off its
// step instead of stopping the footer.
void GameFooterSkeleton::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _gameService = container.TryResolve<Services::Game::IGameService>();
    _navigationService = container.TryResolve<Services::Navigation::INavigationService>();
    _voiceSessionService = container.TryResolve<Services::Network::IVoiceSessionService>();
    _mainHubService = container.TryResolve<Services::HubService::IMainHubService>();
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

// Runs after binding and injection. The hub events are taken from the hub held at this moment, so
// a hub put into _hub later would not be listened to until SubscribeHub ran again.
void GameFooterSkeleton::Awake() {
    RegisterOnClickButtons();
    SubscribeHub();
    RegisterOwn();
    // The handler ignores the old and new values it is given and reads the account again, so the
    // counter has one way of being written.
    if (_accountService)
        if (auto account = _accountService->data())
            _stickerCount = account->onStickerCountChanged.SubscribeScoped([this](std::int32_t, std::int32_t) { ShowStickerCount(); });
}

// The handlers capture a raw `this`, so the subscriptions must end before the footer is gone.
void GameFooterSkeleton::OnDestroy() {
    _hubEvents.clear();
    _ownHubEvents.clear();
    _stickerCount.Reset();
}

void GameFooterSkeleton::LogError(const std::string& text) const {
    if (_debugger) _debugger->LogError(text);
}

// Gives 0 while no account is loaded, so callers can compare ids without a null check of their
// own.
std::int64_t GameFooterSkeleton::MyUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account ? account->userId : 0;
}

void GameFooterSkeleton::ShowStickerCount() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (_stickerCounter && account) _stickerCounter->set_intValue(account->stickerCount());
}

void GameFooterSkeleton::RegisterOnClickButtons() {
    // The hub is read at each click and not when the handlers are made. With no hub a click sends
    // nothing, though the steps after the call still run.
    auto hub = [this] { return _hub.get(); };
    if (_likeButton)
        _likeButton->onClick = [this, hub] {
            if (auto* h = hub()) h->Like();
            // One reaction starts the timers of the other two buttons; the clicked button's own
            // timer is not started here. The sticker handler below starts all three, because its
            // click comes from the balloon and not from one of these buttons.
            if (_dislikeButton) _dislikeButton->StartTimer();
            if (_stickerButton) _stickerButton->StartTimer();
        };
    if (_dislikeButton)
        _dislikeButton->onClick = [this, hub] {
            if (auto* h = hub()) h->Dislike();
            if (_likeButton) _likeButton->StartTimer();
            if (_stickerButton) _stickerButton->StartTimer();
        };
    if (_stickerButton) {
        _stickerButton->onClick = [this] {
            if (_stickerBallonBox) _stickerBallonBox->SetActive(true);
        };
        // Sending a sticker does not close the balloon directly; hiding it here hangs on the
        // opener's onReset alone.
        _stickerButton->onReset = [this] {
            if (_stickerBallonBox) _stickerBallonBox->SetActive(false);
        };
    }
    if (_stickerBallonBox)
        _stickerBallonBox->onClickSticker = [this, hub](std::int32_t id) {
            if (auto* h = hub()) h->SendSticker(id);
            if (_likeButton) _likeButton->StartTimer();
            if (_dislikeButton) _dislikeButton->StartTimer();
            if (_stickerButton) _stickerButton->StartTimer();
        };
    // Cover and target exclude each other. WireFooterToSeats tests both toggles separately on a
    // seat tap, so with both active a single tap would send Cover and Target for the same player.
    if (_coverButton)
        _coverButton->onClick = [this] {
            if (_targetButton) _targetButton->Deactive();
        };
    if (_targetButton)
        _targetButton->onClick = [this] {
            if (_coverButton) _coverButton->Deactive();
        };
    if (_challengeButton)
        _challengeButton->onClickRequestChallenge = [hub](std::int64_t id) {
            if (auto* h = hub()) h->RequestChallenge(id);
        };
    if (_voteButton)
        _voteButton->onClick = [hub](std::int64_t id) {
            if (auto* h = hub()) h->VoteToGoOut(id);
        };
    if (_defenseVoteButton)
        _defenseVoteButton->onClick = [hub](std::int64_t id) {
            if (auto* h = hub()) h->VoteToGoToDefense(id);
        };
    if (_nextButton)
        _nextButton->onClick = [hub] {
            if (auto* h = hub()) h->GoNext();
        };
    if (_statusQueryRequestVoteButton)
        _statusQueryRequestVoteButton->onClick = [hub] {
            if (auto* h = hub()) h->RequestStatusQuery();
        };
    if (_resumeTheGameButton)
        _resumeTheGameButton->onClick = [hub] {
            if (auto* h = hub()) h->ResumeTheGame();
        };
    if (_requestToPauseTheGameButton)
        _requestToPauseTheGameButton->onClick = [hub] {
            if (auto* h = hub()) h->RequestToPauseTheGame();
        };
    // This click is an event and not a single callback, so the subscription is kept in a field: it
    // ends when its handle does.
    if (_joinAsModeratorButton) _joinAsModeratorClicked = _joinAsModeratorButton->onClick.SubscribeScoped([this] { Leave(); });
}

void GameFooterSkeleton::SubscribeHub() {
    // Clearing first keeps a repeated call from handling each event twice. The mode's own
    // listeners are in _ownHubEvents and stay untouched.
    _hubEvents.clear();
    if (!_hub) return;
    auto& h = *_hub;
    // The widget and its flag are changed together, without SetActiveButtons, so the other buttons
    // keep their state and flags() still tells what is shown. The button's values are reset at the
    // next SetActiveButtons without the challenge flag.
    _hubEvents.push_back(h.challengeAccepted.SubscribeScoped([this](std::int64_t) {
        if (_challengeButton) _challengeButton->SetActive(false);
        _flags.challenge = false;
    }));
    _hubEvents.push_back(h.challengeRequested.SubscribeScoped([this](std::int64_t id) {
        if (_challengeButton) _challengeButton->ReceiveChallengeRequested(id);
    }));
    _hubEvents.push_back(h.votedToGoOut.SubscribeScoped([this](std::int64_t id) {
        if (_voteButton) _voteButton->ReceiveVote(id);
    }));
    _hubEvents.push_back(h.votedToGoToDefense.SubscribeScoped([this](std::int64_t id) {
        if (_defenseVoteButton) _defenseVoteButton->ReceiveVote(id);
    }));
    _hubEvents.push_back(h.statusQueryRequested.SubscribeScoped([this](std::int64_t id) {
        if (_statusQueryRequestVoteButton) _statusQueryRequestVoteButton->ReceiveStatusQueryRequested(id);
    }));
    // The request outlives the state it came in: SetData passes it to every later Decide until a
    // decision with clearPauseRequested, such as PauseFinished, or ResetFooter clears it.
    _hubEvents.push_back(h.gamePauseRequested.SubscribeScoped([this](std::int64_t) {
        _gamePauseRequested = true;
        if (_requestToPauseTheGameButton) _requestToPauseTheGameButton->SetActive(false);
        _flags.stopGame = false;
    }));
    // The count goes down when the hub reports the local user's sticker, not at the click: with 5
    // left, SendSticker leaves 5 and this event makes it 4. Stickers of other players do not touch
    // the account.
    _hubEvents.push_back(h.stickerReceived.SubscribeScoped([this](std::int64_t userId, std::int32_t) {
        if (userId != MyUserId()) return;
        if (auto account = _accountService ? _accountService->data() : nullptr)
            account->set_stickerCount(account->stickerCount() - 1);
    }));
}

// Shows the text widget but does not write it, so the caller must have set the text it wants seen.
void GameFooterSkeleton::ShowFooterTextOnly() {
    FooterFlags flags;
    flags.footerText = true;
    SetActiveButtons(flags);
}

// A finished job is not stopped again, and the handle is emptied in either case, so this may be
// called at any time, also when nothing was scheduled.
void GameFooterSkeleton::StopNightClear() {
    if (!_nightClear.empty() && !_nightClear.IsDone()) StopJob(_nightClear);
    _nightClear = {};
}

void GameFooterSkeleton::BeginState() {
    // A night clear scheduled for an earlier state never hides this one's buttons.
    StopNightClear();
    // The subscription from Awake reports changes only, so the count is also written here, which
    // covers the first state.
    ShowStickerCount();
}

// The order matters: buttons get their player first, then visibility is set and hidden buttons are
// reset, and clickability comes last, on buttons that are already shown.
void GameFooterSkeleton::Apply(const FooterDecision& d) {
    // Decide has already run with the old value, so clearing the request affects the next state's
    // decision and not this one.
    if (d.clearPauseRequested) _gamePauseRequested = false;
    if (d.microphoneOff && _microphoneButton) _microphoneButton->set_isOn(false);
    // All five buttons are prepared, including those this decision hides; SetActiveButtons resets
    // the hidden ones afterwards.
    if (d.preparedPlayerId) {
        const auto id = *d.preparedPlayerId;
        if (_challengeButton) _challengeButton->Init(id);
        if (_coverButton) _coverButton->Init(id);
        if (_targetButton) _targetButton->Init(id);
        if (_voteButton) _voteButton->Init(id);
        if (_defenseVoteButton) _defenseVoteButton->Init(id);
    }
    ApplyOwn(d);
    if (d.flags.footerText && _footerText) _footerText->SetText(d.footerText);
    SetActiveButtons(d.flags);
    // A shown vote button may still be greyed. With subject 7 and viewer 3 not listed as a voter,
    // Vote gives vote = true and voteClickable = false, so the button appears but takes no click.
    // For viewer 7 the flag is false and this line is skipped.
    if (d.flags.vote && _voteButton) _voteButton->set_clickable(d.voteClickable);
    if (d.flags.defenseVote && _defenseVoteButton) _defenseVoteButton->set_clickable(d.voteClickable);
}

// The scheduled clear is stopped first; otherwise it would fire later, hide whatever is shown by
// then and call NightCleared a second time.
void GameFooterSkeleton::EndNightPrompt() {
    StopNightClear();
    SetActiveButtons({});
    NightCleared();
}

// Sets no end of its own: without a following ScheduleNightClear the text stays until another
// state, reset or EndNightPrompt.
void GameFooterSkeleton::BeginNightPrompt() {
    StopNightClear();
    ShowFooterTextOnly();
}

// Overwrites _nightClear without stopping a job it may hold, so StopNightClear must have run
// before, as BeginState and BeginNightPrompt both see to.
void GameFooterSkeleton::ScheduleNightClear(double remainingSeconds) {
    _nightClear = Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
        *this,
        [this] {
            SetActiveButtons({});
            // The protections left mean nothing once the action's time is over.
            NightCleared();
        },
        remainingSeconds);
}

// ResetOwn comes before the buttons are hidden, so the mode still finds the old flags in flags()
// while it cleans up.
void GameFooterSkeleton::ResetFooter() {
    StopNightClear();
    ResetOwn();
    _gamePauseRequested = false;
    SetActiveButtons({});
    // SetActiveButtons does not reset the show-roles switch when it hides it, so the switch keeps
    // its position between states and is reset only here.
    if (_showingRolesButton) _showingRolesButton->ResetValues();
}

// The flags replace the earlier ones as a whole: a widget whose flag is not set is hidden, even if
// the last state showed it. Storing them first lets the mode's overrides read the new set through
// flags().
void GameFooterSkeleton::SetActiveButtons(const FooterFlags& f) {
    _flags = f;
    auto show = [](auto* widget, bool on) {
        if (widget) widget->SetActive(on);
    };
    show(_challengeButton, f.challenge);
    show(_coverButton, f.cover);
    show(_targetButton, f.target);
    show(_likeButton, f.like);
    show(_dislikeButton, f.dislike);
    show(_stickerButton, f.sticker);
    // The count of stickers is the opener's badge: it stands and goes with it (another button takes
    // the opener's place, under the badge).
    if (_stickerCounter) _stickerCounter->gameObject().SetActive(f.sticker);
    show(_voteButton, f.vote);
    show(_defenseVoteButton, f.defenseVote);
    show(_statusQueryRequestVoteButton, f.statusQueryVote);
    show(_nextButton, f.next);
    show(_footerText, f.footerText);
    show(_resumeTheGameButton, f.continueGame);
    show(_requestToPauseTheGameButton, f.stopGame);
    show(_showingRolesButton, f.showingRoles);
    show(_microphoneButton, f.microphone);

    // Only hidden buttons are reset. If two states in a row both set cover, the toggle keeps its
    // selection; one state without it clears the selection.
    auto resetHidden = [](auto* widget, bool on) {
        if (widget && !on) widget->ResetValues();
    };
    resetHidden(_challengeButton, f.challenge);
    resetHidden(_coverButton, f.cover);
    resetHidden(_targetButton, f.target);
    resetHidden(_likeButton, f.like);
    resetHidden(_dislikeButton, f.dislike);
    resetHidden(_stickerButton, f.sticker);
    resetHidden(_voteButton, f.vote);
    resetHidden(_defenseVoteButton, f.defenseVote);
    resetHidden(_statusQueryRequestVoteButton, f.statusQueryVote);
    SetActiveOwnButtons(f);
    // The callback is copied each time the switch is shown, so a handler that WireFooterToSeats
    // sets after Awake is picked up at the next showing.
    if (f.showingRoles && _showingRolesButton) _showingRolesButton->onClick = onClickShowingRole;
    // This button has no flag and is worked out anew on each call. SetData stores the model before
    // Apply, so the answer rests on the new state.
    if (_joinAsModeratorButton) _joinAsModeratorButton->gameObject().SetActive(CanJoinAsModerator());
}

// Accounts marked as moderators qualify as well as trusted ones, but only while they neither
// moderate nor play here. Before the first state there is no seat, and an unknown game type never
// equals Ranked, so both give false.
bool GameFooterSkeleton::CanJoinAsModerator() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account || !(account->isTrusted || account->isModerator)) return false;
    const auto seat = HeldSeat();
    if (!seat || seat->moderator || seat->player) return false;
    return HeldGameType() == Domain::Enums::GameType::Ranked;
}

// Each step starts in the callback of the one before. Those callbacks hold an engine reference and
// check it again, because the footer can be destroyed while any of them is pending.
void GameFooterSkeleton::Leave() {
    if (!_serviceRunner || !_gameService) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The service callback writes the response and onFinish reads it later, so both share this
    // holder. If no response was written, onFinish works with a default one.
    auto holder = std::make_shared<std::optional<Response>>();
    auto task = _serviceRunner->Run(_gameService->Leave([holder](const Response& r) { *holder = r; }), false,
                                    ServiceRunners::AsyncTaskPriority::High, "Leave");
    task->onFinish = [self = engine::MakeRef(*this), holder] {
        auto* footer = self.Get();
        if (!footer) return true;
        const auto response = holder->value_or(Response());
        if (response.isHandled) return true;
        if (!response.isSucceeded) {
            // A retry starts again from the top with a new holder and a new task; nothing after
            // the leave has run yet at this point.
            footer->_serviceRunner->PrompRetryOrQuit(response, [self] {
                if (auto* f = self.Get()) f->Leave();
            });
            return true;
        }
        if (footer->_debugger) footer->_debugger->Log("Leave");
        // This comes before the hub and the voice are stopped: a voice address arriving in between
        // could otherwise lead a listener to connect the voice again.
        if (footer->_mainHubService) footer->_mainHubService->RemoveVoiceConnectionNeededListeners();
        if (!footer->_hub) {
            footer->HomePageStep();
            return true;
        }
        footer->_hub->StopHub([self] {
            auto* f = self.Get();
            if (!f) return;
            // With no voice client running it goes on at once.
            if (!f->_voiceSessionService) {
                f->HomePageStep();
                return;
            }
            f->_voiceSessionService->Stop([self] {
                if (auto* g = self.Get()) g->HomePageStep();
            });
        });
        return true;
    };
}

// The wish to moderate is handed over before the page opens, so it is already there when the page
// starts. If the page is not registered or is of another type, the opening is still tried, just
// without the moderation.
void GameFooterSkeleton::HomePageStep() {
    if (!_navigationService) return;
    // The home page joins this game as a moderator once it opens.
    try {
        if (auto* home = dynamic_cast<HomePage::HomePage*>(&_navigationService->Get(Services::Enums::PageType::HomePage)))
            PendModeration(*home);
    } catch (const std::out_of_range&) {
        LogError("No home page to join the game as a moderator");
    }
    _navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage);
}

}  // namespace Mafia::Presentation::Main::Game::Table
