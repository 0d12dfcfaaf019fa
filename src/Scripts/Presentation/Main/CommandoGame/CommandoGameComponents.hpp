#pragma once
// The Commando table's views, for the layout files.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::CommandoGame {

void RegisterCommandoGameComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::CommandoGame
