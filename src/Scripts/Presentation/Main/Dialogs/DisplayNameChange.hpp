#pragma once
// The rename road shared by the main menu and the own profile: the rename dialog opened with
// the free renames left and the price, then the new name sent through the service runner. On
// success the account takes the name, pays the price when no free rename is left, and counts
// one free rename fewer, never below zero. A failure offers retry or cancel with the same name
// and changes nothing.

#include "engine/Ref.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class ChangeDisplayNameDialogBox;

class DisplayNameChange : public std::enable_shared_from_this<DisplayNameChange> {
public:
    DisplayNameChange(std::shared_ptr<Services::Account::IAccountService> accountService,
                      std::shared_ptr<Services::Startup::IStartupService> startupService,
                      std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                      std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);

    void ShowChangeDisplayNameDialogBox();
    void ChangeDisplayName(const std::string& displayName);

private:
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    engine::Ref<ChangeDisplayNameDialogBox> _dialog;
};

}  // namespace Mafia::Presentation::Main::Dialogs
