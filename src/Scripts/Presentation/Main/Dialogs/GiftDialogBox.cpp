#include "Scripts/Presentation/Main/Dialogs/GiftDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Dialogs {

using Services::Infrastructure::ServiceResponse;

void GiftDialogBox::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                   std::shared_ptr<Services::Shops::IShopService> shopService) {
    _accountService = std::move(accountService);
    _serviceRunner = std::move(serviceRunner);
    _shopService = std::move(shopService);
}

void GiftDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &GiftDialogBox::InjectServices);
}

void GiftDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_avatarItemView", _avatarItemView);
    binder.Bind("_displayName", _displayName);
    binder.Bind(_kind == GiftKind::Coin ? "_coin" : "_gem", _amountText);
    binder.Bind("_button", _button);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void GiftDialogBox::Awake() {
    DialogBox::Awake();
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { Give(); });
}

void GiftDialogBox::SetData(const Receiver& output, int amount, std::function<void()> onFinish) {
    _output = output;
    _amount = amount;
    _onFinish = std::move(onFinish);
    _avatarItemView->SetAvatar(output.avatarDetails);
    _displayName->SetDisplayName(output.displayName, false, 0);
    _amountText->set_persianText(std::to_string(amount));
}

void GiftDialogBox::Give() {
    if (!_serviceRunner || !_shopService || _output.id == 0 || _amount < 1) return;
    // The retry and the finish carry what they need, never the dialog, which may be gone by then.
    const auto self = engine::MakeRef(*this);
    const auto kind = _kind;
    const auto account = _accountService;
    const auto receiver = _output.id;
    const auto amount = _amount;
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, kind == GiftKind::Coin ? "GiveCoinAsGift" : "GiveGemAsGift", false,
        [&](auto keep) {
            return kind == GiftKind::Coin ? _shopService->GiveCoinAsGift(receiver, amount, std::move(keep))
                                          : _shopService->GiveGemAsGift(receiver, amount, std::move(keep));
        },
        [self, kind, account, amount, runner = _serviceRunner](const ServiceResponse<>& response) {
            if (!response.isSucceeded) {
                runner->PrompRetryOrCancell(response, [self] {
                    if (auto* dialog = self.Get()) dialog->Give();
                });
                return;
            }
            if (const auto data = account ? account->data() : nullptr) {
                if (kind == GiftKind::Coin)
                    data->AddCoinGift(-std::int64_t{amount});
                else
                    data->AddGemGift(-std::int64_t{amount});
            }
            if (auto* dialog = self.Get()) {
                if (dialog->_onFinish) dialog->_onFinish();
                dialog->Hide();
            }
        });
}

}  // namespace Mafia::Presentation::Main::Dialogs
