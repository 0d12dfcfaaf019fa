#pragma once
// Buying and wearing an avatar, a frame or a crown, as the shop and the avatar page both do:
// the balance of the item's own currency is checked before anything is sent; the purchase
// goes to the shop service (which takes the price from that currency and adds the number to
// the inventory, only from a reply that succeeded); the bought or owned number is worn through
// the account service. Every request runs on the service runner with its progress box; a
// failure offers retry or cancel, the retry of a purchase checking the balance again.
//
// A value of services: copies made for the callbacks of a request refer to nothing that dies.

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Startup::Models {
class AccountDetailsServiceOutput;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::AvatarPage {

class LookPurchase {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    static constexpr const char* NotEnoughGemsText = "الماس کافی نداری";
    static constexpr const char* NotEnoughCoinsText = "سکه کافی نداری";

    LookPurchase(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                 std::shared_ptr<Services::Shops::IShopService> shopService,
                 std::shared_ptr<Services::Account::IAccountService> accountService,
                 std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    // The account's number of that type, and its inventory of that type.
    static std::int32_t Worn(const Services::Startup::Models::AccountDetailsServiceOutput& account, AvatarType type);
    static const std::vector<std::int32_t>& Inventory(const Services::Startup::Models::AccountDetailsServiceOutput& account,
                                                      AvatarType type);
    bool IsSelected(std::int32_t modelId, AvatarType type) const;
    bool IsOwned(std::int32_t modelId, AvatarType type) const;
    // The balance of the item's currency covers its cost (false for any other currency).
    bool HasEnoughCurrency(const Item& item) const;

    // Checks the balance (an error box and nothing sent when short), buys, then calls
    // onBought; a refused or failed purchase changes nothing and offers retry or cancel.
    void Buy(const Item& item, AvatarType type, std::function<void()> onBought) const;
    // Wears the number, then calls onWorn.
    void Wear(std::int32_t modelId, AvatarType type, std::function<void()> onWorn) const;

private:
    std::shared_ptr<Services::Startup::Models::AccountDetailsServiceOutput> Account() const;

    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::AvatarPage
