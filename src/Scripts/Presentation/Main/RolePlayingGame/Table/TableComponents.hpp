#pragma once
// The RolePlaying centre table's components, for the layouts.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

void RegisterRolePlayingTableComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
