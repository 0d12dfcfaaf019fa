#include "Scripts/Presentation/Main/Game/Table/TableEntry.hpp"

#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Log.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game::Table {

using Services::Enums::PageType;

std::optional<PageType> TablePageOf(Domain::Enums::SetupType setupType) {
    if (const auto* mode = FindGameMode(setupType)) return mode->page;
    return std::nullopt;
}

bool OpenTablePage(Services::Navigation::INavigationService& navigation, PageType page, engine::EngineLog& log) {
    try {
        navigation.OpenAsPrimary(page);
        return true;
    } catch (const std::out_of_range&) {
        log.Error("The page " + Services::Enums::PageTypeName(page) + " is not in the scene");
        return false;
    }
}

}  // namespace Mafia::Presentation::Main::Game::Table
