/*
 * Answers from the account's data what the player wears, owns and can pay for, and sends purchases
 * and wear requests through the service runner. Buy and Wear share one shape: choose the service
 * call by type, run it as a step, then either run the caller's callback on success or give the
 * runner a retry that calls the same method with the same arguments. Buy never wears what it
 * bought; a caller chains the two through onBought. The services are the only state, so a copy
 * behaves like the original.
 */
#include "Scripts/Presentation/Main/AvatarPage/LookPurchase.hpp"

#include "Scripts/Core/Utilities/Money.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::AvatarPage {

using Services::Infrastructure::ServiceResponse;
using Services::Shops::Models::Currency;

LookPurchase::LookPurchase(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                           std::shared_ptr<Services::Shops::IShopService> shopService,
                           std::shared_ptr<Services::Account::IAccountService> accountService,
                           std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService)
    : _serviceRunner(std::move(serviceRunner)),
      _shopService(std::move(shopService)),
      _accountService(std::move(accountService)),
      _messageBoxService(std::move(messageBoxService)) {}

// Read afresh at every call instead of being kept, so each check sees the account as it stands
// then. Null means no service or no data, and every caller has to test for it.
std::shared_ptr<Services::Startup::Models::AccountDetailsServiceOutput> LookPurchase::Account() const {
    return _accountService ? _accountService->data() : nullptr;
}

std::int32_t LookPurchase::Worn(const Services::Startup::Models::AccountDetailsServiceOutput& account, AvatarType type) {
    switch (type) {
    case AvatarType::Avatar: return account.avatarDetails().avatar;
    case AvatarType::Frame: return account.avatarDetails().frame;
    case AvatarType::Crown: return account.avatarDetails().crown;
    }
    // Reached only by a type value outside the three cases.
    return -1;
}

const std::vector<std::int32_t>& LookPurchase::Inventory(const Services::Startup::Models::AccountDetailsServiceOutput& account,
                                                         AvatarType type) {
    switch (type) {
    case AvatarType::Frame: return account.frameInventory;
    case AvatarType::Crown: return account.crownInventory;
    // Avatar leaves the switch to share the last return. A reference must refer to some list, so a
    // value outside the enum gets the avatar list too.
    case AvatarType::Avatar: break;
    }
    return account.avatarInventory;
}

bool LookPurchase::IsSelected(std::int32_t modelId, AvatarType type) const {
    const auto account = Account();
    // Without an account nothing counts as selected; the test comes first so that Worn never
    // dereferences null.
    return account && Worn(*account, type) == modelId;
}

bool LookPurchase::IsOwned(std::int32_t modelId, AvatarType type) const {
    const auto account = Account();
    if (!account) return false;
    // A reference into the account, not a copy: the local shared pointer above keeps the list
    // alive during the search.
    const auto& owned = Inventory(*account, type);
    return std::find(owned.begin(), owned.end(), modelId) != owned.end();
}

bool LookPurchase::HasEnoughCurrency(const Item& item) const {
    const auto account = Account();
    if (!account) return false;
    switch (item.currency) {
    // A price below zero is no price: never payable.
    case Currency::Gem: return Core::Utilities::CanPay(account->gems(), item.cost);
    case Currency::Coin: return Core::Utilities::CanPay(account->coins(), item.cost);
    // A currency without a balance here can never be paid with, whatever the cost, even 0.
    default: return false;
    }
}

void LookPurchase::Buy(const Item& item, AvatarType type, std::function<void()> onBought) const {
    // Tested before the balance: HasEnoughCurrency is false for other currencies as well, and the
    // box below would then complain about coins.
    if (item.currency != Currency::Gem && item.currency != Currency::Coin) {
        // The catalogue sells looks for coins or gems only: nothing is sent for anything else.
        return;
    }
    if (!HasEnoughCurrency(item)) {
        if (_messageBoxService)
            _messageBoxService->Error(item.currency == Currency::Gem ? NotEnoughGemsText : NotEnoughCoinsText,
                                      ServiceRunners::ErrorCaption, nullptr);
        return;
    }
    // The reply can arrive after this object is gone, so the callback holds a copy, which shares
    // the services, and never `this`.
    const LookPurchase self = *this;
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "BuyLook", false,
        [&](auto keep) {
            // This lambda captures by reference and is valid only until Buy returns; the reply
            // lambda below captures by value for that reason.
            switch (type) {
            case AvatarType::Frame: return _shopService->BuyFrame(item.id, item.modelId, item.cost, item.currency, std::move(keep));
            case AvatarType::Crown: return _shopService->BuyCrown(item.id, item.modelId, item.cost, item.currency, std::move(keep));
            case AvatarType::Avatar: break;
            }
            return _shopService->BuyAvatar(item.id, item.modelId, item.cost, item.currency, std::move(keep));
        },
        [self, item, type, onBought](const ServiceResponse<>& response) {
            if (response.isSucceeded) {
                if (onBought) onBought();
                return;
            }
            // The retry goes through both checks again. If a cost of 100 coins was covered at
            // first but only 80 are left now, it ends in the coins message and sends nothing.
            self._serviceRunner->PrompRetryOrCancell(response, [self, item, type, onBought] { self.Buy(item, type, onBought); });
        });
}

// Ownership is not tested here, so pass a number from the inventory or one just bought. No price
// is involved, so unlike Buy there is no check before the request.
void LookPurchase::Wear(std::int32_t modelId, AvatarType type, std::function<void()> onWorn) const {
    const LookPurchase self = *this;
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "WearLook", false,
        [&](auto keep) {
            switch (type) {
            case AvatarType::Frame: return _accountService->SetFrame(modelId, std::move(keep));
            case AvatarType::Crown: return _accountService->SetCrown(modelId, std::move(keep));
            case AvatarType::Avatar: break;
            }
            return _accountService->SetAvatar(modelId, std::move(keep));
        },
        [self, modelId, type, onWorn](const ServiceResponse<>& response) {
            if (response.isSucceeded) {
                if (onWorn) onWorn();
                return;
            }
            self._serviceRunner->PrompRetryOrCancell(response, [self, modelId, type, onWorn] { self.Wear(modelId, type, onWorn); });
        });
}

}  // namespace Mafia::Presentation::Main::AvatarPage
