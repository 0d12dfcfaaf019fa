#pragma once
// What event handlers receive.

#include "engine/Object.hpp"
#include "engine/ui/Geometry.hpp"

#include <vector>

namespace engine::ui {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : _eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem() const { return _eventSystem; }
    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    EventSystem* _eventSystem;
    bool _used = false;
};

// A hit of the event system's raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{};
    int sortingOrder = 0;
    int depth = 0;  // draw order within the canvas; higher lies on top
    GameObject* object() const { return gameObject.Get(); }
    bool isValid() const { return gameObject.IsAlive(); }
};

// One pointer (a touch or the mouse) and what it is doing. Positions are screen pixels.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    int clickCount = 0;
    double clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object the pointer is over, the one that took the press (a down or click
    // handler), the one hit by the press, the one being dragged; null when none.
    GameObject* pointerEnter() const { return _pointerEnter.Get(); }
    GameObject* pointerPress() const { return _pointerPress.Get(); }
    GameObject* rawPointerPress() const { return _rawPointerPress.Get(); }
    GameObject* pointerDrag() const { return _pointerDrag.Get(); }
    GameObject* lastPress() const { return _lastPress.Get(); }
    void set_pointerEnter(GameObject* o) { _pointerEnter = o ? MakeRef(*o) : Ref<GameObject>(); }
    void set_pointerPress(GameObject* o) { _pointerPress = o ? MakeRef(*o) : Ref<GameObject>(); }
    void set_rawPointerPress(GameObject* o) { _rawPointerPress = o ? MakeRef(*o) : Ref<GameObject>(); }
    void set_pointerDrag(GameObject* o) { _pointerDrag = o ? MakeRef(*o) : Ref<GameObject>(); }
    void set_lastPress(GameObject* o) { _lastPress = o ? MakeRef(*o) : Ref<GameObject>(); }
    // Objects the pointer is over, the entered one and its ancestors up to where an
    // enter began.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }

private:
    Ref<GameObject> _pointerEnter, _pointerPress, _rawPointerPress, _pointerDrag, _lastPress;
};

}  // namespace engine::ui
