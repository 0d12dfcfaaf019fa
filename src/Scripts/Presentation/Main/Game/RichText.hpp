#pragma once
// Rich texts built for the table's text components: `<color=...>` ... `</color>` runs.

#include <string>

namespace Mafia::Presentation::Main::Game {

// The text with a `</color>` added at its end for every `<color=...>` left open, so that a
// colour never runs on past its text. A `</color>` with nothing open is left as it is.
std::string CloseColourTags(std::string text);

}  // namespace Mafia::Presentation::Main::Game
