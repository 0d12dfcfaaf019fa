/*
 * Declares the controller that stands between the code panel and the auth and navigation services.
 * The panel passes in a code, a login id and a callback, and gets the output back only when the
 * reply has one. The controller keeps no state of the request itself: code, id and callback travel
 * with the call, so a retry needs nothing from the panel.
 */
#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/Auth/Models/LoginByCodeServiceOutput.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
// Declarations are enough for these services, as the class only holds shared pointers to them; the
// source file includes what it calls.
class ServiceRunner;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Auth {
class IAuthService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}

namespace Mafia::Presentation::Main::LoginPage {

// Confirms the one-time code (the code panel).
class ConfirmPagePanelController : public Core::MVC::Controller,
                                   public std::enable_shared_from_this<ConfirmPagePanelController> {
public:
    using Output = Services::Auth::Models::LoginByCodeServiceOutput;
    using Inject = engine::Inject<Services::Auth::IAuthService, Services::Navigation::INavigationService,
                                  ServiceRunners::ServiceRunner, Services::Dialogs::IMessageBoxService>;
    // The parameters follow the order of the Inject list, so a change to one needs the same change
    // in the other. The object has to be owned by a shared_ptr: weak_from_this would otherwise
    // give an empty pointer and a retry would end at once.
    ConfirmPagePanelController(std::shared_ptr<Services::Auth::IAuthService> authService,
                               std::shared_ptr<Services::Navigation::INavigationService> navigationService,
                               std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                               std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // LoginByCodeError shows the server's message; a reply without its output counts as failed.
    void LoginByCode(const std::string& code, std::int64_t loginId, std::function<void(const Output&)> onConfirmed);
    // One step back: to the panel before this one.
    void Back();

private:
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    // Passed to RunCall together with the message box service; neither is called directly by this
    // class.
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::LoginPage
