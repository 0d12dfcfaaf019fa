#pragma once
// The ranked search page's components, by their layout names.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::RankGamePage {

void RegisterRankGameComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::RankGamePage
