#include "Scripts/Presentation/Main/HomePage/HomePageComponents.hpp"

#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::HomePage {

void RegisterHomePageComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<HomePage>("HomePage");
}

}  // namespace Mafia::Presentation::Main::HomePage
