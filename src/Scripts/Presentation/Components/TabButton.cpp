/*
 * Links a click to the tab's look: Awake subscribes to the button, and the handler tells listeners
 * of onSelect before this tab lights itself.
 */
#include "Scripts/Presentation/Components/TabButton.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Components {

namespace {
void Show(engine::ui::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
}  // namespace

void TabButton::Awake() {
    if (!_button) return;
    _clicked = _button->onClick.SubscribeScoped([this] {
        // Must come before Active: TabController's handler dims every tab, this one included, so
        // the reverse order would leave the clicked tab dark.
        onSelect.Invoke(index);
        Active();
    });
}

void TabButton::Active() {
    Show(_activeImage, true);
    Show(_deactiveImage, false);
    if (_button) _button->set_targetGraphic(_activeImage);
}

void TabButton::Deactive() {
    Show(_activeImage, false);
    Show(_deactiveImage, true);
    if (_button) _button->set_targetGraphic(_deactiveImage);
}

}  // namespace Mafia::Presentation::Components
