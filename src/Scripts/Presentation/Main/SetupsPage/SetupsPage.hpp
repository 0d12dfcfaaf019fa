#pragma once
// The setups page (page 2300): the list of the setups and the designer, two panels of its own.

#include "Scripts/Services/Navigation/Page.hpp"

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::SetupsPage {

class SetupsPage : public Services::Navigation::Page {
public:
    SetupsPage() { type = Services::Enums::PageType::SetupsPage; }
};

void RegisterSetupsPageComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::SetupsPage
