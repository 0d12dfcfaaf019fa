#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"

#include <random>

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

namespace {
using T = Services::HubService::Models::RolePlayingGameEventType;
constexpr const char* kOk = "باشه";
}  // namespace

void RolePlayingTable::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_lights", _lights);
    binder.Bind("_nightBackground", _nightBackground);
    binder.Bind("_moderatorWindows", _moderatorWindows);
    binder.Bind("_moderatorText", _moderatorText);
    binder.Bind("_requestStatus", _requestStatus);
    binder.Bind("_pauseTimer", _pauseTimer);
    binder.Bind("_viewerCount", _viewerCount);
    binder.Bind("_trustedViewerCount", _trustedViewerCount);
}

void RolePlayingTable::InjectDependencies(engine::DiContainer& container) {
    _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _startupService = container.TryResolve<Services::Startup::IStartupService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void RolePlayingTable::Play(const std::string& clip) {
    if (play) {
        play(clip);
        return;
    }
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
}

void RolePlayingTable::LightsOff() {
    if (_lights) _lights->SetActive(false);
    if (_nightBackground) _nightBackground->SetActive(false);
}

void RolePlayingTable::LightsOn(bool background) {
    if (_lights) _lights->SetActive(true);
    if (_nightBackground) _nightBackground->SetActive(background);
}

void RolePlayingTable::ShowBox(const RolePlayingResultBox& box) {
    if (!_messageBoxService) return;
    auto& shown = _messageBoxService->Simple(box.text, box.caption, kOk, nullptr, false);
    _messageBox = engine::MakeRef(shown);
}

void RolePlayingTable::HideBox() {
    if (auto* box = _messageBox.Get()) box->Hide();
    _messageBox = {};
}

void RolePlayingTable::SetData(const std::shared_ptr<Model>& model) {
    if (!model) return;
    // Every state: the status countdown emptied, the pause countdown stopped and hidden.
    if (_requestStatus && _requestStatus->timer()) _requestStatus->timer()->DeactiveTimerImage();
    if (_pauseTimer) {
        _pauseTimer->StopTimer();
        _pauseTimer->SetActive(false);
    }
    _model = model;
    if (_viewerCount) _viewerCount->set_intValue(model->viewerCount);
    const auto game = _startupService ? _startupService->data() : nullptr;
    const auto account = game ? game->accountDetails : nullptr;
    if (_trustedViewerCount)
        _trustedViewerCount->set_intValue(account && (account->isModerator || account->isTrusted) ? model->trustedViewerCount : 0);

    std::mt19937 fallback{std::random_device{}()};
    const RolePlayingTableTexts::Random choose =
        random ? random : RolePlayingTableTexts::Random([&fallback](int bound) {
            return std::uniform_int_distribution<int>(0, bound - 1)(fallback);
        });
    const auto cues = RolePlayingTableTexts::Cues(*model, choose);
    if (!cues) {
        if (_debugger) _debugger->LogError(RolePlayingTableTexts::kInvalidEventType);
        return;
    }
    const auto& e = *model->events;
    switch (e.type) {
    case T::IntroductionNightStarted:
    case T::NightStarted:
        if (_moderatorWindows) _moderatorWindows->SetActive(model->moderator.has_value());
        LightsOn(true);
        if (_lights) _lights->SetTurnOnAnimation(true);
        break;
    case T::IntroductionNightFinished:
        if (_moderatorWindows) _moderatorWindows->SetActive(false);
        LightsOn(false);
        if (pauseMusic) pauseMusic();
        else if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
        break;
    case T::NightFinished:
        LightsOn(true);
        if (pauseMusic) pauseMusic();
        else if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
        break;
    case T::StatusQueryRequestStarted:
        LightsOff();
        if (_requestStatus) {
            _requestStatus->SetActive(true);
            _requestStatus->ResetValues();
            if (e.statusQueryRequestStartedEvent) {
                _requestStatus->set_alivePlayerCount(e.statusQueryRequestStartedEvent->voteNeededCount);
                _requestStatus->set_voteCount(static_cast<int>(e.statusQueryRequestStartedEvent->playerIds.size()));
            }
            if (_requestStatus->timer()) _requestStatus->timer()->StartTimer(e.remainingSeconds, e.totalSeconds);
        }
        break;
    case T::StatusQueryRequestFinished:
        LightsOff();
        if (_requestStatus) _requestStatus->SetActive(false);
        break;
    case T::StatusQueryResultStarted:
        ShowBox(RolePlayingTableTexts::StatusQueryResult(*model));
        LightsOff();
        break;
    case T::StatusQueryResultFinished:
    case T::NightResultFinished:
    case T::PlayerExitResultFinished:
    case T::ShootTurnFinished:
        HideBox();
        LightsOff();
        break;
    case T::NightResultStarted:
        if (_moderatorWindows) _moderatorWindows->SetActive(false);
        ShowBox(RolePlayingTableTexts::LastNightResult(*model));
        LightsOff();
        break;
    case T::PlayerExitResultStarted:
        ShowBox(RolePlayingTableTexts::PlayerExitResult(*model));
        LightsOff();
        break;
    case T::GameFinished:
        HideBox();
        if (_requestStatus) _requestStatus->SetActive(false);
        if (_lights) _lights->SetActive(false);
        if (game) game->currentGameSetupType.reset();
        if (_nightBackground) _nightBackground->SetActive(false);
        break;
    case T::GamePauseStarted:
        if (_pauseTimer) {
            _pauseTimer->SetActive(true);
            _pauseTimer->StartTimer(e.remainingSeconds, e.totalSeconds);
        }
        LightsOff();
        break;
    case T::GovernorDecisionFinished:
        ShowBox(RolePlayingTableTexts::GovernorDecision(e.governorDecisionFinishedEvent &&
                                                        e.governorDecisionFinishedEvent->canceledTheVote));
        LightsOff();
        break;
    case T::InterrogatorDecisionFinished:
        ShowBox(RolePlayingTableTexts::InterrogatorDecision(e.interrogatorDecisionFinishedEvent &&
                                                            e.interrogatorDecisionFinishedEvent->accepted));
        LightsOff();
        break;
    default:
        LightsOff();
        break;
    }
    for (const auto& clip : *cues) Play(clip);
}

void RolePlayingTable::ResetValues() {
    if (_requestStatus) {
        _requestStatus->ResetValues();
        _requestStatus->SetActive(false);
    }
    if (_lights) _lights->SetActive(false);
    if (_moderatorWindows) _moderatorWindows->SetActive(false);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
