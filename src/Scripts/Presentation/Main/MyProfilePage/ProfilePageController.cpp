/*
 * Carries out the own profile's actions for the page. Copying is done here from the cached
 * account, while both rename calls pass straight to a helper built once in the constructor from
 * the injected services.
 */
#include "Scripts/Presentation/Main/MyProfilePage/ProfilePageController.hpp"

#include "Scripts/Presentation/Main/Dialogs/DisplayNameChange.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/ui/Clipboard.hpp"

namespace Mafia::Presentation::Main::MyProfilePage {

// The account service is copied for this class first and only then moved into the rename helper;
// moving it first would leave this class with a null service.
ProfilePageController::ProfilePageController(std::shared_ptr<Services::Account::IAccountService> accountService,
                                             std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                                             std::shared_ptr<Services::Startup::IStartupService> startupService,
                                             std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                             std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner)
    : _accountService(accountService),
      _messageBoxService(std::move(messageBoxService)),
      _rename(std::make_shared<Dialogs::DisplayNameChange>(std::move(accountService), std::move(startupService),
                                                           std::move(dialogBoxService), std::move(serviceRunner))) {}

void ProfilePageController::CopyTextToClipboard() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // With no cached account the clipboard keeps its content and no confirmation appears.
    if (!account) return;
    engine::ui::Clipboard::set_text(account->uniqueCode);
    if (_messageBoxService) _messageBoxService->Simple(UserCodeCopiedText, "", "باشه", nullptr, false);
}

// The constructor always makes the helper, so it is called without a null check.
void ProfilePageController::ShowChangeDisplayNameDialogBox() { _rename->ShowChangeDisplayNameDialogBox(); }

void ProfilePageController::ChangeDisplayName(const std::string& displayName) { _rename->ChangeDisplayName(displayName); }

}  // namespace Mafia::Presentation::Main::MyProfilePage
