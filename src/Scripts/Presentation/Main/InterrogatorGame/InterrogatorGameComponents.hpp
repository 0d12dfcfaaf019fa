#pragma once
// The Interrogator table's views, for the layout files.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::InterrogatorGame {

void RegisterInterrogatorGameComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::InterrogatorGame
