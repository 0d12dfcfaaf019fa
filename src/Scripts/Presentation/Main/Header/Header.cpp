/*
 * Copies the account's two balances into the header texts and ties a back button to navigation.
 * Start and the later change events all go through Refresh, which first makes sure the handlers
 * hang on the current account object and then reads both amounts from it. A replaced account
 * object is therefore picked up at the next Refresh, not at the moment of the swap.
 */
#include "Scripts/Presentation/Main/Header/Header.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"

#include <string>

namespace Mafia::Presentation::Main::Header {

void Header::Inject(std::shared_ptr<Services::Account::IAccountService> accountService,
                    std::shared_ptr<Services::Navigation::INavigationService> navigationService) {
    _accountService = std::move(accountService);
    _navigationService = std::move(navigationService);
}

void Header::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &Header::Inject); }

void Header::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("coins", _coinText);
    binder.Bind("gems", _gemText);
    binder.BindOptional("_backButton", _backButton);
}

void Header::Start() {
    // Must be set before the Refresh below, because FollowAccount returns early while it is false.
    _started = true;
    if (_backButton)
        _backSubscription = _backButton->onClick.SubscribeScoped([this] {
            if (_navigationService) _navigationService->Back();
        });
    Refresh();
}

void Header::FollowAccount() {
    if (!_started || !_accountService) return;
    auto account = _accountService->data();
    // The same object as last time is already subscribed. Only a weak reference is kept, so the
    // header does not prolong the account's life; an expired one locks to null and never equals a
    // live account.
    if (!account || account == _followed.lock()) return;
    _followed = account;
    _coinSubscription = account->onCoinsChanged.SubscribeScoped(
        [this](std::int32_t oldValue, std::int32_t newValue) { OnCoinChanged(oldValue, newValue); });
    _gemSubscription = account->onGemsChanged.SubscribeScoped(
        [this](std::int32_t oldValue, std::int32_t newValue) { OnGemChanged(oldValue, newValue); });
}

void Header::Refresh() {
    FollowAccount();
    auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return;
    set_coins(account->coins());
    set_gems(account->gems());
}

void Header::set_coins(std::int32_t value) {
    // The number is kept even when no text is bound, so coins() still answers with the last value
    // set.
    _coins = value;
    if (_coinText) _coinText->set_persianText(std::to_string(value));
}

void Header::set_gems(std::int32_t value) {
    _gems = value;
    if (_gemText) _gemText->set_persianText(std::to_string(value));
}

void Header::SetActive(bool value) { gameObject().SetActive(value); }

void Header::OnCoinChanged(std::int32_t, std::int32_t) { Refresh(); }

void Header::OnGemChanged(std::int32_t, std::int32_t) { Refresh(); }

// The handlers capture this, so they are dropped here before the header goes away.
void Header::OnDestroy() {
    _coinSubscription.Reset();
    _gemSubscription.Reset();
    _backSubscription.Reset();
    _followed.reset();
}

}  // namespace Mafia::Presentation::Main::Header
