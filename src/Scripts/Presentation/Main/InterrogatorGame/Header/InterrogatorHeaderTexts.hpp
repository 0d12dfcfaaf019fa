#pragma once
// The Interrogator header's title and message line for a state, apart from the widgets: the
// lines every mode shares and the interrogation's.

#include "Scripts/Presentation/Main/Game/Table/HeaderTexts.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

using InterrogatorTitle = Game::Table::HeaderTitle;
using InterrogatorMessage = Game::Table::HeaderMessage;

class InterrogatorHeaderTexts {
public:
    using Model = Services::Game::Models::InterrogatorGameModelService;

    static inline const char* kAirFailure = "Not Found Game Event Type In Interrogator Air Handler";
    static inline const char* kMessageFailure = "Event Game Type Not Found In InterrogatorMessageHandler";
    static inline const char* kWaiting = Game::Table::HeaderTexts::kWaiting;

    // None for a phase the title does not handle (outside 0 to 42) or a state without a phase.
    static std::optional<InterrogatorTitle> Title(const Model& model);
    static InterrogatorMessage Message(const Model& model);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
