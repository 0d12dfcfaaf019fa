#pragma once
// The layout types of the shared UI components: every component of this folder that a
// layout may place, with its fields as properties under their own names (references as
// "@name"). The shaped text component is registered too when the registry lacks it.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Components {

void RegisterUiComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Components
