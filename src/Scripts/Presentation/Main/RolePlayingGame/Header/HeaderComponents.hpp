#pragma once
// The RolePlaying table header's components, for the layouts.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

void RegisterRolePlayingHeaderComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
