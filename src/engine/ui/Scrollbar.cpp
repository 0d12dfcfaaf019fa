/*
 * Keeps a scrollbar's value and handle size within 0..1 and turns both into the handle's anchors;
 * a drag runs the same mapping backwards, from pointer to value. Value changes go through Set,
 * which clamps, snaps, redraws and then notifies. OnBeginDrag stores the grab point that OnDrag
 * subtracts, so it has to run first.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// --- Scrollbar ---------------------------------------------------------------------------------

void Scrollbar::set_size(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int steps) {
    _steps = std::max(0, steps);
    Set(_value, true);
}

void Scrollbar::set_direction(Direction d) {
    _direction = d;
    UpdateVisuals();
}

void Scrollbar::set_handleRect(RectTransform* rect) {
    _handle = rect ? MakeRef(*rect) : Ref<RectTransform>();
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    float v = Clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step stays continuous, as it would
    // divide by zero.
    if (_steps > 1) v = std::round(v * static_cast<float>(_steps - 1)) / static_cast<float>(_steps - 1);
    const bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Scrollbar::UpdateVisuals() {
    auto* handle = _handle.Get();
    if (!handle) return;
    const int a = axis();
    const float v = reversed() ? 1 - _value : _value;
    Vector2 aMin{0, 0}, aMax{1, 1};
    // The handle travels only over the part it does not cover: value 0.5 and size 0.2 give anchors
    // 0.4 to 0.6.
    aMin[a] = v * (1 - _size);
    aMax[a] = aMin[a] + _size;
    handle->set_anchorMin(aMin);
    handle->set_anchorMax(aMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    _dragOffset = {};
    auto* handle = _handle.Get();
    if (!handle || eventData.button != PointerEventData::InputButton::Left) return;
    Vector2 local;
    // Keeping the grab point relative to the handle's centre stops the handle from jumping to the
    // pointer.
    if (handle->InverseTransformPoint(eventData.position, local)) _dragOffset = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    auto* handle = _handle.Get();
    if (!handle || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    RectTransform* area = handle->parent();
    if (!area) return;
    Vector2 local;
    if (!area->InverseTransformPoint(eventData.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const Vector2 handleCorner = local - _dragOffset - r.min() - handle->rect().size() * 0.5f;
    const float remaining = r.size()[a] * (1 - _size);
    // A handle that fills the area has no travel to divide by.
    if (remaining <= 0) return;
    float v = handleCorner[a] / remaining;
    if (reversed()) v = 1 - v;
    set_value(v);
}

}  // namespace engine::ui
