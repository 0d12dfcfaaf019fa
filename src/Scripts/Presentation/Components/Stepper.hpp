#pragma once
// A numeric stepper whose two buttons repeat while held (RapidButton).

#include "Scripts/Presentation/Components/RapidButton.hpp"
#include "Scripts/Presentation/Components/StepperValue.hpp"

namespace Mafia::Presentation::Components {

class Stepper : public StepperValue {
public:
    RapidButton* _decreaseButton = nullptr;
    RapidButton* _increaseButton = nullptr;
    RateCurve _speedCurve = DefaultRapidRate;

protected:
    void Start() override;
};

}  // namespace Mafia::Presentation::Components
