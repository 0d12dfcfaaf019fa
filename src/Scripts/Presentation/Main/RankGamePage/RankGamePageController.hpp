#pragma once
// The ranked search page's services: the main hub's search messages, stopping the search and
// the hand-over into the ranked game once the server has started it.
//
// Made by the container per page and held by a shared pointer; the hub listeners it adds are
// guards it holds, so they end with RemoveEventHubs (the page's closing) or with it: a
// "search stopped" that comes after the page has gone shows nothing.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Mafia::Services::RankedGames {
class IRankedGamesService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::HubService {
class IMainHubService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Presentation::Main::Game::Table {
class GameHandOver;
}

namespace Mafia::Presentation::Main::RankGamePage {

class RankGamePageController : public Core::MVC::Controller, public std::enable_shared_from_this<RankGamePageController> {
public:
    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* SearchStoppedText = "سرور متوقف شد";

    using Inject = engine::Inject<Services::RankedGames::IRankedGamesService, ServiceRunners::ServiceRunner,
                                  Services::HubService::IMainHubService, Services::Dialogs::IMessageBoxService,
                                  Game::Table::GameHandOver>;

    RankGamePageController(std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService,
                           std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                           std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                           std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                           std::shared_ptr<Game::Table::GameHandOver> handOver);

    // The page's handlers, set when the page is made.
    std::function<void(Domain::Enums::GameType)> rankedGameStarted;
    std::function<void(std::int32_t)> rankedGameCount;
    std::function<void()> rankedGameSearchStopped;

    // The three search messages of the main hub go to the handlers above (replacing what this
    // controller listened to before).
    void SetEventHubs();
    // The search messages no longer reach the page, and an entry into a game still waiting is
    // dropped.
    void RemoveEventHubs();
    // onDone once the server has stopped the search; a failure offers retry or cancel.
    void StopSearch(std::function<void()> onDone);
    // The mode of the running search, none before the first.
    std::optional<Domain::Enums::SetupType> GetActiveSetupType() const;
    // The running search's game: its mode's hub, the snapshot stamped Ranked, voice, table.
    void StartGameHub();
    void ShowRankedGameSearchStoppedDialogBox();

    Game::Table::GameHandOver& handOver() { return *_handOver; }

private:
    std::shared_ptr<Services::RankedGames::IRankedGamesService> _rankedGamesService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Game::Table::GameHandOver> _handOver;

    engine::ScopedSubscription _gameStarted;
    engine::ScopedSubscription _count;
    engine::ScopedSubscription _stopped;
};

}  // namespace Mafia::Presentation::Main::RankGamePage
