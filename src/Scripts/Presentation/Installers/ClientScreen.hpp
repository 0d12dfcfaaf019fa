#pragma once
// What the terminal front end prints of the client: the open page by its page type's name,
// its open panel, the popups on top, and the texts as a reader reads them. A shaped Persian
// text holds presentation forms, Arabic-Indic digits and a trailing zero-width space and
// blank; the terminal prints the text as it was assigned instead (logical order, plain
// letters and digits), which the terminal's own text shaping shows the way the phone does.

#include "engine/ui/terminal/Terminal.hpp"

namespace engine {
class Engine;
}

namespace Mafia::Presentation::Installers {

engine::ui::terminal::ScreenModel MakeClientScreenModel(engine::Engine& engine);

}  // namespace Mafia::Presentation::Installers
