/*
 * Keeps an optional gender and mirrors it in the sprites of two buttons. A click goes through Set,
 * which passes only a changed value on to set_gender; that stores it and redraws both buttons.
 */
#include "Scripts/Presentation/Main/RegistrationPage/GenderSelector.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RegistrationPage {

void GenderSelector::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("manButton", _manButton);
    binder.Bind("womanButton", _womanButton);
}

void GenderSelector::Awake() {
    // The handlers capture this, so their subscriptions are kept in a member of the same
    // component.
    if (_manButton) _subscriptions.push_back(_manButton->onClick.SubscribeScoped([this] { Set(Gender::Man); }));
    if (_womanButton) _subscriptions.push_back(_womanButton->onClick.SubscribeScoped([this] { Set(Gender::Woman); }));
    if (_initialized) Initialize();
}

void GenderSelector::Set(std::optional<Gender> value) {
    if (value != _gender) set_gender(value);
}

void GenderSelector::set_gender(std::optional<Gender> value) {
    _gender = value;
    Initialize();
}

void GenderSelector::Initialize() {
    // An empty optional equals neither constant, so with nothing chosen both buttons get the
    // inactive sprite.
    Show(_manButton, _gender == Gender::Man);
    Show(_womanButton, _gender == Gender::Woman);
}

void GenderSelector::Show(engine::ui::Button* button, bool active) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->set_sprite(active ? _activeSprite : _deactiveSprite);
}

}  // namespace Mafia::Presentation::Main::RegistrationPage
