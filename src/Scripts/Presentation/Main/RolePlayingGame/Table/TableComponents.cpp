/*
 * Registers the centre table and its night part with the component registry, under the names by
 * which a layout can ask for them.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/TableComponents.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Table/NightRolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

void RegisterRolePlayingTableComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<RolePlayingTable>("RolePlayingTable");
    registry.Register<NightRolePlayingTable>("NightRolePlayingTable");
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
