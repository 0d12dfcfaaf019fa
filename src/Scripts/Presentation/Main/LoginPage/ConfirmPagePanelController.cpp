/*
 * Sends a one-time code with its login id to the auth service through RunCall, which gets three
 * parts: the call itself, a check of the reply and a retry. The check decides between success and
 * failure and hands the output to the caller's callback. The retry starts the whole request again
 * with the same values.
 */
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanelController.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"

namespace Mafia::Presentation::Main::LoginPage {

using Services::Infrastructure::ServiceResponse;

ConfirmPagePanelController::ConfirmPagePanelController(
    std::shared_ptr<Services::Auth::IAuthService> authService,
    std::shared_ptr<Services::Navigation::INavigationService> navigationService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService)
    : _authService(std::move(authService)),
      _navigationService(std::move(navigationService)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)) {}

void ConfirmPagePanelController::LoginByCode(const std::string& code, std::int64_t loginId,
                                             std::function<void(const Output&)> onConfirmed) {
    using Response = ServiceResponse<Output>;
    // A weak pointer lets a waiting retry exist without keeping the controller alive.
    std::weak_ptr<ConfirmPagePanelController> self = weak_from_this();
    ServiceRunners::RunCall<Response>(
        _serviceRunner, _messageBoxService,
        {.tag = "LoginByCode", .silent = false, .errorCode = Domain::Enums::ApiResultCode::LoginByCodeError},
        [&](auto keep) { return _authService->LoginByCode(code, loginId, std::move(keep)); },
        [onConfirmed](const Response& response) {
            // Returning false reports the reply as failed, and onConfirmed is not called.
            if (!response.output) return false;
            // The callback is optional; an empty one still leaves the call a success.
            if (onConfirmed) onConfirmed(*response.output);
            return true;
        },
        [self, code, loginId, onConfirmed] {
            // The values were copied when the request started. With code 1234 and login id 7, a
            // retry sends 1234 and 7 again, even if the field has been edited since. When the
            // controller is gone, the retry does nothing.
            if (auto controller = self.lock()) controller->LoginByCode(code, loginId, onConfirmed);
        });
}

void ConfirmPagePanelController::Back() { _navigationService->Back(); }

}  // namespace Mafia::Presentation::Main::LoginPage
