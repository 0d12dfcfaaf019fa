#pragma once
// The layout types of the player widgets (avatar, name, user line, level, rank, backgrounds,
// role cards, the avatar dialog) and of the page header. Registers the shaped text and the
// animator too when the registry lacks them.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::User {

void RegisterUserComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::User
