#pragma once
// The RolePlaying table footer's components, for the layouts.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

void RegisterRolePlayingFooterComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
