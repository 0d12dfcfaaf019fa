#pragma once
// The controller of a result page, the same for the three modes: the finished game's history
// (a failure offers retry with the same id, or cancel), the leave (a success or a game the
// server no longer knows goes on with the close; a failure offers retry or cancel, and cancel
// closes all the same), the account data refreshed afterwards, the post-game voice (the local
// player unmuted only while the microphone is held; speaking and the moderators' voice flags
// forwarded to the page), the moderator's can-speak toggle, and the score-details and report
// dialogs of a row, and the exit steps every table shares.
//
// A mode's controller is ResultGamePageController<Traits>: its traits give the game hub
// (`GameHub`), the held model (`Held`), the history request (`Fetch`) and the score-details
// dialog (`ScoreDetails`).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::HubService {
class IHubService;
class IMainHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Network {
class IVoiceSessionService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::Game::Result {

class ResultGamePageControllerBase : public Core::MVC::Controller {
public:
    using VoiceData = std::vector<Services::HubService::Models::UserVoiceDataSignalrModel>;
    using VoicePlayer = Services::VoiceChat::VoicePlayer;

    ResultGamePageControllerBase(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                                 std::shared_ptr<Services::Game::IGameService> gameService,
                                 std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                 std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                                 std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                                 std::shared_ptr<Services::HubService::IHubService> gameHubService,
                                 std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                                 std::shared_ptr<Services::Startup::IStartupService> startupService,
                                 std::shared_ptr<Services::Account::IAccountService> accountService,
                                 std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService);
    ~ResultGamePageControllerBase() override;

    void Leave(std::function<void()> continuation);
    void GetGameData();

    void ActiveVoice();
    void DectiveVoice();
    // Every voice player unmuted, then the local one muted.
    void UnMuteAll();
    void SetEventVoice();
    void SetNullEventVoice();
    // The voice data's rules: a row's flag for a moderator, each voice heard when it is open and
    // is not the local player's (only the microphone unmutes that one).
    void ApplyVoiceData(const Services::HubService::Models::UserVoiceDataSignalrModel& entry);
    // The user id of a voice player by the main hub's voice data; none without an entry.
    std::optional<std::int64_t> UserOfVoice(const VoicePlayer& player) const;

    void ShowReportDialogBox(const std::string& displayName, std::int64_t id);
    // Moderators only: asks the server to open or close that player's microphone.
    void SetCanSpeak(std::int64_t id, std::optional<bool> canSpeak);
    virtual bool AmIModerator() const = 0;
    std::int64_t MyUserId() const;

    void SetNullCurrentGame() { _exit.SetNullCurrentGame(); }
    void OpenHomePage() { _exit.OpenHomePage(); }
    void StopNetworkClient() { _exit.StopNetworkClient(); }
    void StopGameHub() { _exit.StopGameHub(); }
    void NullVoiceConnectionNeeded() { _exit.NullVoiceConnectionNeeded(); }

    const std::shared_ptr<Services::HubService::IMainHubService>& mainHubService() const { return _mainHubService; }
    const std::shared_ptr<Services::VoiceChat::IVoiceChatService>& voiceChatService() const { return _voiceChatService; }

    std::function<void(const VoicePlayer&)> onPlayerStartedSpeaking;
    std::function<void(const VoicePlayer&)> onPlayerStoppedSpeaking;
    std::function<void(const VoiceData&)> onUsersVoiceDataReceived;

protected:
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;

private:
    Table::TableExit _exit;
    engine::ScopedSubscription _startedSpeaking;
    engine::ScopedSubscription _stoppedSpeaking;
    engine::ScopedSubscription _voiceDataReceived;
};

template <class TTraits>
class ResultGamePageController : public ResultGamePageControllerBase,
                                 public std::enable_shared_from_this<ResultGamePageController<TTraits>> {
public:
    using Row = typename TTraits::Row;
    using History = typename TTraits::History;
    using GameHub = typename TTraits::GameHub;

    using Inject = engine::Inject<Services::HubService::IMainHubService, Services::Game::IGameService,
                                  ServiceRunners::ServiceRunner, Services::Navigation::INavigationService,
                                  Services::Network::IVoiceSessionService, GameHub, Services::VoiceChat::IVoiceChatService,
                                  Services::Startup::IStartupService, Services::Account::IAccountService,
                                  Services::Dialogs::DialogBoxService>;
    ResultGamePageController(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                             std::shared_ptr<Services::Game::IGameService> gameService,
                             std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                             std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                             std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                             std::shared_ptr<GameHub> gameHubService,
                             std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
                             std::shared_ptr<Services::Startup::IStartupService> startupService,
                             std::shared_ptr<Services::Account::IAccountService> accountService,
                             std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService)
        : ResultGamePageControllerBase(std::move(mainHubService), std::move(gameService), std::move(serviceRunner),
                                       std::move(navigationService), std::move(voiceSessionService), std::move(gameHubService),
                                       std::move(voiceChatService), std::move(startupService), std::move(accountService),
                                       std::move(dialogBoxService)) {}

    // The history of the game; a failure (a success without a history too) offers retry (the
    // same id) or cancel.
    void GetGameHistory(const std::string& id, std::function<void(const History&)> continuation) {
        using Response = Services::Infrastructure::ServiceResponse<History>;
        std::weak_ptr<ResultGamePageController> self = this->weak_from_this();
        ServiceRunners::RunStep<Response>(
            _serviceRunner, "GetGameHistory", false,
            [&](auto keep) { return TTraits::Fetch(*_gameService, id, std::move(keep)); },
            [self, id, continuation](const Response& response) {
                auto controller = self.lock();
                if (!controller) return;
                if (response.isSucceeded && response.output) {
                    if (continuation) continuation(*response.output);
                    return;
                }
                controller->_serviceRunner->PrompRetryOrCancell(response, [self, id, continuation] {
                    if (auto c = self.lock()) c->GetGameHistory(id, continuation);
                });
            });
    }

    void ShowScoreDetailsDialogBox(const Row& row) {
        if (_dialogBoxService)
            Dialogs::ShowScoreDetails<typename TTraits::ScoreDetails>(*_dialogBoxService, row.role, row.points);
    }
    void ShowReportDialogBox(const Row& row) { ResultGamePageControllerBase::ShowReportDialogBox(row.displayName, row.id); }
    void SetCanSpeak(const Row& row) { ResultGamePageControllerBase::SetCanSpeak(row.id, row.canSpeak); }
    bool AmIModerator() const override {
        const auto model = _gameService ? TTraits::Held(*_gameService) : nullptr;
        return model && model->moderator.has_value();
    }
};

}  // namespace Mafia::Presentation::Main::Game::Result
