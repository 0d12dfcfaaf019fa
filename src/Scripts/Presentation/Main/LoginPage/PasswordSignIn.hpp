#pragma once
// Signing in with a mobile number and a password, as the password panel and the
// new-password panel both do: silent; LoginByPasswordError shows the server's message; a
// succeeded reply without the token pair is a failed call with the retry prompt. The
// authentication service stores the pair before `onDone` runs. The retry runs only while
// `owner` lives.

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Auth {
class IAuthService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::LoginPage {

void RunPasswordSignIn(std::weak_ptr<const void> owner, std::shared_ptr<Services::Auth::IAuthService> authService,
                       std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                       std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                       std::string mobileNumber, std::string password, std::function<void()> onDone);

}  // namespace Mafia::Presentation::Main::LoginPage
