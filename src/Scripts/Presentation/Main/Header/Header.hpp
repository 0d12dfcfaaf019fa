#pragma once
// The page header: the signed-in player's coins and gems, kept up to date from the account
// while the header exists, and a back button that goes back as the back key does. Its parts:
// "coins" and "gems" (shaped texts) and the optional "_backButton" (a button).

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Button;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}
namespace Mafia::Services::Startup::Models {
class AccountDetailsServiceOutput;
}

namespace Mafia::Presentation::Main::Header {

class Header : public engine::Component, public engine::ui::IBindable {
public:
    void Inject(std::shared_ptr<Services::Account::IAccountService> accountService,
                std::shared_ptr<Services::Navigation::INavigationService> navigationService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::int32_t coins() const { return _coins; }
    void set_coins(std::int32_t value);
    std::int32_t gems() const { return _gems; }
    void set_gems(std::int32_t value);

    // Shows the account's coins and gems (nothing changes before there is an account).
    void Refresh();
    void SetActive(bool value);
    // Either change refreshes both counters; the values passed are not used.
    void OnCoinChanged(std::int32_t oldValue, std::int32_t newValue);
    void OnGemChanged(std::int32_t oldValue, std::int32_t newValue);

    Plugins::PersianSupport::PersianText* coinText() const { return _coinText; }
    Plugins::PersianSupport::PersianText* gemText() const { return _gemText; }
    engine::ui::Button* backButton() const { return _backButton; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Follows the coin and gem changes of the account object of the moment.
    void FollowAccount();

    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    engine::ui::Button* _backButton = nullptr;
    std::int32_t _coins = 0;
    std::int32_t _gems = 0;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Navigation::INavigationService> _navigationService;
    bool _started = false;
    std::weak_ptr<Services::Startup::Models::AccountDetailsServiceOutput> _followed;
    engine::ScopedSubscription _coinSubscription;
    engine::ScopedSubscription _gemSubscription;
    engine::ScopedSubscription _backSubscription;
};

}  // namespace Mafia::Presentation::Main::Header
