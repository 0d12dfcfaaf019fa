#pragma once

#include "Scripts/Core/MVC/Controller.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Auth {
class IAuthService;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Shops {
class IShopService;
}

namespace Mafia::Presentation::Main::LoginPage {

// Signs an existing account in by password, then loads the game data and the shop; also
// starts the forgotten-password road (the password panel).
class LoginByPasswordController : public Core::MVC::Controller,
                                  public std::enable_shared_from_this<LoginByPasswordController> {
public:
    using Action = std::function<void()>;
    using Inject = engine::Inject<Services::Auth::IAuthService, Services::Startup::IStartupService,
                                  Services::Shops::IShopService, Services::Account::IAccountService,
                                  ServiceRunners::ServiceRunner, Services::Dialogs::IMessageBoxService>;
    LoginByPasswordController(std::shared_ptr<Services::Auth::IAuthService> authService,
                              std::shared_ptr<Services::Startup::IStartupService> startupService,
                              std::shared_ptr<Services::Shops::IShopService> shopService,
                              std::shared_ptr<Services::Account::IAccountService> accountService,
                              std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                              std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // Silent; LoginByPasswordError shows the server's message. The service stores the tokens;
    // a succeeded reply without them counts as failed.
    void LoginByPassword(const std::string& mobileNumber, const std::string& password, Action onDone);
    // Silent, each.
    void GetGameData(Action onDone);
    void GetShop(Action onDone);
    // The account's state now; false while no account is loaded.
    bool IsProfileCompleted() const;
    // ForgotPasswordError shows the server's message; a reply without its login id counts as failed.
    void ForgetPassword(const std::string& mobileNumber, std::function<void(std::int64_t)> onDone);

private:
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::LoginPage
