/*
 * Each frame converts the keyboard's pixel height into canvas units and gives it to the layout
 * element.
 */
#include "Scripts/Presentation/Components/TouchScreenKeyboardSpace.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/TouchScreenKeyboard.hpp"

#include <cmath>

namespace Mafia::Presentation::Components {

float TouchScreenKeyboardSpace::KeyboardHeightInCanvas() const {
    using engine::ui::TouchScreenKeyboard;
    if (!TouchScreenKeyboard::visible() || !canvas) return 0;
    const float pixels = TouchScreenKeyboard::height();
    const float canvasHeight = canvas->rectTransform().rect().height;
    const float screenHeight = static_cast<float>(engine::ui::Screen::height());
    // Written as negated comparisons so NaN is refused along with zero and negatives, before the
    // divisions below.
    if (!(pixels > 0) || !(canvasHeight > 0) || !(screenHeight > 0)) return 0;
    // With a screen 1920 high and a canvas 1280 high the scale is 1.5, so 600 pixels become 400
    // units.
    return std::trunc(pixels / (screenHeight / canvasHeight));
}

void TouchScreenKeyboardSpace::Update() {
    if (layoutElement) layoutElement->set_preferredHeight(KeyboardHeightInCanvas());
}

}  // namespace Mafia::Presentation::Components
