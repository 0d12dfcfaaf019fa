#pragma once
// A scrollbar (see below); it shares the slider's directions.

#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"

namespace engine::ui {

// A scrollbar: a value 0..1 and a handle size 0..1 (the visible fraction), with optional
// steps. Dragging the handle moves the value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = Slider::Direction;

    float value() const { return _value; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return _size; }
    void set_size(float size);
    // 0 or 1: continuous; otherwise the value snaps to that many positions.
    int numberOfSteps() const { return _steps; }
    void set_numberOfSteps(int steps);
    Direction direction() const { return _direction; }
    void set_direction(Direction d);
    RectTransform* handleRect() const { return _handle.Get(); }
    void set_handleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _value = 0;
    float _size = 0.2f;
    int _steps = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _handle;
    Vector2 _dragOffset{};
};

}  // namespace engine::ui
