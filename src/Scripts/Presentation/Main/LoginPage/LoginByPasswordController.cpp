/*
 * Gives the password panel its three actions: sign in, enter the game and ask for a password
 * reset. Signing in is handed to RunPasswordSignIn, and entering the game to SignedInEntry; only
 * the reset request is built here. Sign-in and entry are separate steps, and the panel calls
 * EnterGame from the callback of a successful sign-in.
 */
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordController.hpp"

#include "Scripts/Presentation/Main/LoginPage/PasswordSignIn.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"

namespace Mafia::Presentation::Main::LoginPage {

using Domain::Enums::ApiResultCode;
using Services::Infrastructure::ServiceResponse;

LoginByPasswordController::LoginByPasswordController(
    std::shared_ptr<Services::Auth::IAuthService> authService,
    std::shared_ptr<ServiceRunners::SignedInEntry> signedInEntry,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService)
    : _authService(std::move(authService)),
      _signedInEntry(std::move(signedInEntry)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxService(std::move(messageBoxService)) {}

void LoginByPasswordController::LoginByPassword(const std::string& mobileNumber, const std::string& password,
                                                Action onDone) {
    // The controller goes along only as a weak owner, so a retry after its end does nothing. The
    // weak pointer converts to one of const void, which lets the shared function work without
    // knowing this class.
    RunPasswordSignIn(weak_from_this(), _authService, _serviceRunner, _messageBoxService, mobileNumber, password,
                      std::move(onDone));
}

void LoginByPasswordController::EnterGame() {
    // RepeatLoad makes the retry of a failed shop load repeat that load alone, not the sign-in
    // before it.
    _signedInEntry->Enter(ServiceRunners::SignedInEntry::ShopRetry::RepeatLoad);
}

// Asks for a reset and passes on the login id from the reply, which the code panel then confirms
// just like that of a new account.
void LoginByPasswordController::ForgetPassword(const std::string& mobileNumber,
                                               std::function<void(std::int64_t)> onDone) {
    using Response = ServiceResponse<Services::Auth::Models::ForgetPasswordServiceOutput>;
    // Taken for the retry, which must not prolong the life of the controller.
    std::weak_ptr<LoginByPasswordController> self = weak_from_this();
    ServiceRunners::RunCall<Response>(
        _serviceRunner, _messageBoxService,
        {.tag = "ForgotPassword", .silent = false, .errorCode = ApiResultCode::ForgotPasswordError},
        [&](auto keep) { return _authService->ForgotPassword(mobileNumber, std::move(keep)); },
        [onDone](const Response& response) {
            // Without an output there is no login id to hand on, so the call is reported as failed
            // and onDone is not run.
            if (!response.output) return false;
            if (onDone) onDone(response.output->loginId);
            return true;
        },
        [self, mobileNumber, onDone] {
            // Uses its own copies of the number and callback, so the repeated request is the same
            // as the first.
            if (auto controller = self.lock()) controller->ForgetPassword(mobileNumber, onDone);
        });
}

}  // namespace Mafia::Presentation::Main::LoginPage
