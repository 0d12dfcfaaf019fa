#pragma once
// A slider: a value between minValue and maxValue (whole numbers optional), dragged along
// its rectangle. The fill rect's anchors follow the value along the slider's axis; the
// handle rect's anchors sit at the value.

#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return _min; }
    void set_minValue(float value);
    float maxValue() const { return _max; }
    void set_maxValue(float value);
    bool wholeNumbers() const { return _whole; }
    void set_wholeNumbers(bool value);
    float value() const { return _value; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 between min and max.
    float normalizedValue() const;
    void set_normalizedValue(float value);
    Direction direction() const { return _direction; }
    void set_direction(Direction d);
    RectTransform* fillRect() const { return _fill.Get(); }
    void set_fillRect(RectTransform* rect);
    RectTransform* handleRect() const { return _handle.Get(); }
    void set_handleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

private:
    void Set(float value, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPosition);
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _min = 0;
    float _max = 1;
    bool _whole = false;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine::ui
