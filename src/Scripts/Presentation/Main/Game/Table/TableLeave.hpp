#pragma once
// The two service calls every way out of a game table makes: leaving the game and refreshing
// the game data for the home page. Shared by the tables' leave panels and the result pages.
//
// Leave never strands the player: a success, or a game the server no longer knows (NotFound),
// goes on with `onLeft`; any other failure offers retry or cancel, and cancel goes on with
// `onLeft` too (the close finishes here). A response the global reactions handled ends it.
// The game data is fetched silently; a failure offers retry or cancel.

#include <functional>
#include <memory>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::Game::Table {

void LeaveGame(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
               const std::shared_ptr<Services::Game::IGameService>& gameService, std::function<void()> onLeft);

void RefreshGameData(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                     const std::shared_ptr<Services::Startup::IStartupService>& startupService);

}  // namespace Mafia::Presentation::Main::Game::Table
