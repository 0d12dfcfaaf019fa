#include "Scripts/Presentation/Main/Dialogs/DisplayNameChange.hpp"

#include "Scripts/Core/Utilities/Money.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Engine.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

DisplayNameChange::DisplayNameChange(std::shared_ptr<Services::Account::IAccountService> accountService,
                                     std::shared_ptr<Services::Startup::IStartupService> startupService,
                                     std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                     std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner)
    : _accountService(std::move(accountService)),
      _startupService(std::move(startupService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _serviceRunner(std::move(serviceRunner)) {}

namespace {
std::int32_t RenamePrice(const std::shared_ptr<Services::Startup::IStartupService>& startup) {
    const auto data = startup ? startup->data() : nullptr;
    return data && data->settings ? data->settings->buyingRenameAbilityCoin : 0;
}
}  // namespace

void DisplayNameChange::ShowChangeDisplayNameDialogBox() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account || !_dialogBoxService) return;
    auto* dialog = _dialogBoxService->Get<ChangeDisplayNameDialogBox>(ChangeDisplayNameDialogBox::DialogKey);
    if (!dialog) return;
    _dialog = engine::MakeRef(*dialog);
    const std::int32_t price = RenamePrice(_startupService);
    dialog->SetData(account->renameAbilityCount, price, Core::Utilities::CanPay(account->coins(), price),
                    [weak = weak_from_this()](const std::string& name) {
                        if (auto self = weak.lock()) self->ChangeDisplayName(name);
                    });
    dialog->Show();
}

void DisplayNameChange::ChangeDisplayName(const std::string& displayName) {
    if (auto* dialog = _dialog.Get(); dialog && !dialog->isHiding()) dialog->Hide();
    if (!_serviceRunner || !_accountService) return;
    using Response = Services::Infrastructure::ServiceResponse<>;
    auto decide = [weak = weak_from_this(), displayName](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (!response.isSucceeded) {
            self->_serviceRunner->PrompRetryOrCancell(response, [weak = self->weak_from_this(), displayName] {
                if (auto again = weak.lock()) again->ChangeDisplayName(displayName);
            });
            return;
        }
        const auto account = self->_accountService->data();
        if (!account) return;
        account->set_displayName(displayName);
        // A paid rename costs its price; one the server names below zero costs nothing.
        if (account->renameAbilityCount <= 0) {
            const auto price = Core::Utilities::PriceOf(RenamePrice(self->_startupService));
            if (!account->AddCoins(-std::int64_t{price.value_or(Core::Utilities::Money{}).value()}))
                self->_serviceRunner->engine().log().Error("The rename's price was more than the coins held");
        }
        // Every rename takes one from the count, a paid one too: it may go below zero, which every
        // reader takes as no free rename left.
        account->renameAbilityCount -= 1;
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "ChangeDisplayName", false,
        [service = _accountService, displayName](auto callback) { return service->ChangeDisplayName(displayName, callback); },
        std::move(decide));
}

}  // namespace Mafia::Presentation::Main::Dialogs
