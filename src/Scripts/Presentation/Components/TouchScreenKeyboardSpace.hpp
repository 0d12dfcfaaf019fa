#pragma once
// Keeps room for the on-screen keyboard: every frame the layout element's preferred height
// becomes the keyboard's height in the canvas's units while the keyboard is shown, else 0.

#include "engine/Object.hpp"

namespace engine::ui {
class Canvas;
class LayoutElement;
}  // namespace engine::ui

namespace Mafia::Presentation::Components {

class TouchScreenKeyboardSpace : public engine::Component {
public:
    engine::ui::LayoutElement* layoutElement = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    // The keyboard's height scaled to the canvas, truncated; 0 when hidden or nothing to scale by.
    float KeyboardHeightInCanvas() const;

protected:
    void Update() override;
};

}  // namespace Mafia::Presentation::Components
