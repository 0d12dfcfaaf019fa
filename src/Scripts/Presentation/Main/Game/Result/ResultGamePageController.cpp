/*
 * Carries out the actions of a result page that do not depend on the game mode: leaving,
 * refreshing account data, voice and dialogs. SetEventVoice subscribes to the voice chat and the
 * main hub and passes their events to the page's callbacks; the page can then hand entries back to
 * ApplyVoiceData, which mutes or unmutes the matching player. SetNullEventVoice ends that flow.
 * Most services are checked before use, and a call whose service is absent does nothing.
 */
#include "Scripts/Presentation/Main/Game/Result/ResultGamePageController.hpp"

#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableLeave.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

namespace Mafia::Presentation::Main::Game::Result {

// The exit steps are built from the members, since the parameters have been moved from by then.
// This relies on _exit being declared in the class after those members. The game hub is not kept
// here; it goes straight to _exit.
ResultGamePageControllerBase::ResultGamePageControllerBase(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::Game::IGameService> gameService, std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Navigation::INavigationService> navigationService,
    std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
    std::shared_ptr<Services::HubService::IHubService> gameHubService,
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
    std::shared_ptr<Services::Startup::IStartupService> startupService,
    std::shared_ptr<Services::Account::IAccountService> accountService,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService)
    : _mainHubService(std::move(mainHubService)),
      _gameService(std::move(gameService)),
      _serviceRunner(std::move(serviceRunner)),
      _navigationService(std::move(navigationService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _voiceChatService(std::move(voiceChatService)),
      _startupService(std::move(startupService)),
      _accountService(std::move(accountService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _exit(_navigationService, _voiceSessionService, std::move(gameHubService), _startupService, _mainHubService) {}

ResultGamePageControllerBase::~ResultGamePageControllerBase() = default;

void ResultGamePageControllerBase::Leave(std::function<void()> continuation) {
    Table::LeaveGame(_serviceRunner, _gameService, std::move(continuation));
}

void ResultGamePageControllerBase::GetGameData() { Table::RefreshGameData(_serviceRunner, _startupService); }

void ResultGamePageControllerBase::ActiveVoice() {
    // myUser() is the local player, so this and DectiveVoice change only one's own microphone.
    if (_voiceChatService) _voiceChatService->UnMute(_voiceChatService->myUser());
}

void ResultGamePageControllerBase::DectiveVoice() {
    if (_voiceChatService) _voiceChatService->Mute(_voiceChatService->myUser());
}

void ResultGamePageControllerBase::UnMuteAll() {
    if (!_voiceChatService) return;
    _voiceChatService->UnMuteAll();
    // Has to follow UnMuteAll, which would otherwise undo this mute and open the local microphone.
    _voiceChatService->Mute(_voiceChatService->myUser());
}

void ResultGamePageControllerBase::SetEventVoice() {
    // Drops earlier subscriptions first, so calling this twice does not deliver events twice. It
    // also runs the exit step that SetNullEventVoice ends with.
    SetNullEventVoice();
    if (auto* comms = _voiceChatService ? _voiceChatService->comms() : nullptr) {
        // The callback is tested when the event arrives, so the page may set or clear it after
        // subscribing. The lambdas capture this, and the subscriptions are members, so they end
        // with the controller.
        _startedSpeaking = comms->playerStartedSpeaking.SubscribeScoped([this](const VoicePlayer& player) {
            if (onPlayerStartedSpeaking) onPlayerStartedSpeaking(player);
        });
        _stoppedSpeaking = comms->playerStoppedSpeaking.SubscribeScoped([this](const VoicePlayer& player) {
            if (onPlayerStoppedSpeaking) onPlayerStoppedSpeaking(player);
        });
    }
    if (_mainHubService)
        _voiceDataReceived = _mainHubService->usersVoiceDataReceived.SubscribeScoped([this](const VoiceData& data) {
            if (onUsersVoiceDataReceived) onUsersVoiceDataReceived(data);
        });
}

void ResultGamePageControllerBase::SetNullEventVoice() {
    _startedSpeaking.Reset();
    _stoppedSpeaking.Reset();
    _voiceDataReceived.Reset();
    _exit.NullVoiceConnectionNeeded();
}

// Entries without a voice id, or whose player the voice chat does not find, are skipped. An open
// entry for the local user still ends in Mute, as does a closed entry for anyone.
void ResultGamePageControllerBase::ApplyVoiceData(const Services::HubService::Models::UserVoiceDataSignalrModel& entry) {
    if (!_voiceChatService || entry.voiceId.empty()) return;
    auto player = _voiceChatService->GetPlayer(entry.voiceId);
    if (!player) return;
    // Only the microphone unmutes the local player.
    if (entry.isOpen && entry.userId != MyUserId() && !player->isLocal())
        _voiceChatService->UnMute(player);
    else
        _voiceChatService->Mute(player);
}

std::optional<std::int64_t> ResultGamePageControllerBase::UserOfVoice(const VoicePlayer& player) const {
    if (!player || !_mainHubService) return std::nullopt;
    // Matches the player's name against the voice ids and takes the first hit, the reverse of the
    // lookup in ApplyVoiceData.
    for (const auto& entry : _mainHubService->usersVoiceData)
        if (entry.voiceId == player->name()) return entry.userId;
    return std::nullopt;
}

void ResultGamePageControllerBase::ShowReportDialogBox(const std::string& displayName, std::int64_t id) {
    if (_dialogBoxService) Dialogs::ReportDialogBox::Open(*_dialogBoxService, displayName, id, Dialogs::ReportDialogBox::kGameReasons);
}

void ResultGamePageControllerBase::SetCanSpeak(std::int64_t id, std::optional<bool> canSpeak) {
    if (!AmIModerator() || !_mainHubService) return;
    // An absent flag asks to close, as nothing says the player may speak.
    _mainHubService->SetVoiceStatus(id, canSpeak.has_value() && !*canSpeak);
}

// Returns 0 while no account data is held, so ApplyVoiceData also asks the player itself whether
// it is local.
std::int64_t ResultGamePageControllerBase::MyUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account ? account->userId : 0;
}

}  // namespace Mafia::Presentation::Main::Game::Result
