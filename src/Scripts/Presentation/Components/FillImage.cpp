#include "Scripts/Presentation/Components/FillImage.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Mafia::Presentation::Components {

void FillImage::SetWidth(float value, float maxValue) {
    if (!_targetRectTransform) return;
    _targetRectTransform->gameObject().SetActive(value != 0);
    // A maximum of 0 or less would divide by zero: the bar is then empty.
    const float share = maxValue > 0 ? std::clamp(value, 0.0f, maxValue) / maxValue : 0.0f;
    const float width = std::clamp(share * _maxWidth, std::min(_minWidth, _maxWidth), _maxWidth);
    auto size = _targetRectTransform->sizeDelta();
    size.x = width;
    _targetRectTransform->set_sizeDelta(size);
}

}  // namespace Mafia::Presentation::Components
