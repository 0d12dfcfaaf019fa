#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/GovernorButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooterRules.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

using Services::HubService::Models::RolePlayingGameEventType;

void RolePlayingFooter::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_challengeButton", _challengeButton);
    binder.Bind("_defenseVoteButton", _defenseVoteButton);
    binder.Bind("_dislikeButton", _dislikeButton);
    binder.Bind("_likeButton", _likeButton);
    binder.Bind("_nextButton", _nextButton);
    binder.Bind("_governorButton", _governorButton);
    binder.Bind("_nightRolePlayingFooter", _nightRolePlayingFooter);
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
    binder.BindOptional("_stickerBallonBox", _stickerBallonBox);
    binder.Bind("_stickerCounter", _stickerCounter);
    binder.Bind("_joinAsModeratorButton", _joinAsModeratorButton);
    binder.Bind("_firstPlayerInVotingButton", _firstPlayerInVotingButton);
    binder.Bind("_secondPlayerInVotingButton", _secondPlayerInVotingButton);
    binder.Bind("_acceptToInterrogatedButton", _acceptToInterrogatedButton);
    binder.Bind("_rejectToInterrogatedgButton", _rejectToInterrogatedgButton);
}

void RolePlayingFooter::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _gameService = container.TryResolve<Services::Game::IGameService>();
    _navigationService = container.TryResolve<Services::Navigation::INavigationService>();
    _voiceSessionService = container.TryResolve<Services::Network::IVoiceSessionService>();
    _mainHubService = container.TryResolve<Services::HubService::IMainHubService>();
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void RolePlayingFooter::Awake() {
    RegisterOnClickButtons();
    SubscribeHub();
    if (_accountService)
        if (auto account = _accountService->data())
            _stickerCount = account->onStickerCountChanged.SubscribeScoped([this](std::int32_t, std::int32_t) { ShowStickerCount(); });
}

void RolePlayingFooter::OnDestroy() {
    _hubEvents.clear();
    _stickerCount.Reset();
}

std::int64_t RolePlayingFooter::MyUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account ? account->userId : 0;
}

void RolePlayingFooter::ShowStickerCount() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (_stickerCounter && account) _stickerCounter->set_intValue(account->stickerCount());
}

void RolePlayingFooter::RegisterOnClickButtons() {
    auto hub = [this] { return _gameHubService.get(); };
    if (_likeButton)
        _likeButton->onClick = [this, hub] {
            if (auto* h = hub()) h->Like();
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
    if (_governorButton)
        _governorButton->onClick = [hub] {
            if (auto* h = hub()) h->CancelTheVote();
        };
    for (auto* voting : {_firstPlayerInVotingButton, _secondPlayerInVotingButton})
        if (voting)
            voting->onClick = [hub](std::int64_t id) {
                if (auto* h = hub()) h->VoteForInterrogatedPlayerToGoOut(id);
            };
    if (_acceptToInterrogatedButton)
        _acceptToInterrogatedButton->onClick = [hub] {
            if (auto* h = hub()) h->AcceptDoingInterrogateVoting();
        };
    if (_rejectToInterrogatedgButton)
        _rejectToInterrogatedgButton->onClick = [hub] {
            if (auto* h = hub()) h->RejectDoingInterrogateVoting();
        };
    if (_joinAsModeratorButton) _joinAsModeratorClicked = _joinAsModeratorButton->onClick.SubscribeScoped([this] { Leave(); });
}

void RolePlayingFooter::SubscribeHub() {
    _hubEvents.clear();
    if (!_gameHubService) return;
    auto& h = *_gameHubService;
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
    _hubEvents.push_back(h.votedForInterrogatedPlayerToGoOut.SubscribeScoped([this](std::int64_t id) {
        if (_firstPlayerInVotingButton) _firstPlayerInVotingButton->ReceiveVote(id);
        if (_secondPlayerInVotingButton) _secondPlayerInVotingButton->ReceiveVote(id);
    }));
    _hubEvents.push_back(h.gamePauseRequested.SubscribeScoped([this](std::int64_t) {
        _gamePauseRequested = true;
        if (_requestToPauseTheGameButton) _requestToPauseTheGameButton->SetActive(false);
        _flags.stopGame = false;
    }));
    _hubEvents.push_back(h.mafiaCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel&) { TeamIntroduced(kMafiaTeam); }));
    _hubEvents.push_back(h.serialKillerCommunicationStarted.SubscribeScoped(
        [this](const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel&) {
            TeamIntroduced(kKillerTeam);
        }));
    _hubEvents.push_back(h.stickerReceived.SubscribeScoped([this](std::int64_t userId, std::int32_t) {
        if (userId != MyUserId()) return;
        if (auto account = _accountService ? _accountService->data() : nullptr)
            account->set_stickerCount(account->stickerCount() - 1);
    }));
}

void RolePlayingFooter::TeamIntroduced(const char* text) {
    if (!_model || !_model->events || _model->events->type != RolePlayingGameEventType::IntroductionNightStarted) return;
    Game::Table::FooterFlags flags;
    flags.footerText = true;
    if (_footerText) _footerText->SetText(text);
    SetActiveButtons(flags);
}

void RolePlayingFooter::StopNightClear() {
    if (!_nightClear.empty() && !_nightClear.IsDone()) StopJob(_nightClear);
    _nightClear = {};
}

void RolePlayingFooter::SetData(const std::shared_ptr<Model>& model) {
    if (!model) return;
    // A night clear scheduled for an earlier state never hides this one's buttons.
    StopNightClear();
    _model = model;
    ShowStickerCount();
    NightPhase(model->events ? std::optional(model->events->type) : std::nullopt);
    const auto decision = RolePlayingFooterRules::Decide(*model, MyUserId(), _gamePauseRequested);
    if (!decision) {
        if (_debugger) _debugger->LogError(RolePlayingFooterRules::kInvalidEventType);
        return;
    }
    Apply(*decision);
}

void RolePlayingFooter::NightPhase(std::optional<RolePlayingGameEventType> type) {
    if (!_nightRolePlayingFooter || !type) return;
    if (*type == RolePlayingGameEventType::IntroductionNightStarted || *type == RolePlayingGameEventType::NightStarted)
        _nightRolePlayingFooter->ResetValues();
    if (*type == RolePlayingGameEventType::NightFinished) _nightRolePlayingFooter->DeactiveConvertAndTradeIcon();
}

void RolePlayingFooter::Apply(const Game::Table::FooterDecision& d) {
    if (d.clearPauseRequested) _gamePauseRequested = false;
    if (d.microphoneOff && _microphoneButton) _microphoneButton->set_isOn(false);
    if (d.preparedPlayerId) {
        const auto id = *d.preparedPlayerId;
        if (_challengeButton) _challengeButton->Init(id);
        if (_coverButton) _coverButton->Init(id);
        if (_targetButton) _targetButton->Init(id);
        if (_voteButton) _voteButton->Init(id);
        if (_defenseVoteButton) _defenseVoteButton->Init(id);
    }
    if (d.governorCanVote && _governorButton) _governorButton->SetCanVote(*d.governorCanVote);
    if (d.firstVotingPlayer && _firstPlayerInVotingButton)
        _firstPlayerInVotingButton->Init(d.firstVotingPlayer->id, d.firstVotingPlayer->number);
    if (d.secondVotingPlayer && _secondPlayerInVotingButton)
        _secondPlayerInVotingButton->Init(d.secondVotingPlayer->id, d.secondVotingPlayer->number);
    if (d.flags.footerText && _footerText) _footerText->SetText(d.footerText);
    SetActiveButtons(d.flags);
    if (d.flags.vote && _voteButton) _voteButton->set_clickable(d.voteClickable);
    if (d.flags.defenseVote && _defenseVoteButton) _defenseVoteButton->set_clickable(d.voteClickable);
}

void RolePlayingFooter::EndNightPrompt() {
    StopNightClear();
    SetActiveButtons({});
    if (_nightRolePlayingFooter) _nightRolePlayingFooter->ResetValues();
}

void RolePlayingFooter::SetNightData(const NightModel& model) {
    if (!_model || !_model->player) return;  // night actions are for seated players only
    StopNightClear();
    Game::Table::FooterFlags flags;
    flags.footerText = true;
    SetActiveButtons(flags);
    if (_nightRolePlayingFooter) {
        const bool dead = _model->players.end() != std::find_if(_model->players.begin(), _model->players.end(),
                                                                [me = MyUserId()](const auto& row) {
                                                                    return row.id == me && row.isDead;
                                                                });
        _nightRolePlayingFooter->SetData(_footerText, model, _model->player->role, dead);
    }
    _nightClear = Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
        *this,
        [this] {
            SetActiveButtons({});
            // The protections left mean nothing once the action's time is over.
            if (_nightRolePlayingFooter) _nightRolePlayingFooter->ResetValues();
        },
        model.remainingSeconds);
}

void RolePlayingFooter::ResetValues() {
    StopNightClear();
    if (_nightRolePlayingFooter) {
        _nightRolePlayingFooter->ResetValues();
        _nightRolePlayingFooter->DeactiveConvertAndTradeIcon();
    }
    _gamePauseRequested = false;
    SetActiveButtons({});
    if (_showingRolesButton) _showingRolesButton->ResetValues();
}

void RolePlayingFooter::SetActiveButtons(const Game::Table::FooterFlags& f) {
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
    show(_voteButton, f.vote);
    show(_defenseVoteButton, f.defenseVote);
    show(_statusQueryRequestVoteButton, f.statusQueryVote);
    show(_nextButton, f.next);
    show(_footerText, f.footerText);
    show(_resumeTheGameButton, f.continueGame);
    show(_requestToPauseTheGameButton, f.stopGame);
    show(_showingRolesButton, f.showingRoles);
    show(_microphoneButton, f.microphone);
    show(_governorButton, f.governor);
    show(_firstPlayerInVotingButton, f.firstPlayerInVoting);
    show(_secondPlayerInVotingButton, f.secondPlayerInVoting);
    show(_acceptToInterrogatedButton, f.acceptToInterrogated);
    show(_rejectToInterrogatedgButton, f.rejectToInterrogated);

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
    resetHidden(_firstPlayerInVotingButton, f.firstPlayerInVoting);
    resetHidden(_secondPlayerInVotingButton, f.secondPlayerInVoting);
    if (f.showingRoles && _showingRolesButton) _showingRolesButton->onClick = onClickShowingRole;
    if (_joinAsModeratorButton) _joinAsModeratorButton->gameObject().SetActive(CanJoinAsModerator());
}

bool RolePlayingFooter::CanJoinAsModerator() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account || !(account->isTrusted || account->isModerator)) return false;
    if (!_model || _model->moderator || _model->player) return false;
    const auto held = _gameService ? _gameService->rolePlayingData() : nullptr;
    return held && held->gameType == Domain::Enums::GameType::Ranked;
}

void RolePlayingFooter::Leave() {
    if (!_serviceRunner || !_gameService) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    auto holder = std::make_shared<std::optional<Response>>();
    auto task = _serviceRunner->Run(_gameService->Leave([holder](const Response& r) { *holder = r; }), false,
                                    ServiceRunners::AsyncTaskPriority::High, "Leave");
    task->onFinish = [self = engine::MakeRef(*this), holder] {
        auto* footer = self.Get();
        if (!footer) return true;
        const auto response = holder->value_or(Response());
        if (response.isHandled) return true;
        if (!response.isSucceeded) {
            footer->_serviceRunner->PrompRetryOrQuit(response, [self] {
                if (auto* f = self.Get()) f->Leave();
            });
            return true;
        }
        if (footer->_debugger) footer->_debugger->Log("Leave");
        if (footer->_mainHubService) footer->_mainHubService->RemoveVoiceConnectionNeededListeners();
        if (!footer->_gameHubService) {
            footer->HomePageStep();
            return true;
        }
        footer->_gameHubService->StopHub([self] {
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

void RolePlayingFooter::HomePageStep() {
    if (!_navigationService) return;
    // The home page joins this game as a moderator once it opens.
    try {
        if (auto* home = dynamic_cast<HomePage::HomePage*>(&_navigationService->Get(Services::Enums::PageType::HomePage)))
            home->set_rolePlayingGameModelService(_model);
    } catch (const std::out_of_range&) {
        if (_debugger) _debugger->LogError("No home page to join the game as a moderator");
    }
    _navigationService->OpenAsPrimary(Services::Enums::PageType::HomePage);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
