/*
 * Scrolls a content rectangle behind a view rectangle, driven by drags, the wheel, scrollbars and
 * its own motion over time. The input handlers place the content at once; LateUpdate then springs
 * it back or lets it glide, or, during a drag, measures the velocity that the glide will start
 * with. Positions are judged in the view's local space, where CalculateOffset gives the shift that
 * brings the content back within its limits. LateUpdate ends by comparing bounds and position with
 * those it last reported, and on a difference updates the scrollbars and raises onValueChanged, so
 * listeners hear of a move there and not inside the handlers.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

// Compares squared lengths, so a difference shorter than 1e-5 counts as none.
bool Differs(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() >= 1e-10f; }
bool Differs(const ScrollRect::Bounds& a, const ScrollRect::Bounds& b) {
    return Differs(a.min, b.min) || Differs(a.max, b.max);
}

// Critically damped smoothing toward a target (the usual closed form of a spring).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite for a smooth time of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of e^-x, which stays between 0 and 1 for x >= 0, so a long frame
    // cannot make the spring blow up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target; it then lands exactly there with velocity 0
    // instead of swinging to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (auto* v = _viewport.Get()) return *v;
    return rectTransform();
}

void ScrollRect::set_horizontalScrollbar(Scrollbar* bar) {
    _hBar = bar ? MakeRef(*bar) : Ref<Scrollbar>();
    HookScrollbars();
}

void ScrollRect::set_verticalScrollbar(Scrollbar* bar) {
    _vBar = bar ? MakeRef(*bar) : Ref<Scrollbar>();
    HookScrollbars();
}

void ScrollRect::HookScrollbars() {
    // The old subscriptions go first, so a replaced bar stops driving the content. A disabled
    // component stops here with none, and OnEnable hooks the bars again.
    _hBarHook.Reset();
    _vBarHook.Reset();
    if (!isActiveAndEnabled()) return;
    if (auto* h = _hBar.Get()) _hBarHook = h->onValueChanged.SubscribeScoped([this](float v) { SetNormalizedPosition(v, 0); });
    if (auto* v = _vBar.Get()) _vBarHook = v->onValueChanged.SubscribeScoped([this](float x) { SetNormalizedPosition(x, 1); });
}

void ScrollRect::OnEnable() { HookScrollbars(); }

void ScrollRect::OnDisable() {
    _hBarHook.Reset();
    _vBarHook.Reset();
    _dragging = false;
    _velocity = {};
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewRect().rect();
    return {r.min(), r.max()};
}

// The content's box in the view's local space, taken from its world corners so that scale and
// rotation between the two count. Without content, or when the view's transform cannot be
// inverted, the bounds are the default ones.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    auto* content = _content.Get();
    if (!content) return {};
    const auto& view = viewRect();
    Affine2D toView;
    if (!view.worldToLocalMatrix(toView)) return {};
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& corner : content->GetWorldCorners()) {
        const Vector2 p = toView.Apply(corner.xy());
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view is widened to it, placed by the content's pivot.
    Bounds b{mn, mx};
    const Bounds v = viewBounds();
    Vector2 size = b.size(), center = b.center();
    const Vector2 excess = v.size() - size;
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Shifts the centre so that the edge at the pivot keeps its place. Content at 200..300
            // with pivot 1 in a view at 0..300 has excess 200: the centre moves from 250 to 150
            // and the size becomes 300, giving 0..300 with the top still at 300.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = v.size()[axis];
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would bring the content, once moved by delta, back to covering the view;
// it is zero within the limits and on a disabled axis. With the view at 0..300 and the content at
// -500..300, a delta of -50 puts the top at 250, so the offset is +50. contentBounds is at least
// as large as the view, so a gap at one end is closed without opening one at the other.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (_movementType == MovementType::Unrestricted) return offset;
    const Bounds v = viewBounds();
    const Bounds c = contentBounds();
    const Vector2 cMin = c.min + delta, cMax = c.max + delta;
    if (_horizontal) {
        if (cMin.x > v.min.x)
            offset.x = v.min.x - cMin.x;
        else if (cMax.x < v.max.x)
            offset.x = v.max.x - cMax.x;
    }
    if (_vertical) {
        if (cMax.y < v.max.y)
            offset.y = v.max.y - cMax.y;
        else if (cMin.y > v.min.y)
            offset.y = v.min.y - cMin.y;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Compresses an overshoot so that it nears the view size but never reaches it: 300 past the
    // edge of a 300 view becomes (1 - 1/1.55) * 300, about 106.
    const float magnitude = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -magnitude : magnitude;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* content = _content.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A disabled axis keeps its present coordinate, so callers may pass a full position without
    // checking the axes.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (Differs(position, current)) content->set_anchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops a glide even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    // The pointer is kept in view space, so OnDrag can compare like with like; if the view cannot
    // be inverted, no drag starts.
    if (!viewRect().InverseTransformPoint(eventData.position, _pointerStartLocal)) return;
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content) return;
    Vector2 local;
    if (!viewRect().InverseTransformPoint(eventData.position, local)) return;
    const Vector2 pointerDelta = local - _pointerStartLocal;
    // Measured from where the drag began, not from the last event, so clamping and rubber
    // resistance do not build up from event to event.
    Vector2 position = _contentStartPosition + pointerDelta * DragTravelScale();
    // The bounds are those of the content where it stands now, so the offset is asked for the step
    // from there to the wanted position.
    const Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 view = viewBounds().size();
        // The position has just been pulled back to the edge; this lets out the compressed part of
        // the overshoot again. An offset of 300 in a 300 view leaves the content about 106 past
        // the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !_content) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    if (_vertical && !_horizontal) {
        // With a single scroll axis the stronger wheel component drives it, so a sideways wheel
        // still moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Only Clamped is corrected here; an Elastic overshoot is left for the spring in LateUpdate.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds v = viewBounds(), c = contentBounds();
    if (c.size().x <= v.size().x + 1e-5f) return v.min.x > c.min.x ? 1.0f : 0.0f;
    return (v.min.x - c.min.x) / (c.size().x - v.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds v = viewBounds(), c = contentBounds();
    // Content that fits has nothing hidden to divide by, so the answer is just one end or the
    // other.
    if (c.size().y <= v.size().y + 1e-5f) return v.min.y > c.min.y ? 1.0f : 0.0f;
    // With the view at 0..300 and the content at -500..300 this is 500 / 500 = 1, the top; 0 is
    // the bottom.
    return (v.min.y - c.min.y) / (c.size().y - v.size().y);
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    auto* content = _content.Get();
    if (!content) return;
    // Pending layout may still resize the content, and the hidden length below must be taken from
    // the final size.
    LayoutRebuilder::FlushPending();
    const Bounds v = viewBounds(), c = contentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // With 500 hidden and the view starting at 0, a value of 0.25 puts the content's min edge at
    // -125. The content is then shifted by the distance from its present min edge.
    const float contentMin = v.min[axis] - value * hidden;
    Vector3 local = content->localPosition();
    const float target = (axis == 0 ? local.x : local.y) + contentMin - c.min[axis];
    const float current = axis == 0 ? local.x : local.y;
    if (std::fabs(current - target) > 0.01f) {
        if (axis == 0) local.x = target;
        else local.y = target;
        content->set_localPosition(local);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        _velocity[axis] = 0;
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Bounds v = viewBounds(), c = contentBounds();
    if (auto* h = _hBar.Get()) {
        // The handle shows the visible share and shrinks during an overshoot: a 300 view on 1200
        // of content, pulled 30 past the end, gives 270 / 1200 = 0.225.
        h->set_size(c.size().x > 0 ? Clamp01((v.size().x - std::fabs(offset.x)) / c.size().x) : 1);
        // Set silently, because the bar's onValueChanged leads back to SetNormalizedPosition.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (auto* b = _vBar.Get()) {
        b->set_size(c.size().y > 0 ? Clamp01((v.size().y - std::fabs(offset.y)) / c.size().y) : 1);
        b->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    const Bounds v = viewBounds(), c = contentBounds();
    auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
        if (!bar || visibility == ScrollbarVisibility::Permanent) return;
        if (bar->gameObject().activeSelf() != needed) bar->gameObject().SetActive(needed);
    };
    apply(_hBar.Get(), _hVisibility, c.size().x > v.size().x + 0.01f);
    apply(_vBar.Get(), _vVisibility, c.size().y > v.size().y + 0.01f);
}

void ScrollRect::LateUpdate() {
    auto* content = _content.Get();
    if (!content) return;
    LayoutRebuilder::FlushPending();
    // Unscaled time keeps the list moving while game time is slowed or paused.
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    UpdateScrollbarVisibility();
    Vector2 offset = CalculateOffset({});
    // A content still moving (dragged, gliding, or springing back by more than half a pixel)
    // wants the next frame.
    if (_dragging || _velocity != Vector2::zero() || std::fabs(offset.x) > 0.5f || std::fabs(offset.y) > 0.5f)
        engine().KeepAwake();
    if (!_dragging && dt > 0 && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] = SmoothDamp(content->anchoredPosition()[axis], content->anchoredPosition()[axis] + offset[axis],
                                            speed, _elasticity, dt);
                // The spring only approaches its target ever more slowly, so a speed below 1 unit
                // per second is cut to 0 to let it end.
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at a rate
                // of 0.25, a speed of 1000 is 500 after half a second, in one step or many.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_velocity != Vector2::zero()) {
            if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
    }
    if (_dragging && _inertia && dt > 0 && _havePrev) {
        const Vector2 newVelocity = (content->anchoredPosition() - _prevPosition) / dt;
        // Blends toward the speed since the last reported position, smoothing uneven pointer
        // moves: a frame of 0.016 s takes 16% of the new speed, one of 0.1 s or longer all of it.
        // After release this velocity feeds the glide.
        _velocity = Vector2::Lerp(_velocity, newVelocity, std::clamp(dt * 10, 0.0f, 1.0f));
    }
    // Taken anew, since the motion above may have moved the content, and before listeners run: if
    // one of them moves the content, the next frame sees a difference and reports it.
    const Bounds v = viewBounds(), c = contentBounds();
    const Vector2 position = content->anchoredPosition();
    if (!_havePrev || Differs(v, _prevViewBounds) || Differs(c, _prevContentBounds) || Differs(position, _prevPosition)) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        _prevViewBounds = v;
        _prevContentBounds = c;
        _prevPosition = position;
        _havePrev = true;
    }
}

}  // namespace engine::ui
