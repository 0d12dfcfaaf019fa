/*
 * Turns engine button clicks into callbacks or hub calls and keeps the two toggles' sprites in
 * step with their state. BindFields has to fill the part pointers before Awake runs, because Awake
 * skips a missing button and does not try again. The setters only store the state and repaint, so
 * code can set a toggle without telling anyone; the Clicked methods do the telling.
 */
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"

#include "Scripts/Presentation/Main/Game/VoteStyleButton.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game {

void SimpleGameButton::BindFields(engine::ui::FieldBinder& binder) { binder.Bind(".", _button); }

void SimpleGameButton::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick();
    });
}

void ShowingRolesButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind("image", _image);
}

void ShowingRolesButton::set_active(bool value) {
    _active = value;
    if (_image) _image->set_sprite(value ? _activeSprite : _deactiveSprite);
}

// The state is read before the callback and its opposite is written after it, so a set_active made
// inside onClick is overridden. From the initial true, the first click passes true and leaves the
// toggle false. Without a callback the toggle does not flip.
void ShowingRolesButton::Clicked() {
    if (!onClick) return;
    const bool shown = _active;
    onClick(shown);
    set_active(!shown);
}

void ShowingRolesButton::Awake() {
    // Paints the starting state, which no setter call has shown yet.
    set_active(_active);
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { Clicked(); });
}

void MicrophoneModeratorButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind("backgroundImage", _backgroundImage);
    binder.Bind("iconImage", _iconImage);
}

void MicrophoneModeratorButton::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::HubService::IMainHubService>(),
                   container.TryResolve<Services::Account::IAccountService>());
}

void MicrophoneModeratorButton::InjectServices(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                                               std::shared_ptr<Services::Account::IAccountService> accountService) {
    _mainHubService = std::move(mainHubService);
    _accountService = std::move(accountService);
}

void MicrophoneModeratorButton::set_isOn(bool value) {
    _isOn = value;
    if (_backgroundImage) _backgroundImage->set_sprite(value ? _activeBackgroundSprite : _deactiveBackgroundSprite);
    if (_iconImage) _iconImage->set_sprite(value ? _activeIconSprite : _deactiveIconSprite);
}

// The flip comes first because the hub is sent the new state: a click while off sends true.
void MicrophoneModeratorButton::Clicked() {
    set_isOn(!_isOn);
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without a hub or a signed-in account there is nobody to tell; the look still follows.
    if (!_mainHubService || !account) return;
    _mainHubService->SetVoiceStatus(account->userId, _isOn);
}

void MicrophoneModeratorButton::Awake() {
    set_isOn(_isOn);
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { Clicked(); });
}

}  // namespace Mafia::Presentation::Main::Game
