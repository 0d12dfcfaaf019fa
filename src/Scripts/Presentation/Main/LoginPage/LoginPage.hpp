#pragma once

#include "Scripts/Services/Navigation/Page.hpp"

namespace Mafia::Presentation::Main::LoginPage {

// The sign-in page: a plain page of type LoginPage whose panels do the work; it opens with
// its active panel, the mobile-number panel.
class LoginPage : public Services::Navigation::Page {
public:
    LoginPage() { type = Services::Enums::PageType::LoginPage; }
};

}  // namespace Mafia::Presentation::Main::LoginPage
