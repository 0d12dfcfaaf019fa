#pragma once

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::AvatarPage {

// The avatar page, its tabs and grids, and the avatar rows and places the shop shares.
void RegisterAvatarPageComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::AvatarPage
