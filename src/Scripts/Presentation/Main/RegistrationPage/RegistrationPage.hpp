#pragma once

#include "Scripts/Services/Navigation/Page.hpp"

namespace Mafia::Presentation::Main::RegistrationPage {

// The profile page of type Registration, with its one panel.
class RegistrationPage : public Services::Navigation::Page {
public:
    RegistrationPage() { type = Services::Enums::PageType::Registration; }
};

}  // namespace Mafia::Presentation::Main::RegistrationPage
