#pragma once
// The last step of every road into a game: the mode's table page opened as the only page.

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Enums/PageType.hpp"

#include <optional>

namespace engine {
class EngineLog;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}

namespace Mafia::Presentation::Main::Game::Table {

// The table page of a mode; none for a value that is no mode.
std::optional<Services::Enums::PageType> TablePageOf(Domain::Enums::SetupType setupType);

// Where the opened table takes its first state from: the hub's first push (the model held from
// an earlier game is forgotten), or the model a road fetched and the game service holds.
enum class TableStart { FromHub, Held };

// Opens the page as the primary page and starts it as `start` says; a page the scene lacks is
// logged and false.
bool OpenTablePage(Services::Navigation::INavigationService& navigation, Services::Enums::PageType page,
                   engine::EngineLog& log, TableStart start = TableStart::FromHub);

}  // namespace Mafia::Presentation::Main::Game::Table
