/*
 * Handles the two server calls behind choosing a new password: one stores the password under a
 * reset key, the other signs in with it. Neither method starts the other; the panel links them
 * through the callbacks it passes in and asks for the restart last. Failures are answered inside
 * the runner call with a message or a retry prompt, so a callback runs only after its call has
 * succeeded.
 */
#include "Scripts/Presentation/Main/LoginPage/SetPasswordController.hpp"

#include "Scripts/Presentation/Main/LoginPage/PasswordSignIn.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"

namespace Mafia::Presentation::Main::LoginPage {

using Domain::Enums::ApiResultCode;
using Services::Infrastructure::ServiceResponse;
using ServiceRunners::ErrorCaption;

// The parameters follow the order of the Inject list in the header; change both together.
SetPasswordController::SetPasswordController(
    std::shared_ptr<Services::Auth::IAuthService> authService,
    std::shared_ptr<Services::Application::IApplicationService> applicationService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService)
    : _authService(std::move(authService)),
      _applicationService(std::move(applicationService)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)) {}

void SetPasswordController::SetNewPassword(const std::string& newPassword, const std::string& resetPasswordKey,
                                           std::int64_t userId, Action onSetNewPassword) {
    // Weak, because the user may press retry after the controller is gone; the retry then does
    // nothing.
    std::weak_ptr<SetPasswordController> self = weak_from_this();
    // The start step may capture by reference, since RunCall invokes it before returning. The
    // success and retry steps run later, so they hold copies.
    ServiceRunners::RunCall<ServiceResponse<>>(
        _serviceRunner, _messageBoxService,
        {.tag = "SetNewPassword", .silent = false, .errorCode = ApiResultCode::SetNewPasswordError},
        [&](auto keep) { return _authService->SetNewPassword(newPassword, resetPasswordKey, userId, std::move(keep)); },
        [onSetNewPassword](const ServiceResponse<>&) {
            // An empty action is allowed. The reply carries no output to check, so a success is
            // accepted as it is.
            if (onSetNewPassword) onSetNewPassword();
            return true;
        },
        [self, newPassword, resetPasswordKey, userId, onSetNewPassword] {
            if (auto controller = self.lock())
                controller->SetNewPassword(newPassword, resetPasswordKey, userId, onSetNewPassword);
        });
}

void SetPasswordController::LoginByPassword(const std::string& mobileNumber, const std::string& password,
                                            Action onDone) {
    // The controller is passed only as a lifetime token: once it is destroyed, a retry no longer
    // runs.
    RunPasswordSignIn(weak_from_this(), _authService, _serviceRunner, _messageBoxService, mobileNumber, password,
                      std::move(onDone));
}

void SetPasswordController::RestartGame() { _applicationService->Restart(); }

void SetPasswordController::ShowRepeatPasswordNotCorrcetMessageBox() {
    _messageBoxService->Error(RepeatPasswordNotCorrectText, ErrorCaption, nullptr);
}

void SetPasswordController::ShowWrongPasswordMessageBox() {
    _messageBoxService->Error(WrongPasswordText, ErrorCaption, nullptr);
}

}  // namespace Mafia::Presentation::Main::LoginPage
