/*
 * Carries out a CentrePhase on the table's widgets, result boxes and sound. For each state SetData
 * in the header calls BeginState, which clears what the last state left, then Draw, which applies
 * the phase the mode decided. Between states, hub events can change the counters, and a mode can
 * open boxes that go into the same list the phases close. Widgets and services are tested before
 * each use, so a part that is not bound is skipped.
 */
#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/RichText.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game::Table {

namespace {
constexpr const char* kOk = "باشه";
}  // namespace

void CentreTableSkeleton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_lights", _lights);
    binder.Bind("_nightBackground", _nightBackground);
    binder.Bind("_moderatorWindows", _moderatorWindows);
    binder.Bind("_moderatorText", _moderatorText);
    binder.Bind("_requestStatus", _requestStatus);
    binder.Bind("_pauseTimer", _pauseTimer);
    binder.Bind("_viewerCount", _viewerCount);
    binder.Bind("_trustedViewerCount", _trustedViewerCount);
}

void CentreTableSkeleton::InjectDependencies(engine::DiContainer& container) {
    _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _startupService = container.TryResolve<Services::Startup::IStartupService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void CentreTableSkeleton::Play(const std::string& clip) {
    // A set callback replaces the shared player entirely; with neither, the clip is dropped.
    if (play) {
        play(clip);
        return;
    }
    if (auto* player = Audios::AudioPlayer::instance()) player->Play(clip);
}

void CentreTableSkeleton::PauseMusic() {
    if (pauseMusic) {
        pauseMusic();
        return;
    }
    if (auto* player = Audios::AudioPlayer::instance()) player->Pause();
}

void CentreTableSkeleton::Lights(CentrePhase::Lights lights) {
    // Kept must return before both calls below, since either of them would overwrite what the
    // previous state drew.
    if (lights == CentrePhase::Lights::Kept) return;
    if (_lights) _lights->SetActive(lights != CentrePhase::Lights::Off);
    // Written for On and Off as well, so the first day state after a night takes the picture away.
    if (_nightBackground) _nightBackground->SetActive(lights == CentrePhase::Lights::OnAtNight);
}

void CentreTableSkeleton::ShowBox(const CentreResultBox& box) {
    if (!_messageBoxService) return;
    auto& shown = _messageBoxService->Simple(CloseColourTags(box.text), box.caption, kOk, nullptr, false);
    // Dead references are dropped before each addition, so boxes closed by the user do not pile
    // up. The order of the rest is kept, which messageBox relies on.
    std::erase_if(_messageBoxes, [](const auto& ref) { return !ref.IsAlive(); });
    _messageBoxes.push_back(engine::MakeRef(shown));
}

Dialogs::MessageBox* CentreTableSkeleton::messageBox() const {
    // New boxes are appended, so walking backwards meets the newest first; references whose box is
    // gone are passed over.
    for (auto it = _messageBoxes.rbegin(); it != _messageBoxes.rend(); ++it)
        if (auto* box = it->Get()) return box;
    return nullptr;
}

std::size_t CentreTableSkeleton::rememberedBoxCount() const {
    return static_cast<std::size_t>(
        std::count_if(_messageBoxes.begin(), _messageBoxes.end(), [](const auto& ref) { return ref.IsAlive(); }));
}

void CentreTableSkeleton::ShowResultBox(const CentreResultBox& box) { ShowBox(box); }

void CentreTableSkeleton::LogError(const std::string& text) const {
    if (_debugger)
        _debugger->LogError(text);
    else
        engine().log().Error(text);
}

void CentreTableSkeleton::AddCommonReactions(Services::HubService::IGameHubService& hub,
                                             std::vector<engine::ScopedSubscription>& into) {
    // Both handlers capture this table, so the subscriptions in the caller's list must be released
    // before the table is destroyed.
    into.push_back(hub.statusQueryRequested.SubscribeScoped([this](std::int64_t) {
        // The widget holds the running total: a phase drawn with voteCount 2 shows 3 after one
        // request, until the next drawn counter overwrites it.
        if (_requestStatus) _requestStatus->set_voteCount(_requestStatus->voteCount() + 1);
    }));
    into.push_back(hub.viewerCountChanged.SubscribeScoped([this](std::int32_t count) {
        if (_viewerCount) _viewerCount->set_intValue(count);
    }));
}

void CentreTableSkeleton::HideBox() {
    // The list is emptied before any box is hidden, so code that Hide sets off can change
    // _messageBoxes without upsetting the loop.
    auto boxes = std::move(_messageBoxes);
    _messageBoxes.clear();
    for (auto& ref : boxes)
        if (auto* box = ref.Get(); box && !box->isHiding()) box->Hide();
}

void CentreTableSkeleton::BeginState(int viewerCount, int trustedViewerCount) {
    // Only the countdown image goes here; whether the counter itself stays visible is left to the
    // phase.
    if (_requestStatus && _requestStatus->timer()) _requestStatus->timer()->DeactiveTimerImage();
    if (_pauseTimer) {
        _pauseTimer->StopTimer();
        _pauseTimer->SetActive(false);
    }
    if (_viewerCount) _viewerCount->set_intValue(viewerCount);
    const auto game = _startupService ? _startupService->data() : nullptr;
    const auto account = game ? game->accountDetails : nullptr;
    // Other accounts get 0 rather than the old number: with 5 trusted viewers a moderator account
    // sees 5 and an ordinary one 0. Missing start-up data counts as ordinary.
    if (_trustedViewerCount)
        _trustedViewerCount->set_intValue(account && (account->isModerator || account->isTrusted) ? trustedViewerCount : 0);
}

void CentreTableSkeleton::LogUnknownPhase(const char* text) {
    if (_debugger) _debugger->LogError(text);
}

void CentreTableSkeleton::Draw(const CentrePhase& phase, double remainingSeconds, double totalSeconds) {
    if (phase.moderatorWindows && _moderatorWindows) _moderatorWindows->SetActive(*phase.moderatorWindows);
    // Old boxes go before the new one opens; the other way round, a phase with both would close
    // its own box.
    if (phase.hideBox) HideBox();
    if (phase.box) ShowBox(*phase.box);
    if (phase.hideStatusCounter && _requestStatus) _requestStatus->SetActive(false);
    if (phase.statusCounter && _requestStatus) {
        _requestStatus->SetActive(true);
        // The reset comes before the two numbers, so it cannot wipe them.
        _requestStatus->ResetValues();
        _requestStatus->set_alivePlayerCount(phase.statusCounter->alivePlayerCount);
        _requestStatus->set_voteCount(phase.statusCounter->voteCount);
        if (_requestStatus->timer()) _requestStatus->timer()->StartTimer(remainingSeconds, totalSeconds);
    }
    if (phase.pauseCountdown && _pauseTimer) {
        _pauseTimer->SetActive(true);
        _pauseTimer->StartTimer(remainingSeconds, totalSeconds);
    }
    Lights(phase.lights);
    if (phase.lightsTurnOnAnimation && _lights) _lights->SetTurnOnAnimation(true);
    // Done before SetData calls onGameFinished, which therefore runs after the mode is cleared.
    if (phase.gameFinished)
        if (auto game = _startupService ? _startupService->data() : nullptr) game->currentGameSetupType.reset();
    // Pausing comes before the cues, otherwise it would also stop the clips this phase starts.
    if (phase.pauseMusic) PauseMusic();
    for (const auto& clip : phase.cues) Play(clip);
}

void CentreTableSkeleton::ResetNightLog() {
    // Until this first runs the log has no lines, and WriteNightLog ignores every write.
    _nightLog.assign(kNightLogLines, std::string());
    if (_moderatorText) _moderatorText->set_persianText("");
}

void CentreTableSkeleton::WriteNightLog(std::size_t line, std::string text) {
    if (line >= _nightLog.size()) return;
    _nightLog[line] = std::move(text);
    std::string shown;
    for (const auto& written : _nightLog)
        if (!written.empty()) shown += written + "\n";
    if (_moderatorText) _moderatorText->set_persianText(shown);
}

void CentreTableSkeleton::ResetTable() {
    if (_requestStatus) {
        _requestStatus->ResetValues();
        _requestStatus->SetActive(false);
    }
    // Remembered boxes, the night log and the pause countdown are not touched by this reset.
    if (_lights) _lights->SetActive(false);
    if (_moderatorWindows) _moderatorWindows->SetActive(false);
}

}  // namespace Mafia::Presentation::Main::Game::Table
