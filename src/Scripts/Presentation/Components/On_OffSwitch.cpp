#include "Scripts/Presentation/Components/On_OffSwitch.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Components {

void On_OffSwitch::set_isOn(bool value) {
    _isOn = value;
    if (_onOffImage) _onOffImage->set_sprite(value ? _onSprite : _offSprite);
    onSwitch.Invoke(value);
}

void On_OffSwitch::Initialize() { set_isOn(_isOn); }

void On_OffSwitch::Select() { set_isOn(!_isOn); }

// Despite its name it raises onSwitch like every assignment: callers rely on that.
void On_OffSwitch::SetValueSilently(bool value) { set_isOn(value); }

void On_OffSwitch::Start() {
    if (_onOffButton) _clicked = _onOffButton->onClick.SubscribeScoped([this] { Select(); });
    set_isOn(_isOn);
}

}  // namespace Mafia::Presentation::Components
