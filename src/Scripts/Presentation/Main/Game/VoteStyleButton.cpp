/*
 * Switches a vote button between its two looks and forwards engine clicks to the derived class's
 * Clicked. Awake needs the button that BindFields stores, and ReceiveOwn needs the injected
 * account service. Clicks are forwarded in either state, so a derived class has to check
 * _clickable itself.
 */
#include "Scripts/Presentation/Main/Game/VoteStyleButton.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game {

void VoteStyleButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("background", _background);
    binder.Bind(".", _button);
    binder.Bind("icon", _icon);
}

void VoteStyleButton::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>());
}

void VoteStyleButton::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService) {
    _accountService = std::move(accountService);
}

void VoteStyleButton::set_clickable(bool value) {
    _clickable = value;
    if (_background) _background->set_sprite(value ? _activeBackgroundSprite : _deactiveBackgroundSprite);
    if (_icon) _icon->set_sprite(value ? _activeIconSprite : _deactiveIconSprite);
}

void VoteStyleButton::ReceiveOwn(std::int64_t actingUserId) {
    // Without a service or a loaded account nobody counts as the own user, and the button keeps
    // its state.
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account || account->userId != actingUserId) return;
    set_clickable(false);
}

void VoteStyleButton::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { Clicked(); });
}

}  // namespace Mafia::Presentation::Main::Game
