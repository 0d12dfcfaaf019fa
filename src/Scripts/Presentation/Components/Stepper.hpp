#pragma once
// A numeric stepper whose two buttons repeat while held (RapidButton).

#include "Scripts/Presentation/Components/RapidButton.hpp"
#include "Scripts/Presentation/Components/StepperValue.hpp"
#include "engine/Event.hpp"

#include <vector>

namespace Mafia::Presentation::Components {

class Stepper : public StepperValue {
public:
    RapidButton* _decreaseButton = nullptr;
    RapidButton* _increaseButton = nullptr;
    RateCurve _speedCurve = DefaultRapidRate;

protected:
    void Start() override;

private:
    std::vector<engine::ScopedSubscription> _subscriptions;  // the buttons' events it listens to
};

}  // namespace Mafia::Presentation::Components
