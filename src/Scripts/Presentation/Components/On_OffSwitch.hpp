#pragma once
// An on/off switch: every assignment of isOn (even of the value it has) shows the matching
// sprite and raises onSwitch(value). A click of its button flips it.

#include "engine/Event.hpp"
#include "engine/Object.hpp"

#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Components {

class On_OffSwitch : public engine::Component {
public:
    engine::Event<bool> onSwitch;
    std::string _onSprite;
    std::string _offSprite;
    engine::ui::Button* _onOffButton = nullptr;
    engine::ui::Image* _onOffImage = nullptr;

    bool isOn() const { return _isOn; }
    void set_isOn(bool value);
    void Initialize();
    void Select();
    void SetValueSilently(bool value);

protected:
    void Start() override;

private:
    bool _isOn = false;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Components
