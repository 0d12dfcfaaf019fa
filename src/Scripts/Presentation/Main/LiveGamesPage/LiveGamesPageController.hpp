#pragma once
// The live-games page's services: telling the server the player looks at the live list, the
// main hub's added, updated and removed games, watching a game or joining it as moderator and
// the hand-over into its table, and a cell's profile, roles and levels.
//
// Made by the container per page and held by a shared pointer; the hub listeners are guards
// it holds, so RemoveHubEvents (or its end) takes exactly its own off.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::HubService {
class IMainHubService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class DialogBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Users {
class IUsersService;
}
namespace Mafia::Services::RankedGames {
class IRankedGamesService;
}
namespace Mafia::Services::FriendlyGames {
class IFriendlyGamesService;
}
namespace Mafia::Presentation::Main::Game::Table {
class GameHandOver;
}

namespace Mafia::Presentation::Main::LiveGamesPage {

class LiveGamesPageController : public Core::MVC::Controller, public std::enable_shared_from_this<LiveGamesPageController> {
public:
    using Action = std::function<void()>;
    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* GameNotFoundText = "بازی مورد نظر یافت نشد";

    using Inject = engine::Inject<Services::HubService::IMainHubService, ServiceRunners::ServiceRunner,
                                  Services::Game::IGameService, Services::Dialogs::IMessageBoxService,
                                  Services::Navigation::INavigationService, Services::Users::IUsersService,
                                  Services::RankedGames::IRankedGamesService, Services::FriendlyGames::IFriendlyGamesService,
                                  Services::Dialogs::DialogBoxService, Game::Table::GameHandOver>;

    LiveGamesPageController(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                            std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                            std::shared_ptr<Services::Game::IGameService> gameService,
                            std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                            std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                            std::shared_ptr<Services::Users::IUsersService> usersService,
                            std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService,
                            std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                            std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                            std::shared_ptr<Game::Table::GameHandOver> handOver);

    void WatchingLiveGame(bool watching);
    void SetHubEvents(std::function<void(const LiveGame&)> onAddedOrUpdated, std::function<void(const std::string&)> onRemoved);
    void RemoveHubEvents();

    // onDone once the server has let the player in; NotFound shows the not-found box, any
    // other failure offers retry or cancel.
    void JoinAsViewer(const std::string& gameId, Action onDone);
    void JoinAsModerator(const std::string& gameId, Action onDone);
    // The game's table through its mode's hub, the snapshot stamped with the game's own type.
    void Enter(Domain::Enums::SetupType setupType, Domain::Enums::GameType gameType);

    void ShowSetupInfo(const LiveGame& game);
    void GetStats(std::int64_t userId);
    void GetLobbyLevels(const LiveGame& game);

    Game::Table::GameHandOver& handOver() { return *_handOver; }

private:
    template <class Start>
    void Join(const char* tag, Start start, const std::string& gameId, Action onDone, bool moderator);

    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    std::shared_ptr<Services::Users::IUsersService> _usersService;
    std::shared_ptr<Services::RankedGames::IRankedGamesService> _rankedGamesService;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Game::Table::GameHandOver> _handOver;

    engine::ScopedSubscription _addedOrUpdated;
    engine::ScopedSubscription _removed;
};

}  // namespace Mafia::Presentation::Main::LiveGamesPage
