#pragma once
// The RolePlaying table's widgets and parts for a widget test: their components registered and
// their layouts (game/widgets, table) added to the library; the problems the layouts had.

#include "widgets_support.hpp"

#include "Scripts/Presentation/Main/Game/GameComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/FooterComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/HeaderComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/TableComponents.hpp"

namespace WidgetsTest {

inline std::vector<std::string> AddRolePlayingTableLayouts(engine::ui::ComponentRegistry& registry,
                                                           engine::ui::LayoutLibrary& layouts) {
    Mafia::Presentation::Main::Game::RegisterGameComponents(registry);
    Mafia::Presentation::Main::RolePlayingGame::Header::RegisterRolePlayingHeaderComponents(registry);
    Mafia::Presentation::Main::RolePlayingGame::Footer::RegisterRolePlayingFooterComponents(registry);
    Mafia::Presentation::Main::RolePlayingGame::Table::RegisterRolePlayingTableComponents(registry);
    auto problems = layouts.AddFolder(LayoutsFolder("game/widgets"));
    for (auto& p : layouts.AddFolder(LayoutsFolder("table"))) problems.push_back(p);
    return problems;
}

}  // namespace WidgetsTest
