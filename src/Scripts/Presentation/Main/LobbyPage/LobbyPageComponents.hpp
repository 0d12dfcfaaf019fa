#pragma once
// The layout types of the lobby page.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::LobbyPage {

void RegisterLobbyPageComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::LobbyPage
