#pragma once
// The live-games page's components, by their layout names.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::LiveGamesPage {

void RegisterLiveGamesComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::LiveGamesPage
