#pragma once
// The layout types of the widgets the three game tables share: buttons, marks and the small
// table widgets, their sprites and settings as properties under their field names. Registers
// the shared UI components too when the registry lacks them.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::Game {

void RegisterGameComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::Game
