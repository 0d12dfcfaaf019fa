/*
 * Registers the start page under its layout name; the Find test lets a repeated call pass without
 * a second registration.
 */
#include "Scripts/Presentation/Main/StartPage/StartPageComponents.hpp"

#include "Scripts/Presentation/Main/StartPage/StartPage.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::StartPage {

void RegisterStartPageComponents(engine::ui::ComponentRegistry& registry) {
    if (!registry.Find("StartPage")) registry.Register<StartPage>("StartPage");
}

}  // namespace Mafia::Presentation::Main::StartPage
