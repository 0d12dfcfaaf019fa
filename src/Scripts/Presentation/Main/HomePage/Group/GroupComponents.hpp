#pragma once
// The components of the group panel and the group profile page, by the names the layouts use
// (the group dialogs register with the other dialogs).

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::HomePage::Group {

void RegisterGroupComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::HomePage::Group
