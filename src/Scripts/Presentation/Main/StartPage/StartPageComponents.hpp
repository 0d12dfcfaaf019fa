#pragma once
// The layout types of the start page.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::StartPage {

void RegisterStartPageComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::StartPage
