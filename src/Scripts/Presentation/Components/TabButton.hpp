#pragma once
// The button of one tab: a click raises onSelect(index) and then lights the button, so the
// clicked tab lights after its controller has dimmed them all. Active shows the active
// image (and makes it the button's target graphic) and hides the other; Deactive the reverse.

#include "engine/Event.hpp"
#include "engine/Object.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Components {

class TabButton : public engine::Component {
public:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _activeImage = nullptr;
    engine::ui::Image* _deactiveImage = nullptr;
    int index = 0;
    engine::Event<int> onSelect;

    void Active();
    void Deactive();

protected:
    void Awake() override;

private:
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Components
