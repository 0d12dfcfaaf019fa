#pragma once
// The layout types of the sign-in and registration pages: the two pages (with their
// "activePagePanel"), the five panels (their references to one another under the field names,
// "@name"), the gender selector ("_activeSprite", "_deactiveSprite", "_initialized") and the
// birthday selector. The shared UI components the layouts use are registered too when the
// registry lacks them.

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::LoginPage {

void RegisterSignInComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::LoginPage
