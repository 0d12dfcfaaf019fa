/*
 * Finds the table page of a mode and opens it, then tells the opened table whether to enter the
 * held game or forget it.
 */
#include "Scripts/Presentation/Main/Game/Table/TableEntry.hpp"

#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Log.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game::Table {

using Services::Enums::PageType;

std::optional<PageType> TablePageOf(Domain::Enums::SetupType setupType) {
    if (const auto* mode = FindGameMode(setupType)) return mode->page;
    return std::nullopt;
}

bool OpenTablePage(Services::Navigation::INavigationService& navigation, PageType page, engine::EngineLog& log,
                   TableStart start) {
    try {
        // Only std::out_of_range counts as a page the scene lacks; another exception passes on to
        // the caller.
        navigation.OpenAsPrimary(page);
    } catch (const std::out_of_range&) {
        log.Error("The page " + Services::Enums::PageTypeName(page) + " is not in the scene");
        return false;
    }
    // The hand-over comes after the opening, and a page that does not implement ITableHandOver
    // skips it and still counts as opened.
    if (auto* table = dynamic_cast<ITableHandOver*>(&navigation.Get(page))) {
        if (start == TableStart::Held) table->EnterHeldGame();
        else table->ForgetHeldGame();
    }
    return true;
}

}  // namespace Mafia::Presentation::Main::Game::Table
