#pragma once

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::HomePage {

// The shop panel, its list, rows and cells, and the video-ad button.
void RegisterShopComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::HomePage
