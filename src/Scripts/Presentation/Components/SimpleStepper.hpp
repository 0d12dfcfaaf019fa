#pragma once
// A numeric stepper with two plain buttons.

#include "Scripts/Presentation/Components/StepperValue.hpp"

namespace engine::ui {
class Button;
}

namespace Mafia::Presentation::Components {

class SimpleStepper : public StepperValue {
public:
    engine::ui::Button* _decreaseButton = nullptr;
    engine::ui::Button* _increaseButton = nullptr;

    // Both bounds constrained; the value set without an event.
    void Configure(int minValue, int maxValue, int stepValue, int value);

protected:
    void Start() override;

private:
    engine::ScopedSubscription _decreaseClicked;
    engine::ScopedSubscription _increaseClicked;
};

}  // namespace Mafia::Presentation::Components
