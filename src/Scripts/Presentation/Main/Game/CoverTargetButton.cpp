#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game {

void CoverTargetButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("background", _background);
    binder.Bind(".", _button);
}

void CoverTargetButton::set_isActive(bool value) {
    _isActive = value;
    if (_background) _background->set_sprite(value ? _deactiveBackgroundSprite : _activeBackgroundSprite);
}

void CoverTargetButton::SetActive(bool active) {
    _isShown = active;
    gameObject().SetActive(active);
}

void CoverTargetButton::Select() {
    const bool next = !_isActive;
    if (_isShown && onSelectChanged) onSelectChanged(next);
    set_isActive(next);
}

void CoverTargetButton::Awake() {
    if (!_button) return;
    // onClick is read when clicked, so an owner that binds after the copy is made is still heard.
    _clicked = _button->onClick.SubscribeScoped([this] {
        Select();
        if (onClick) onClick();
    });
}

}  // namespace Mafia::Presentation::Main::Game
