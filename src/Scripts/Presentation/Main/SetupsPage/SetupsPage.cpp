/*
 * Ties the names of the page, its two panels and their cells to their classes in the component
 * registry. The names are plain strings, so renaming a class does not change them.
 */
#include "Scripts/Presentation/Main/SetupsPage/SetupsPage.hpp"

#include "Scripts/Presentation/Main/SetupsPage/DesingSetupPagePanel.hpp"
#include "Scripts/Presentation/Main/SetupsPage/MySetupsPagePanel.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::SetupsPage {

void RegisterSetupsPageComponents(engine::ui::ComponentRegistry& registry) {
    // The explicit std::function gives the registry a typed setter for a field that is assigned
    // directly.
    registry.Register<SetupsPage>("SetupsPage")
        .Property<Services::Navigation::PagePanel*>(
            "activePagePanel", std::function<void(SetupsPage&, Services::Navigation::PagePanel*)>(
                                   [](SetupsPage& page, Services::Navigation::PagePanel* panel) {
                                       page.activePagePanel = panel;
                                   }));
    registry.Register<MySetupsPagePanel>("MySetupsPagePanel");
    registry.Register<MySetupsScrollController>("MySetupsScrollController");
    // The icon slots arrive through this setter, not through the cell's BindFields; without them a
    // cell shows no roles.
    registry.Register<MySetupItemView>("MySetupItemView").Property("_roles", &MySetupItemView::set_roles);
    registry.Register<MySetupRole>("MySetupRole");
    registry.Register<DesingSetupPagePanel>("DesingSetupPagePanel");
    registry.Register<DesingCard>("DesingCard");
}

}  // namespace Mafia::Presentation::Main::SetupsPage
