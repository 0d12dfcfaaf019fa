/*
 * Runs one password sign-in through RunCall and builds its own retry, which calls the same
 * function again with the same arguments. A weak owner decides whether a retry still makes sense.
 * The function holds no state between calls, so everything a retry needs is copied into it.
 */
#include "Scripts/Presentation/Main/LoginPage/PasswordSignIn.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Auth/IAuthService.hpp"

namespace Mafia::Presentation::Main::LoginPage {

// The strings and pointers are taken by value, so they do not depend on the caller's variables.
// The owner may be of any type, as it is only tested for being alive.
void RunPasswordSignIn(std::weak_ptr<const void> owner, std::shared_ptr<Services::Auth::IAuthService> authService,
                       std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                       std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                       std::string mobileNumber, std::string password, std::function<void()> onDone) {
    using Response = Services::Infrastructure::ServiceResponse<Services::Auth::Models::LoginByPasswordServiceOutput>;
    // Copies every argument before the call starts. Each attempt builds a new retry in turn, so
    // the number of attempts has no limit here.
    auto retry = [=] {
        // Once the owner is gone, the retry ends without a request and without calling onDone.
        if (owner.lock())
            RunPasswordSignIn(owner, authService, serviceRunner, messageBoxService, mobileNumber, password, onDone);
    };
    ServiceRunners::RunCall<Response>(
        serviceRunner, messageBoxService,
        {.tag = "LoginByPassword", .silent = true, .errorCode = Domain::Enums::ApiResultCode::LoginByPasswordError},
        [&](auto keep) { return authService->LoginByPassword(mobileNumber, password, std::move(keep)); },
        [onDone](const Response& response) {
            // Without the token pair nothing is signed in: a failed call, not a way on.
            if (!response.output) return false;
            // Runs before success is returned, so the caller's next step starts inside this
            // handler; an empty callback is allowed.
            if (onDone) onDone();
            return true;
        },
        std::move(retry));
}

}  // namespace Mafia::Presentation::Main::LoginPage
