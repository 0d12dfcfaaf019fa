#pragma once
// A width bar: SetWidth(value, max) shows the target only for a value other than 0 and gives
// it clamp(value, 0, max) / max of the full width, kept within [min width, max width].

#include "engine/Object.hpp"

namespace engine::ui {
class RectTransform;
}

namespace Mafia::Presentation::Components {

class FillImage : public engine::Component {
public:
    engine::ui::RectTransform* _targetRectTransform = nullptr;
    float _maxWidth = 280;
    float _minWidth = 280;

    void SetWidth(float value, float maxValue);
};

}  // namespace Mafia::Presentation::Components
