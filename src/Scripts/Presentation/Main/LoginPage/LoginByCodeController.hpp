#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"
#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}

namespace Mafia::Presentation::Main::LoginPage {

// Asks the server for a one-time code for a mobile number (the mobile-number panel).
class LoginByCodeController : public Core::MVC::Controller,
                              public std::enable_shared_from_this<LoginByCodeController> {
public:
    using Output = Services::Auth::Models::RequestLoginServiceOutput;
    using Inject = engine::Inject<Services::Auth::IAuthService, ServiceRunners::ServiceRunner,
                                  Services::Dialogs::IMessageBoxService>;
    LoginByCodeController(std::shared_ptr<Services::Auth::IAuthService> authService,
                          std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                          std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // A reply that names a new account without its login id counts as failed (retry prompt):
    // the code panel cannot go on without it.
    void RequestLogin(const std::string& mobile, std::function<void(const Output&)> onCodeSent);

private:
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::LoginPage
