/*
 * Shows the price and duration of a VIP lobby, sends the purchase and, on success, moves the
 * account's VIP expiry forward locally. The gem button, wired in Awake, starts BuyVip, which runs
 * the request through the service runner. Its response handler works from captured services and a
 * reference to the dialog that it checks before use. A failed response offers a retry, which goes
 * through BuyVip again.
 */
#include "Scripts/Presentation/Main/Dialogs/BuyVipDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

void BuyVipDialogBox::Construct(std::shared_ptr<Services::Shops::IShopService> shopService,
                                std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                std::shared_ptr<Services::Account::IAccountService> accountService,
                                std::shared_ptr<Services::Startup::IStartupService> startupService) {
    _shopService = std::move(shopService);
    _serviceRunner = std::move(serviceRunner);
    _accountService = std::move(accountService);
    _startupService = std::move(startupService);
}

void BuyVipDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    // Construct's parameter list decides which services the container supplies, so a new
    // dependency is added there.
    container.Call(*this, &BuyVipDialogBox::Construct);
}

void BuyVipDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_gemButton", _gemButton);
    binder.Bind("_gemText", _gemText);
    binder.Bind("_messsageText", _messsageText);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void BuyVipDialogBox::Awake() {
    // Needs _gemButton already bound. The subscription is a member, which ties the handler
    // capturing this to the dialog's lifetime.
    _buy = _gemButton->onClick.SubscribeScoped([this] { BuyVip(); });
}

BuyVipDialogBox& BuyVipDialogBox::SetData(std::int32_t cost) {
    set_cost(cost);
    const auto data = _startupService ? _startupService->data() : nullptr;
    // Zero hours are shown when the startup data or its settings are absent.
    const auto hours = data && data->settings ? data->settings->lobbyVipDurationHours : 0;
    std::string text = MessageFormat;
    // The 3 is the length of "{0}", so with 24 hours the placeholder becomes "24". MessageFormat
    // must keep that placeholder: if find came back with npos, replace would throw
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(hours));
    _messsageText->set_persianText(text);
    return *this;
}

void BuyVipDialogBox::set_cost(std::int32_t value) {
    _cost = value;
    _gemText->set_persianText(std::to_string(value));
}

void BuyVipDialogBox::BuyVip() {
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The request captures the shop service by value and the response handler captures the other
    // services too, so neither reads members of a dialog that may be gone when the answer arrives.
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "BuyVip", false, [service = _shopService](auto callback) { return service->BuyVip(callback); },
        [ref = engine::MakeRef(*this), runner = _serviceRunner, account = _accountService,
         startup = _startupService](const Response& response) {
            if (response.isSucceeded) {
                // Runs before the dialog is looked up, so a paid purchase extends the expiry even
                // if the dialog no longer exists.
                ExtendVip(account, startup);
                if (auto* dialog = ref.Get()) dialog->Hide();
                return;
            }
            // A retry starts over through the dialog, so it does nothing once the dialog is gone.
            runner->PrompRetryOrCancell(response, [ref] {
                if (auto* dialog = ref.Get()) dialog->BuyVip();
            });
        });
}

// The expiry counts on the server's clock, and a purchase made while VIP still runs adds to it.
void BuyVipDialogBox::ExtendVip(const std::shared_ptr<Services::Account::IAccountService>& accountService,
                                const std::shared_ptr<Services::Startup::IStartupService>& startupService) {
    const auto data = startupService ? startupService->data() : nullptr;
    const auto hours = data && data->settings ? data->settings->lobbyVipDurationHours : 0;
    auto account = accountService ? accountService->data() : nullptr;
    // With no account loaded there is no expiry to move.
    if (!account) return;
    auto from = Services::Infrastructure::ServerTime::now();
    // With 24 VIP hours and a server time of 10:00, an expiry at 12:00 today becomes 12:00
    // tomorrow, while a past or unset expiry gives 10:00 tomorrow.
    if (const auto& expiry = account->lobbyVipDate(); expiry && *expiry > from) from = *expiry;
    account->set_lobbyVipDate(from + Core::Time::TimeSpan::FromHours(hours));
}

}  // namespace Mafia::Presentation::Main::Dialogs
