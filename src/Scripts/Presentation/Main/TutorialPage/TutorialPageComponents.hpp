#pragma once

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::TutorialPage {

// The tutorial page and its rules and roles tabs.
void RegisterTutorialComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::TutorialPage
