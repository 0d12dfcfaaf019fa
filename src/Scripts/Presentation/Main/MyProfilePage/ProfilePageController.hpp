/*
 * Declares the controller that stands between the own profile page and the account, dialog and
 * rename services. The page reads the cached account through it and sends its clicks to it. The
 * services are only forward-declared here, so including this header doesn't pull in their
 * definitions.
 */
#pragma once
// The own profile's actions: the rename (the road the main menu takes too) and the copy of
// the signed-in player's unique code, confirmed by a one-button box.

#include "Scripts/Core/MVC/Controller.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
class IMessageBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::Dialogs {
class DisplayNameChange;
}

namespace Mafia::Presentation::Main::MyProfilePage {

class ProfilePageController : public Core::MVC::Controller {
public:
    static constexpr const char* UserCodeCopiedText = "کد کاربری کپی شد";

    using Inject = engine::Inject<Services::Account::IAccountService, Services::Dialogs::IMessageBoxService,
                                  Services::Startup::IStartupService, Services::Dialogs::DialogBoxService,
                                  ServiceRunners::ServiceRunner>;
    // The Inject list above names the same services in the same order as these parameters; change
    // both together.
    ProfilePageController(std::shared_ptr<Services::Account::IAccountService> accountService,
                          std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                          std::shared_ptr<Services::Startup::IStartupService> startupService,
                          std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                          std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);

    void CopyTextToClipboard();
    void ShowChangeDisplayNameDialogBox();
    void ChangeDisplayName(const std::string& displayName);

    // May hold null, so callers check it before asking for the account.
    const std::shared_ptr<Services::Account::IAccountService>& accountService() const { return _accountService; }

private:
    // Has to stay declared before the rename helper: members are initialised in declaration order,
    // and the constructor copies the service here before moving it on.
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    // A shared pointer can hold a type that is incomplete here, because the deleter is fixed where
    // the object is made, in the source file.
    std::shared_ptr<Dialogs::DisplayNameChange> _rename;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
