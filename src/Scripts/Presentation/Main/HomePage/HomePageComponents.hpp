#pragma once
// The layout types of the home page.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::HomePage {

void RegisterHomePageComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::HomePage
