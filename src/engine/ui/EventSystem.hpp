#pragma once
// The event system: raycasts pointer input to UI objects, sends pointer events, keeps the
// selected object and the key state.
//
// Input is queued (by the platform layer, a test or the InputDriver) and worked off in
// the engine's input phase, in order, so events arrive at one fixed point of the frame.
// The queue is a list of frame batches: everything queued goes into the last batch;
// QueueFrameBreak starts a new batch, delivered one frame later.
//
// Pointer rules (touch semantics): a press enters the object under the pointer and sends
// pointer-down up the tree; the receiver (or, without one, the nearest click handler) is
// the pressed object. Moving beyond pixelDragThreshold from the press point with a drag
// handler above the hit begins a drag: the pressed object gets pointer-up and loses its
// click, the drag handler gets begin-drag and drag events. A release sends pointer-up to
// the pressed object and a click when it is still the click handler under the pointer,
// then end-drag, then exits. Scroll goes up the tree from the object under the pointer.
// The raycast takes the topmost graphic with raycastTarget on, active, inside its masks,
// whose canvas groups all block raycasts: higher root-canvas sortingOrder first, then
// later in the hierarchy's draw order (children over parents, later siblings over earlier).

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/Input.hpp"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui {

class EventSystem : public Component {
public:
    // The enabled event system of the running engine, or null.
    static EventSystem* current();
    // The engine's event system, made on a persistent object named "EventSystem" when none exists.
    static EventSystem& Ensure(Engine& engine);

    // --- selection
    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object);
    float pixelDragThreshold() const { return _dragThreshold; }
    void set_pixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    // --- raycast
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    GameObject* RaycastTopmost(Vector2 screenPoint) const;
    // Whether a pointer that is down, or any pointer when -1, is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // --- queued input
    void QueuePointerDown(int pointerId, Vector2 position);
    void QueuePointerMove(int pointerId, Vector2 position);
    void QueuePointerUp(int pointerId, Vector2 position);
    void QueueScroll(Vector2 position, Vector2 delta);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    // Down now, up one frame later.
    void QueueKeyPress(KeyCode key);
    // A press and release aimed at the object itself, not at what lies on top of it.
    void QueueClickOn(GameObject& target);
    // The press of that click alone, held until QueueReleaseHeld: one object at a time (a
    // second hold while one is held is dropped).
    void QueueHoldOn(GameObject& target);
    // Lifts the held press over the object it was aimed at (pointer-up, then a click when
    // it is still the click handler there).
    void QueueReleaseHeld();
    // The object a hold aimed at, while it is held (null when none is held or it is gone).
    GameObject* heldObject() const;
    // Text typed into the focused input field, one code point after another.
    void QueueText(std::string text);
    // Clears the focused input field's text.
    void QueueClearText();
    // Selection change (null: deselect all), in queue order.
    void QueueSelect(GameObject* object);
    // Enter on the selected object (submit).
    void QueueSubmit();
    // Any other step of a simulated gesture, run in queue order.
    void QueueCall(std::function<void()> call);
    void QueueFrameBreak();
    std::size_t pendingBatches() const { return _batches.size(); }

    // --- state read by Input
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    int touchCount() const;

    // The pointers' current state by id (for tests and tools).
    const PointerEventData* pointer(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Action {
        enum Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, ClickOn, HoldOn, ReleaseHeld, Text, ClearText, Select, Submit, Call } kind = Down;
        int pointerId = 0;
        Vector2 position{};
        Vector2 delta{};
        KeyCode key = KeyCode::None;
        Ref<GameObject> target;
        std::string text;
        std::function<void()> call;
    };
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool ignored = false;  // a touch refused while multi-touch is off
    };

    static Action Make(Action::Kind kind, int pointerId = 0, Vector2 position = {}, Vector2 delta = {});
    std::vector<Action>& Tail();
    void ProcessInput();
    void Run(const Action& action);
    Pointer& PointerFor(int id);
    RaycastResult Hit(Vector2 position) const;
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void Press(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* hit);
    void TypeText(const std::string& text);
    std::uint64_t frame() const;

    std::deque<std::vector<Action>> _batches;
    std::map<int, Pointer> _pointers;
    std::optional<PointerEventData> _aimedHold;  // the press of a hold, while it is held
    Ref<GameObject> _aimedHoldTarget;
    Ref<GameObject> _selected;
    bool _selecting = false;
    float _dragThreshold = 10;
    std::map<KeyCode, std::uint64_t> _keyDownFrame;
    std::map<KeyCode, std::uint64_t> _keyUpFrame;
    std::set<KeyCode> _held;
    ScopedSubscription _inputHook;
    bool _live = false;  // enabled and hooked into the input phase
};

}  // namespace engine::ui
