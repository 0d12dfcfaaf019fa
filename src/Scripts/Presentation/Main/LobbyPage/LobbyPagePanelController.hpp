#pragma once
// The lobby room's controller: the lobby's details and its seats, the members' operations with
// their result codes, the main hub's lobby messages, the room's voice (push-to-talk, voice ids,
// who is heard) and the start of the game mode's hub when the game starts.
//
// Seating: the owner and the users take the player seats (2 onward) in the order of the
// members; a moderator takes the moderator seat of its position (1 or 2); ghosts sit nowhere.
// Members the seats cannot hold (more players than seats, a moderator without a position or
// with a taken one) are left out and logged; the ones that fit are shown.
//
// Made by the container for its panel and held by a shared pointer: the actions it leaves on
// boxes, tasks, hubs and the voice manager refer to it weakly.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/FriendlyGames/Models/BannedUserServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Dialogs {
class DialogBox;
}

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyPlayerItemView;

class LobbyPagePanelController : public Core::MVC::Controller,
                                 public std::enable_shared_from_this<LobbyPagePanelController> {
public:
    using Action = std::function<void()>;
    using LobbyDetails = Services::FriendlyGames::Models::LobbyDetailsServiceOutput;
    using User = Services::FriendlyGames::Models::UserServiceOutput;
    using VoiceRow = Services::HubService::Models::UserVoiceDataSignalrModel;
    using Stats = Services::Users::Models::GetStatsServiceOutput;
    using Seats = std::vector<LobbyPlayerItemView*>;
    // One entry per seat: its position in the seats' parent (x, y) and its scale (z).
    using SeatLayout = std::vector<engine::ui::Vector3>;

    static constexpr const char* NotInLobbyText = "شما از این لابی خارج شدید ";
    static constexpr const char* LobbyRemovedText = "لابی پاک شد";
    static constexpr const char* ErrorCaption = "خطا ";

    using Inject = engine::Inject<
        Services::Account::IAccountService, Services::Dialogs::IMessageBoxService, ServiceRunners::ServiceRunner,
        Services::Dialogs::DialogBoxService, Services::FriendlyGames::IFriendlyGamesService,
        Services::VoiceChat::IVoiceChatService, Services::Navigation::INavigationService,
        Services::HubService::IMainHubService, Services::HubService::ICommandoGameHubService,
        Services::HubService::IInterrogatorGameHubService, Services::HubService::IRolePlayingGameHubService,
        Services::Network::IVoiceSessionService, Services::Users::IUsersService, Services::Application::IApplicationService,
        Services::SceneExecutor::ISceneExecutorService>;
    LobbyPagePanelController(
        std::shared_ptr<Services::Account::IAccountService> accountService,
        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
        std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
        std::shared_ptr<Services::VoiceChat::IVoiceChatService> voiceChatService,
        std::shared_ptr<Services::Navigation::INavigationService> navigationService,
        std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
        std::shared_ptr<Services::HubService::ICommandoGameHubService> commandoGameHubService,
        std::shared_ptr<Services::HubService::IInterrogatorGameHubService> interrogatorGameHubService,
        std::shared_ptr<Services::HubService::IRolePlayingGameHubService> rolePlayingGameHubService,
        std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
        std::shared_ptr<Services::Users::IUsersService> usersService,
        std::shared_ptr<Services::Application::IApplicationService> applicationService,
        std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService);
    ~LobbyPagePanelController() override;

    // One seat of the plan: its index among the room's seats, its position and its scale.
    struct SeatPlace {
        std::size_t seat = 0;
        float x = 0, y = 0, scale = 1;
    };

    // ---- details and seats
    // The lobby the room opens for; the one copy of its details.
    void Enter(const LobbyDetails& details);
    // The seats the held lobby shows out of `seatCount`, placed by the layout of its size (the
    // two moderator seats, then one per player); layout entries without a seat are logged.
    std::vector<SeatPlace> PlanSeats(const SeatLayout& layout, std::size_t seatCount) const;
    void ShowPlayers();
    void Refresh();
    void LobbyDetailsPushed(const LobbyDetails& details);
    void SetDataAndRefresh(const LobbyDetails& details);
    void SetPlayer(LobbyPlayerItemView& seat, const User& user);
    LobbyPlayerItemView* GetPlayer(std::int64_t userId) const;
    // The signed-in account among the members; none without details or when it is not there.
    const User* MyUser() const;
    void ClickOnPlayer(const std::optional<User>& user);
    void SetNullData();

    // ---- operations
    void GetStats(const User& user);
    void SetReady(bool ready, Action onDone);
    void StartGame();
    void Kick(std::int64_t userId, Action onDone = nullptr);
    void Ban(std::int64_t userId, Action onDone = nullptr);
    void SetModerator(std::int64_t userId, std::int32_t position, Action onDone = nullptr);
    void RemoveModerator(std::int64_t userId, Action onDone = nullptr);
    void TransferOwnership(std::int64_t userId, Action onDone = nullptr);
    void RemoveLobby(const std::string& lobbyId, const std::string& reason, Action onDone = nullptr);
    void GetBannedUsers(Action onDone = nullptr);
    void ShowBannedUsersDialogBox(const std::vector<Services::FriendlyGames::Models::BannedUserServiceOutput>& list);
    void ShowRemoveLobbyDialogBox();
    void GetLobbyLevels(const std::string& lobbyId);
    // A failed leave offers retry or cancel; cancel finishes the close here all the same.
    void Leave(Action onDone);

    // ---- leaving by force and the hub's lobby messages
    void Back();
    void NabigationServiceBack();
    void TheUserIsNotInLobbyMessageBox();
    void LobbyDeletedMessageBox(const std::string& id, const std::string& message);
    void Like(std::int64_t userId);
    void Dislike(std::int64_t userId);
    void PlayerIsSpeaking(std::int64_t userId, bool isSpeaking);
    void SendLike();
    void SendDislike();
    // Runs the action after the delay (seconds of game time) unless the scene goes first.
    void DelayedRun(std::function<void()> action, float delay);
    // Listens to the voice client's connection for as long as the guard lives.
    engine::ScopedSubscription OnVoiceClientConnect(std::function<void()> action);
    void SetHubActions();
    void RemoveHubActions();

    // ---- voice
    void MuteMySelf();
    void ActiveVoice();
    void DectiveVoice();
    void MuteAll();
    void UsersVoiceDataReceived(const std::vector<VoiceRow>& list);
    void SetVoiceIdOnPlayers();
    void ReconcileConnectedVoicePlayers();
    void OnPlayerEnteredRoom();
    void StopNetwork(Action onClientDisconnect);
    void StartGameHub(Domain::Enums::GameType gameType);
    // The mode's game hub: RolePlaying, Interrogator or Commando; none for any other value.
    Services::HubService::IHubService* ModeHub(Domain::Enums::SetupType setupType) const;

    std::optional<LobbyDetails> lobbyDetailsModel;
    Seats players;
    bool isActiveBack = false;
    bool profilePageOpend = false;
    Action onSetButtons;
    std::function<void(const LobbyDetails&)> onLobbyDetailsUpdated;
    std::function<void(const Stats&)> onGetStats;

    const std::vector<VoiceRow>& playersVoiceIdModel() const { return _playersVoiceIdModel; }
    Services::Dialogs::DialogBox* userDialog() const;
    Services::Dialogs::DialogBox* lobbyManagerDialog() const;

private:
    enum class On52 { NotInLobbyBox, Succeeded, Retry };
    enum class On43 { Restart, EnterGame, Retry };
    enum class Prompt { RetryOrCancel, Retry };
    struct Rules {
        On52 on52 = On52::NotInLobbyBox;
        On43 on43 = On43::Restart;
        Prompt prompt = Prompt::RetryOrCancel;
        bool code51IsSuccess = false;
    };
    template <class T, class Start>
    void RunOperation(const char* tag, Start start, Rules rules,
                      std::function<void(const Services::Infrastructure::ServiceResponse<T>&)> onSuccess, Action retry,
                      Action onCancel = nullptr);
    Action Guarded(std::function<void(LobbyPagePanelController&)> action);
    void Log(const std::string& text) const;

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<Services::VoiceChat::IVoiceChatService> _voiceChatService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _commandoGameHubService;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _interrogatorGameHubService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _rolePlayingGameHubService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::Users::IUsersService> _usersService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutorService;

    std::vector<VoiceRow> _playersVoiceIdModel;
    engine::Ref<Services::Dialogs::DialogBox> _userDialog;
    engine::Ref<Services::Dialogs::DialogBox> _lobbyManagerDialog;
    engine::Ref<Services::Dialogs::DialogBox> _reportDialog;
    engine::Ref<Services::Dialogs::DialogBox> _lobbyLevelsDialogBox;
    std::vector<engine::ScopedSubscription> _hubActions;
    engine::ScopedSubscription _playerEnteredRoom;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
