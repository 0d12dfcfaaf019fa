#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging and by the
// scroll wheel, with elastic or clamped edges, inertia, optional scrollbars and a
// normalized position (0..1 per axis: 0 = left or bottom, 1 = right or top).
//
// Dragging moves the content with the pointer (times DragTravelScale(), 1 here; a
// subclass may amplify it); past an edge, an elastic view gives a rubber-band overshoot
// of (1 - 1 / (|over| * 0.55 / viewSize + 1)) * viewSize and springs back after the drag
// (a critically damped spring with `elasticity` as its smoothing time); a clamped view
// never leaves its edges. After a drag the content keeps its speed (inertia), which falls
// to decelerationRate of itself per second and stops below 1 unit per second. Movement
// runs in LateUpdate on unscaled time; onValueChanged(normalizedPosition) is raised when
// the bounds or the content position changed. Scrollbars follow the position and move it.
// AutoHide visibilities hide a scrollbar while its axis needs no scrolling (the viewport
// is not resized).

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Event.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine::ui {

class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::ScrollRect;
    using ComponentKindOf = ScrollRect;
    std::uint32_t componentKinds() const override { return UIBehaviour::componentKinds() | kComponentKind; }

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    // Axis-aligned bounds in the viewport's local space.
    struct Bounds {
        Vector2 min{}, max{};
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
    };

    RectTransform* content() const { return _content.Get(); }
    void set_content(RectTransform* rect) {
        _content = rect ? MakeRef(*rect) : Ref<RectTransform>();
        MarkChanged(true);
    }
    RectTransform* viewport() const { return _viewport.Get(); }
    void set_viewport(RectTransform* rect) {
        _viewport = rect ? MakeRef(*rect) : Ref<RectTransform>();
        MarkChanged(true);
    }
    // The viewport, or the scroll view's own rect without one.
    RectTransform& viewRect() const;

    bool horizontal() const { return _horizontal; }
    void set_horizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void set_vertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void set_movementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void set_elasticity(float seconds) { _elasticity = seconds; }
    bool inertia() const { return _inertia; }
    void set_inertia(bool value) { _inertia = value; }
    float decelerationRate() const { return _decelerationRate; }
    void set_decelerationRate(float rate) { _decelerationRate = rate; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void set_scrollSensitivity(float value) { _scrollSensitivity = value; }

    Scrollbar* horizontalScrollbar() const { return _hBar.Get(); }
    void set_horizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return _vBar.Get(); }
    void set_verticalScrollbar(Scrollbar* bar);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return _hVisibility; }
    void set_horizontalScrollbarVisibility(ScrollbarVisibility v) { _hVisibility = v; }
    ScrollbarVisibility verticalScrollbarVisibility() const { return _vVisibility; }
    void set_verticalScrollbarVisibility(ScrollbarVisibility v) { _vVisibility = v; }
    float horizontalScrollbarSpacing() const { return _hSpacing; }
    void set_horizontalScrollbarSpacing(float v) { _hSpacing = v; }
    float verticalScrollbarSpacing() const { return _vSpacing; }
    void set_verticalScrollbarSpacing(float v) { _vSpacing = v; }

    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return _velocity; }
    void set_velocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content must move (per axis) to be back inside its edges after `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Multiplier of the pointer's travel while dragging.
    virtual float DragTravelScale() const { return 1; }
    void SetContentAnchoredPosition(Vector2 position);

private:
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void HookScrollbars();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Ref<Scrollbar> _hBar, _vBar;
    ScrollbarVisibility _hVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility _vVisibility = ScrollbarVisibility::Permanent;
    float _hSpacing = 0, _vSpacing = 0;
    ScopedSubscription _hBarHook, _vBarHook;

    Vector2 _pointerStartLocal{};
    Vector2 _contentStartPosition{};
    Vector2 _velocity{};
    bool _dragging = false;
    bool _havePrev = false;
    Vector2 _prevPosition{};
    Bounds _prevContentBounds{}, _prevViewBounds{};
};

}  // namespace engine::ui
