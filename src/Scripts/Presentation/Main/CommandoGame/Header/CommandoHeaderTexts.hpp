#pragma once
// The Commando header's title and message line for a state, apart from the widgets: the lines
// the Interrogator header writes too, with the mode's vote line, the night's result and the
// shoot turn's line.

#include "Scripts/Presentation/Main/Game/Table/HeaderLines.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"

#include <optional>

namespace Mafia::Presentation::Main::CommandoGame::Header {

class CommandoHeaderTexts {
public:
    using Model = Services::Game::Models::CommandoGameModelService;

    static inline const char* kAirFailure = "Not Found Game Event Type In Air Handler";
    static inline const char* kMessageFailure = "Event Game Type Not Found In MessageHandler";
    static inline const char* kWaiting = "لطفا تا شروع بازی منتظر بمانید";

    // None for a phase the title does not handle (above 36) or a state without a phase.
    static std::optional<Game::Table::HeaderLines::Title> Title(const Model& model);
    static Game::Table::HeaderLines::Line Message(const Model& model);
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Header
