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
namespace Mafia::Services::Application {
class IApplicationService;
}

namespace Mafia::Presentation::Main::LoginPage {

// Sets the password chosen after a one-time code, signs in with it and restarts (the
// new-password panel).
class SetPasswordController : public Core::MVC::Controller,
                              public std::enable_shared_from_this<SetPasswordController> {
public:
    using Action = std::function<void()>;
    static constexpr const char* RepeatPasswordNotCorrectText = "کلمه عبور با تکرار آن مطابقت ندارد";
    static constexpr const char* WrongPasswordText = "کلمه عبور جدیدی که وارد کردی قابل قبول نیست";

    using Inject = engine::Inject<Services::Auth::IAuthService, Services::Application::IApplicationService,
                                  ServiceRunners::ServiceRunner, Services::Dialogs::IMessageBoxService>;
    SetPasswordController(std::shared_ptr<Services::Auth::IAuthService> authService,
                          std::shared_ptr<Services::Application::IApplicationService> applicationService,
                          std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                          std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // SetNewPasswordError shows the server's message.
    void SetNewPassword(const std::string& newPassword, const std::string& resetPasswordKey, std::int64_t userId,
                        Action onSetNewPassword);
    // Silent; LoginByPasswordError shows the server's message; a succeeded reply without the
    // token pair counts as failed (a restart without it would only return to the sign-in).
    void LoginByPassword(const std::string& mobileNumber, const std::string& password, Action onDone);
    void RestartGame();
    void ShowRepeatPasswordNotCorrcetMessageBox();
    void ShowWrongPasswordMessageBox();

private:
    std::shared_ptr<Services::Auth::IAuthService> _authService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::LoginPage
