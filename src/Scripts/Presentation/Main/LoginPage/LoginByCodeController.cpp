/*
 * Asks the auth service for a code for a mobile number and sorts the replies before the panel sees
 * them. A reply passes when the account already exists or when it brings a login id; anything else
 * is reported to RunCall as failed. The panel can then choose its next step from the output alone.
 */
#include "Scripts/Presentation/Main/LoginPage/LoginByCodeController.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"

namespace Mafia::Presentation::Main::LoginPage {

using Services::Infrastructure::ServiceResponse;

LoginByCodeController::LoginByCodeController(std::shared_ptr<Services::Auth::IAuthService> authService,
                                             std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                             std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService)
    : _authService(std::move(authService)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)) {}

void LoginByCodeController::RequestLogin(const std::string& mobile, std::function<void(const Output&)> onCodeSent) {
    // Held weakly so that a retry that is never chosen does not keep the controller alive.
    std::weak_ptr<LoginByCodeController> self = weak_from_this();
    ServiceRunners::RunCall<ServiceResponse<Output>>(
        _serviceRunner, _messageBoxService,
        {.tag = "RequestLogin", .silent = false, .errorCode = Domain::Enums::ApiResultCode::RequestLoginError},
        [&](auto keep) { return _authService->RequestLogin(mobile, std::move(keep)); },
        [onCodeSent](const ServiceResponse<Output>& response) {
            if (!response.output) return false;
            // An existing account goes on to the password panel and needs no id here. So exists
            // with no id passes, new with an id passes, and new with no id fails.
            if (!response.output->userAlreadyExists && !response.output->loginId) return false;
            if (onCodeSent) onCodeSent(*response.output);
            return true;
        },
        [self, mobile, onCodeSent] {
            // Repeats the request for the copied number, not for what the field holds at that
            // moment.
            if (auto controller = self.lock()) controller->RequestLogin(mobile, onCodeSent);
        });
}

}  // namespace Mafia::Presentation::Main::LoginPage
