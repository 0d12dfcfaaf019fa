#pragma once
// The components of the group panel, the group profile page and the group dialogs, by the
// names the layouts use.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::HomePage::Group {

void RegisterGroupComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::HomePage::Group
