#pragma once
// The Interrogator header's title and message line for a state, apart from the widgets.

#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

struct InterrogatorTitle {
    std::string text;
    bool night = false;  // the night picture, else the day picture
};

// What the message line does for a state.
struct InterrogatorMessage {
    bool known = true;                // false: a phase the line does not handle
    std::optional<std::string> text;  // none: the line keeps its text
};

class InterrogatorHeaderTexts {
public:
    using Model = Services::Game::Models::InterrogatorGameModelService;

    static inline const char* kAirFailure = "Not Found Game Event Type In Interrogator Air Handler";
    static inline const char* kMessageFailure = "Event Game Type Not Found In InterrogatorMessageHandler";
    static inline const char* kWaiting = "لطفا تا شروع بازی منتظر بمانید";

    // None for a phase the title does not handle (outside 0 to 42) or a state without a phase.
    static std::optional<InterrogatorTitle> Title(const Model& model);
    static InterrogatorMessage Message(const Model& model);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
