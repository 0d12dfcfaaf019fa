#pragma once
// The layout types of the profiles, the game history, the achievements, the inbox, the
// leaderboards and the tutorial.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::ProfilePage {

void RegisterProfileComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::ProfilePage
