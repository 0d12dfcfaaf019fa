#pragma once
// The RolePlaying table's components, for layout files.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::RolePlayingGame {

void RegisterRolePlayingGameComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::RolePlayingGame
