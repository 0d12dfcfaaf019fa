/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Presses and drags become a normalized position, then a value, and end in Set, as do limit
 * changes. Set stores, redraws and notifies in that order, so a listener reads the new state.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// --- Slider ------------------------------------------------------------------------------------

void Slider::set_minValue(float value) {
    _min = value;
    // Reapplying the value pulls it into the new range: 0.2 with the minimum raised to 0.5 becomes
    // 0.5 and raises onValueChanged.
    Set(_value, true);
}

void Slider::set_maxValue(float value) {
    _max = value;
    Set(_value, true);
}

void Slider::set_wholeNumbers(bool value) {
    _whole = value;
    Set(_value, true);
}

void Slider::set_direction(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* rect) {
    _fill = rect ? MakeRef(*rect) : Ref<RectTransform>();
    UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* rect) {
    _handle = rect ? MakeRef(*rect) : Ref<RectTransform>();
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse order, while std::clamp needs lo <= hi.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = std::clamp(v, lo, hi);
    if (_whole) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    const bool changed = v != _value;
    _value = v;
    // Redrawn even if the value is unchanged, because a new limit moves its normalized position.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    if (_max == _min) return 0;
    // Reversed limits work too: 2.5 between 10 and 0 gives -7.5 / -10 = 0.75.
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::set_normalizedValue(float value) { set_value(Lerp(_min, _max, Clamp01(value))); }

void Slider::UpdateVisuals() {
    const int a = axis();
    float n = normalizedValue();
    if (auto* fill = _fill.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) aMin[a] = 1 - n;
        else aMax[a] = n;
        fill->set_anchorMin(aMin);
        fill->set_anchorMax(aMax);
    }
    if (auto* handle = _handle.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        const float at = reversed() ? 1 - n : n;
        aMin[a] = at;
        aMax[a] = at;
        handle->set_anchorMin(aMin);
        handle->set_anchorMax(aMax);
    }
}

void Slider::UpdateDrag(Vector2 screenPosition) {
    // The area the handle (or fill) moves in, else the slider itself.
    RectTransform* area = nullptr;
    if (auto* h = _handle.Get()) area = h->parent();
    if (!area)
        if (auto* f = _fill.Get()) area = f->parent();
    if (!area) area = &rectTransform();
    Vector2 local;
    if (!area->InverseTransformPoint(screenPosition, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0) return;
    // In an area from -100 to 100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
    float n = Clamp01((local[a] - r.min()[a]) / size);
    if (reversed()) n = 1 - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call selects the widget; the value then jumps to the pressed point without waiting
    // for a drag.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

}  // namespace engine::ui
