#pragma once
// The lobby list's controller: fetches the list, joins (as a player or a ghost), follows the
// main hub's lobby messages for its panel, and stops the voice client while the list shows.
//
// Each request's failures: a response the global reactions handled ends it; code 44 (the player
// already has a lobby) fetches that lobby and goes on with it; code 43 (already in a game)
// restarts; a join answered 46 or 48 shows its error box, whose button fetches the list again;
// any other failure offers retry (the list) or retry-or-cancel (a join), the retry repeating
// the same request. A wrong password (45) or a ban (47) ends in retry-or-cancel like any other
// failure; the levels dialog's failures all offer retry.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Setups/ISetupsService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/CreateLobbyApiInput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Presentation::Main::Dialogs {
class LobbyCreateDialogBox;
class LobbyPasswordDialogBox;
}

namespace Mafia::Presentation::Main::LobbyPage {

class LobbiesController : public Core::MVC::Controller, public std::enable_shared_from_this<LobbiesController> {
public:
    using Lobby = Services::FriendlyGames::Models::LobbyServiceOutput;
    using LobbyDetails = Services::FriendlyGames::Models::LobbyDetailsServiceOutput;
    using ListCallback = std::function<void(const std::vector<Lobby>&)>;
    using DetailsCallback = std::function<void(const LobbyDetails&)>;

    static constexpr const char* LobbyIsFullText = "لابی مورد نظر پر است";
    static constexpr const char* LobbyNotFoundText = "لابی مورد نظر یافت نشد";

    static constexpr const char* kRolesDialog = "RolesDialogBox";
    static constexpr const char* kPasswordDialog = "LobbyPasswordDialogBox";
    static constexpr const char* kCreateDialog = "LobbyCreateDialogBox";
    static constexpr const char* kChooseNameDialog = "LobbyChooseNameDialogBox";
    static constexpr const char* kChooseSetupDialog = "LobbyChooseSetupDialogBox";
    static constexpr const char* kBuyVipDialog = "BuyVipDialogBox";

    using Inject = engine::Inject<ServiceRunners::ServiceRunner, Services::Dialogs::IMessageBoxService,
                                  Services::Dialogs::DialogBoxService, Services::FriendlyGames::IFriendlyGamesService,
                                  Services::HubService::IMainHubService, Services::Network::IVoiceSessionService,
                                  Services::Application::IApplicationService, Services::Setups::ISetupsService,
                                  Services::Startup::IStartupService>;
    LobbiesController(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                      std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                      std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                      std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                      std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                      std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                      std::shared_ptr<Services::Application::IApplicationService> applicationService,
                      std::shared_ptr<Services::Setups::ISetupsService> setupsService,
                      std::shared_ptr<Services::Startup::IStartupService> startupService);
    ~LobbiesController() override;

    // The list; a player who already has a lobby goes on with its details instead.
    void GetLobbies(ListCallback onList, DetailsCallback alreadyInLobby);
    void Join(const std::string& id, std::optional<std::string> password, DetailsCallback onDone);
    void JoinAsGhost(const std::string& id, DetailsCallback onDone);
    void GetLobbyDetails(DetailsCallback onDone);
    // A RolePlaying lobby's own roles in the roles dialog; the other modes have none to show.
    void ShowInfoSetup(const Lobby& lobby);
    // The password prompt of a locked lobby; its button hides it and joins with the password.
    void ShowPasswordLobbyMessageBox(const Lobby& lobby, DetailsCallback onDone);
    // Joins with the prompt's password unless the field is in error (then nothing is sent).
    void RequestJoiningByPassword(const std::string& id);
    // The levels dialog, shown first and then given the lobby's levels; failures offer retry.
    void GetLobbyLevels(const std::string& lobbyId);
    Main::Dialogs::LobbyPasswordDialogBox* passwordDialogBox() const { return _passwordDialogBox.Get(); }

    // ---- creating a lobby
    // The creation dialog: its name button opens the saved-name chooser, RolePlaying the setup
    // chooser, the VIP button the purchase; its request goes to AddLobby, whose lobby (or the
    // player's own, on 44) goes on to onDone with the dialog hidden.
    void ShowCreateLobbyDialogBox(DetailsCallback onDone);
    void CreateLobbyNameDialogBox();
    // A failed fetch keeps the creation dialog open; its retry opens the chooser for it.
    void CreateRolePlayingNameDialogBox();
    void CreateBuyVipDialogBox();
    // Refused while the password switch is on and the field in error.
    void AddLobby(const WebApi::FriednlyGames::Models::CreateLobbyApiInput& input);
    Main::Dialogs::LobbyCreateDialogBox* createDialogBox() const { return _createDialogBox.Get(); }

    // Stores the panel's two handlers and listens to the hub's lobby messages with them (each
    // listener removed before it is added).
    void SetHubActions(std::function<void(const Lobby&)> addedOrUpdated,
                       std::function<void(const std::string&, const std::string&)> deleted);
    void RemoveHubActions();
    void WatchingLobbies(bool watching);
    void StopClient();
    // Asks the open panel to fetch the list again.
    void Refresh() { refresh.Invoke(); }

    engine::Event<> refresh;

private:
    void JoinLobby(const std::string& id, bool isGhost, std::optional<std::string> password, DetailsCallback onDone);
    void ShowError(const std::string& text);

    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<Services::Setups::ISetupsService> _setupsService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    engine::Ref<Main::Dialogs::LobbyCreateDialogBox> _createDialogBox;
    DetailsCallback _createOnDone;
    std::function<void(const Lobby&)> _lobbyAddedOrUpdated;
    std::function<void(const std::string&, const std::string&)> _lobbyDeleted;
    engine::ScopedSubscription _addedOrUpdatedForwarder;
    engine::ScopedSubscription _removedForwarder;
    DetailsCallback _create_JoinOnDone;
    engine::Ref<Main::Dialogs::LobbyPasswordDialogBox> _passwordDialogBox;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
