/*
 * Stands between the result page and the services: it fetches the finished game's history, leaves
 * the game, switches voices and opens the row dialogs. Voice and speaking events reach the page
 * through callbacks that it sets, which SetEventVoice connects and SetNullEventVoice cuts off. The
 * voice, dialog, game and account services are tested before use in the voice switches, dialogs
 * and identity queries, which then do nothing or give a neutral answer; the main hub is used
 * untested.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePageController.hpp"

#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableLeave.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

// The exit helper is built from the members, since the parameters are already moved from. Members
// are initialised in the order of their declaration, so those five services must be declared
// before _exit.
RolePlayingResultGamePageController::RolePlayingResultGamePageController(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::Game::IGameService> gameService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Navigation::INavigationService> navigationService,
    std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService,
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
    std::shared_ptr<Services::Startup::IStartupService> startupService,
    std::shared_ptr<Services::Account::IAccountService> accountService,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService)
    : _mainHubService(std::move(mainHubService)),
      _gameService(std::move(gameService)),
      _serviceRunner(std::move(serviceRunner)),
      _navigationService(std::move(navigationService)),
      _voiceSessionService(std::move(voiceSessionService)),
      _rolePlayingGameHubService(std::move(rolePlayingGameHubService)),
      _voiceChatService(std::move(voiceChatService)),
      _startupService(std::move(startupService)),
      _accountService(std::move(accountService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _exit(_navigationService, _voiceSessionService, _rolePlayingGameHubService, _startupService, _mainHubService) {}

RolePlayingResultGamePageController::~RolePlayingResultGamePageController() = default;

// Runs the request as a service step and hands the history to the continuation only when the
// response succeeded and has an output. Otherwise the user is asked whether to retry, and the
// continuation stays uncalled until an attempt succeeds.
void RolePlayingResultGamePageController::GetRolePlayingGameHistory(
    const std::string& id, std::function<void(const RolePlayingHistory&)> continuation) {
    using Response = Services::Infrastructure::ServiceResponse<RolePlayingHistory>;
    // The answer may arrive after the page is gone. The callbacks hold a weak pointer, so a late
    // answer is dropped; this needs the controller to be owned by a shared_ptr.
    std::weak_ptr<RolePlayingResultGamePageController> self = weak_from_this();
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "GetRolePlayingGameHistory", false,
        [&](auto keep) { return _gameService->GetRolePlayingGameHistory(id, std::move(keep)); },
        [self, id, continuation](const Response& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded && response.output) {
                if (continuation) continuation(*response.output);
                return;
            }
            // A success without a history counts as failed: the page shows nothing made up.
            controller->_serviceRunner->PrompRetryOrCancell(response, [self, id, continuation] {
                // A retry is the whole call again with the same id and continuation, so another
                // failure prompts again.
                if (auto c = self.lock()) c->GetRolePlayingGameHistory(id, continuation);
            });
        });
}

void RolePlayingResultGamePageController::Leave(std::function<void()> continuation) {
    Game::Table::LeaveGame(_serviceRunner, _gameService, std::move(continuation));
}

void RolePlayingResultGamePageController::GetGameData() { Game::Table::RefreshGameData(_serviceRunner, _startupService); }

void RolePlayingResultGamePageController::ActiveVoice() {
    if (_voiceChatService) _voiceChatService->UnMute(_voiceChatService->myUser());
}

void RolePlayingResultGamePageController::DectiveVoice() {
    if (_voiceChatService) _voiceChatService->Mute(_voiceChatService->myUser());
}

// Own voice is muted after the others are opened; in the reverse order the general unmute could
// open it again.
void RolePlayingResultGamePageController::UnMuteAll() {
    if (!_voiceChatService) return;
    _voiceChatService->UnMuteAll();
    _voiceChatService->Mute(_voiceChatService->myUser());
}

// Drops the old subscriptions first, so a repeated call does not deliver events twice. Without a
// voice service or its comms the speaking events are left out, but the hub's voice data is still
// followed.
void RolePlayingResultGamePageController::SetEventVoice() {
    SetNullEventVoice();
    if (auto* comms = _voiceChatService ? _voiceChatService->comms() : nullptr) {
        // The callback is looked up when the event fires, so the page may set or replace it after
        // subscribing. Capturing this is fine while the subscription is a member that ends with
        // the controller.
        _startedSpeaking = comms->playerStartedSpeaking.SubscribeScoped([this](const VoicePlayer& player) {
            if (onPlayerStartedSpeaking) onPlayerStartedSpeaking(player);
        });
        _stoppedSpeaking = comms->playerStoppedSpeaking.SubscribeScoped([this](const VoicePlayer& player) {
            if (onPlayerStoppedSpeaking) onPlayerStoppedSpeaking(player);
        });
    }
    _voiceDataReceived = _mainHubService->usersVoiceDataReceived.SubscribeScoped([this](const VoiceData& data) {
        if (onUsersVoiceDataReceived) onUsersVoiceDataReceived(data);
    });
}

// Can be called repeatedly, also with nothing subscribed: SetEventVoice relies on that and starts
// with it.
void RolePlayingResultGamePageController::SetNullEventVoice() {
    _startedSpeaking.Reset();
    _stoppedSpeaking.Reset();
    _voiceDataReceived.Reset();
    _exit.NullVoiceConnectionNeeded();
}

void RolePlayingResultGamePageController::ShowScoreDetailsDialogBox(const Row& row) {
    if (!_dialogBoxService) return;
    Dialogs::ShowScoreDetails<Dialogs::RolePlayingScoreDetailsDialogbox>(*_dialogBoxService, row.role, row.points);
}

void RolePlayingResultGamePageController::ShowReportDialogBox(const Row& row) {
    if (_dialogBoxService)
        Dialogs::ReportDialogBox::Open(*_dialogBoxService, row.displayName, row.id, Dialogs::ReportDialogBox::kGameReasons);
}

// Toggles a player's right to speak, for a moderator only. The value sent is the opposite of the
// row's flag: true sends false, false sends true. The row itself is not changed here; the page
// updates it when the hub's voice data comes in.
void RolePlayingResultGamePageController::SetCanSpeak(const Row& row) {
    if (!AmIModerator()) return;
    // An absent flag asks to close, as nothing says the player may speak.
    _mainHubService->SetVoiceStatus(row.id, row.canSpeak.has_value() && !*row.canSpeak);
}

// Reads the game data held at the moment of the call, so the answer can change once that data is
// replaced. No service or no data means not a moderator.
bool RolePlayingResultGamePageController::AmIModerator() const {
    const auto model = _gameService ? _gameService->rolePlayingData() : nullptr;
    return model && model->moderator.has_value();
}

// Gives 0 when there is no account data; callers compare it with player ids like any other id.
std::int64_t RolePlayingResultGamePageController::MyUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account ? account->userId : 0;
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
