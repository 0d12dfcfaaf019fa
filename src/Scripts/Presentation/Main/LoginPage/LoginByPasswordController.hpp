#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
class SignedInEntry;
}  // namespace Mafia::Presentation::ServiceRunners
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Auth {
class IAuthService;
}

namespace Mafia::Presentation::Main::LoginPage {

// Signs an existing account in by password and goes on into the game (SignedInEntry); also
// starts the forgotten-password road (the password panel).
class LoginByPasswordController : public Core::MVC::Controller,
                                  public std::enable_shared_from_this<LoginByPasswordController> {
public:
    using Action = std::function<void()>;
    using Inject = engine::Inject<Services::Auth::IAuthService, ServiceRunners::SignedInEntry,
                                  ServiceRunners::ServiceRunner, Services::Dialogs::IMessageBoxService>;
    LoginByPasswordController(std::shared_ptr<Services::Auth::IAuthService> authService,
                              std::shared_ptr<ServiceRunners::SignedInEntry> signedInEntry,
                              std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                              std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // Silent; LoginByPasswordError shows the server's message. The service stores the tokens;
    // a succeeded reply without them counts as failed.
    void LoginByPassword(const std::string& mobileNumber, const std::string& password, Action onDone);
    // The shop, the game data, then the home page or the registration; each failed load's
    // retry repeats that load.
    void EnterGame();
    // ForgotPasswordError shows the server's message; a reply without its login id counts as failed.
    void ForgetPassword(const std::string& mobileNumber, std::function<void(std::int64_t)> onDone);

private:
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<ServiceRunners::SignedInEntry> _signedInEntry;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::LoginPage
