/*
 * Turns queued input into UI events. Queue calls append actions to the last batch; when the
 * engine's input phase fires, ProcessInput takes the front batch and Run carries out its actions
 * in order. A pointer action raycasts for the object under it, updates hover through
 * HandleEnterExit, then goes on to Press, Drag or Release, which share one PointerEventData per
 * pointer id, so what a press records decides the later drag, click or drop. Text and submit go to
 * the selected object instead, and key queries compare recorded frame numbers with the current
 * one.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine::ui {

namespace {
// Cache for current(), which checks it again on each call because the system may have been
// disabled or destroyed since.
Ref<EventSystem> g_current;
// Read when a pointer goes down, so a change leaves pointers that are already down as they were.
bool g_multiTouch = true;
constexpr double kDoubleClickTime = 0.3;
}  // namespace

void ExecuteEvents::LogHandlerFailure(const GameObject& target, const char* what) {
    target.engine().log().Error("Exception in a UI event handler of '" + target.path() + "': " + what);
}

// --- Input ---------------------------------------------------------------------------------------

bool Input::GetKeyDown(KeyCode key) {
    // With no live event system the static key queries answer false and touchCount answers 0.
    auto* es = EventSystem::current();
    return es && es->GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    auto* es = EventSystem::current();
    return es && es->GetKey(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* es = EventSystem::current();
    return es && es->GetKeyUp(key);
}
bool Input::multiTouchEnabled() { return g_multiTouch; }
void Input::set_multiTouchEnabled(bool enabled) { g_multiTouch = enabled; }
int Input::touchCount() {
    auto* es = EventSystem::current();
    return es ? es->touchCount() : 0;
}

// --- life ----------------------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    if (auto* es = g_current.Get(); es && es->_live) return es;
    g_current.Reset();
    if (auto* e = Engine::current()) {
        // The cached system is gone or disabled, so the first live one found takes its place and
        // is remembered.
        for (auto* es : e->FindObjectsOfType<EventSystem>()) {
            if (!es->_live) continue;
            g_current = MakeRef(*es);
            return es;
        }
    }
    return nullptr;
}

// Returns an existing system whether or not it is live, and creates one in the persistent scene
// when the search finds none.
EventSystem& EventSystem::Ensure(Engine& engine) {
    if (auto* existing = engine.FindObjectOfType<EventSystem>()) return *existing;
    auto& object = engine.persistentScene().CreateObject("EventSystem");
    return object.AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    // Must be set before current() is asked, since that skips systems that are not live. A system
    // that is already current stays so when a second one is enabled.
    _live = true;
    if (!current()) g_current = MakeRef(*this);
    // The subscription lasts as long as _inputHook holds it; OnDisable resets it, which stops
    // processing but leaves the queued batches in place.
    _inputHook = engine().inputPhase.SubscribeScoped([this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
    _live = false;
    _inputHook.Reset();
    if (g_current.Get() == this) g_current.Reset();
}

std::uint64_t EventSystem::frame() const { return engine().time().frameCount; }

// --- queue ---------------------------------------------------------------------------------------

std::vector<EventSystem::Action>& EventSystem::Tail() {
    // The queue functions all come through here, so queueing anything also wakes the engine to
    // process it.
    engine().KeepAwake();
    if (_batches.empty()) _batches.emplace_back();
    return _batches.back();
}

EventSystem::Action EventSystem::Make(Action::Kind kind, int pointerId, Vector2 position, Vector2 delta) {
    Action a;
    a.kind = kind;
    a.pointerId = pointerId;
    a.position = position;
    a.delta = delta;
    return a;
}

void EventSystem::QueuePointerDown(int id, Vector2 p) { Tail().push_back(Make(Action::Down, id, p)); }
void EventSystem::QueuePointerMove(int id, Vector2 p) { Tail().push_back(Make(Action::Move, id, p)); }
void EventSystem::QueuePointerUp(int id, Vector2 p) { Tail().push_back(Make(Action::Up, id, p)); }
void EventSystem::QueueScroll(Vector2 p, Vector2 delta) { Tail().push_back(Make(Action::Scroll, -1, p, delta)); }
void EventSystem::QueueKeyDown(KeyCode key) {
    Action a = Make(Action::KeyDown);
    a.key = key;
    Tail().push_back(a);
}
void EventSystem::QueueKeyUp(KeyCode key) {
    Action a = Make(Action::KeyUp);
    a.key = key;
    Tail().push_back(a);
}
// Press and release go into separate batches. In a single batch the key would enter and leave
// _held before code outside that batch could see it held.
void EventSystem::QueueKeyPress(KeyCode key) {
    QueueKeyDown(key);
    QueueFrameBreak();
    QueueKeyUp(key);
}
void EventSystem::QueueClickOn(GameObject& target) {
    Action a = Make(Action::ClickOn);
    a.target = MakeRef(target);
    Tail().push_back(a);
}
void EventSystem::QueueHoldOn(GameObject& target) {
    Action a = Make(Action::HoldOn);
    a.target = MakeRef(target);
    Tail().push_back(a);
}
void EventSystem::QueueReleaseHeld() { Tail().push_back(Make(Action::ReleaseHeld)); }
// Null when nothing is held and also when the held object has been destroyed.
GameObject* EventSystem::heldObject() const { return _aimedHold ? _aimedHoldTarget.Get() : nullptr; }
void EventSystem::QueueText(std::string text) {
    Action a = Make(Action::Text);
    a.text = std::move(text);
    Tail().push_back(std::move(a));
}
void EventSystem::QueueClearText() { Tail().push_back(Make(Action::ClearText)); }
void EventSystem::QueueSelect(GameObject* object) {
    Action a = Make(Action::Select);
    // A null object queues a deselection. A target destroyed before its turn ends the same way,
    // because its reference then yields null.
    if (object) a.target = MakeRef(*object);
    Tail().push_back(a);
}
void EventSystem::QueueSubmit() { Tail().push_back(Make(Action::Submit)); }
void EventSystem::QueueCall(std::function<void()> call) {
    Action a = Make(Action::Call);
    a.call = std::move(call);
    Tail().push_back(std::move(a));
}
void EventSystem::QueueFrameBreak() {
    // Makes sure there is a batch to close. On an empty queue this leaves an empty batch followed
    // by a new one, so the next action waits one extra pass instead of running in the first.
    Tail();
    _batches.emplace_back();
}

void EventSystem::ProcessInput() {
    if (_batches.empty()) return;
    // The batch leaves the queue before it runs, because handlers and queued calls may queue more
    // input. That input lands in a later batch rather than in the vector being iterated.
    auto batch = std::move(_batches.front());
    _batches.pop_front();
    engine().KeepAwake();  // the next batch, or the frames that show what this one did
    for (const auto& action : batch) Run(action);
}

// --- keys ----------------------------------------------------------------------------------------

bool EventSystem::GetKeyDown(KeyCode key) const {
    auto it = _keyDownFrame.find(key);
    // The stamp expires by itself when the frame count moves on: a key stamped in frame 120
    // reports true during 120 and false in 121, with no clearing step.
    return it != _keyDownFrame.end() && it->second == frame();
}
bool EventSystem::GetKeyUp(KeyCode key) const {
    auto it = _keyUpFrame.find(key);
    return it != _keyUpFrame.end() && it->second == frame();
}
bool EventSystem::GetKey(KeyCode key) const { return _held.count(key) > 0; }

// Counts flags rather than map entries, because a pointer that merely hovers, has been lifted or
// is ignored also has an entry.
int EventSystem::touchCount() const {
    int n = 0;
    for (const auto& [id, p] : _pointers)
        if (p.down && !p.ignored) ++n;
    return n;
}

// Null for an id that has had no down or move. Clicks and holds aimed at an object keep their data
// outside this map.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

// --- raycast -------------------------------------------------------------------------------------

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    int order = 0;
    auto visit = [&](const GameObject& o) {
        // Counts each visited object, with or without a graphic, and runs on through both scenes.
        // Later objects thus get a higher depth, and those of the persistent scene rank above the
        // main scene's at equal sorting order.
        ++order;
        for (auto* g : o.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            if (!CanvasGroup::AllowsRaycasts(o) || !g->Raycast(screenPoint)) continue;
            const Canvas* canvas = o.GetComponentInParent<Canvas>();
            // Sorting uses the root canvas, so a nested canvas's own order has no effect here; an
            // object outside any canvas counts as 0.
            if (canvas) canvas = const_cast<Canvas*>(canvas)->rootCanvas();
            hits.push_back({MakeRef(const_cast<GameObject&>(o)), screenPoint, canvas ? canvas->sortingOrder() : 0, order});
            // One hit per object is enough, even when several of its graphics contain the point.
            break;
        }
        return true;
    };
    auto& e = engine();
    e.scene().Walk(false, visit);
    e.persistentScene().Walk(false, visit);
    // Topmost first: sorting order outranks depth, so a hit with order 1 and depth 3 comes before
    // one with order 0 and depth 50.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object();
}

RaycastResult EventSystem::Hit(Vector2 position) const {
    auto hits = RaycastAll(position);
    // A miss still carries the position, but its object is null, which the callers pass on as
    // "nothing hit".
    if (hits.empty()) return RaycastResult{{}, position, 0, 0};
    return hits.front();
}

// An id of -1 asks about all pointers. Release clears the entered object, so a lifted pointer
// answers false until it moves or presses again.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, p] : _pointers) {
        if (pointerId != -1 && id != pointerId) continue;
        if (p.data.pointerEnter()) return true;
    }
    return false;
}

// --- selection -----------------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Select and deselect handlers may call back into this method; a nested change would
    // interleave with the one in progress, so it is refused.
    if (_selecting) {
        engine().log().Warning("SetSelectedGameObject called while already selecting; ignored");
        return;
    }
    if (object == _selected.Get()) return;
    _selecting = true;
    BaseEventData data(this);
    GameObject* old = _selected.Get();
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changes between the two events: deselect handlers still see the old selection, select
    // handlers already see the new one.
    _selected = object ? MakeRef(*object) : Ref<GameObject>();
    // Both events share one data object, so a used flag set while deselecting must not reach the
    // select handlers.
    data.Reset();
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

// Keeps the selection when the hit leads to the selected object's own select handler and clears it
// otherwise, including for a press on nothing. It does not select the new object; that is left to
// handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (handler != _selected.Get()) SetSelectedGameObject(nullptr);
}

// --- pointers ------------------------------------------------------------------------------------

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // The entry outlives the press, which lets Press compare with the previous press's object and
    // time to count clicks.
    auto [it, added] = _pointers.try_emplace(id, Pointer{PointerEventData(this)});
    if (added) it->second.data.pointerId = id;
    return it->second;
}

namespace {
// Nearest ancestor shared by both, where an object counts as its own ancestor: for Panel/Row/Icon
// and Panel/Row/Label it is Row. Null when either argument is null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    // Without an old or a new object there is no common ancestor to stop at, so the whole hovered
    // list gets its exit. This also covers an entered object that was destroyed: its surviving
    // ancestors are still told.
    if (!newEnter || !data.pointerEnter()) {
        // Iterates over a copy, since a handler receives the data and could change the list.
        for (auto& ref : std::vector(data.hovered))
            ExecuteEvents::Execute<IPointerExitHandler>(ref.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.set_pointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() == newEnter) return;
    // Objects above and including the common root stay hovered and get no event. Moving from
    // Panel/Icon to Panel/Label exits Icon and enters Label, while Panel hears nothing.
    GameObject* root = CommonRoot(data.pointerEnter(), newEnter);
    if (GameObject* old = data.pointerEnter()) {
        for (GameObject* t = old; t && t != root; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(data.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r.IsAlive(); });
        }
    }
    // Set between the two loops, so exit handlers see the object being left and enter handlers the
    // new one.
    data.set_pointerEnter(newEnter);
    for (GameObject* t = newEnter; t && t != root; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(MakeRef(*t));
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Restored for each press, because a handler of the potential-drag event below may turn it
    // off.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Comes before the down handlers so that a selection they make is not cleared here.
    DeselectIfSelectionChanged(hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs still has to count as pressed, or Release would
    // find nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = engine().time().unscaledTime;
    // Counts quick presses on the same object: presses at 10.0, 10.2 and 10.6 seconds give 1, 2
    // and 1. The down handlers have already run, so they see the count of the previous press.
    if (pressed && pressed == data.lastPress() && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.set_pointerPress(pressed);
    data.set_lastPress(pressed);
    data.set_rawPointerPress(hit);
    // May differ from the pressed object, as with a button inside a draggable list; Drag settles
    // which of the two keeps the pointer.
    data.set_pointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag();
    if (!dragged) return;
    if (!data.dragging) {
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        const bool far = !data.useDragThreshold ||
                         (data.position - data.pressPosition).sqrMagnitude() >= _dragThreshold * _dragThreshold;
        if (!far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The drag takes the pointer over from a different pressed object, which gets its up event now
    // and loses its click. Clearing the press keeps Release from sending a second up. If both are
    // the same object, the click stays possible.
    if (data.pointerPress() && data.pointerPress() != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.set_pointerPress(nullptr);
        data.set_rawPointerPress(nullptr);
    }
    // Read again because the handlers above may have changed or destroyed the drag target.
    if (GameObject* d = data.pointerDrag())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then exit. The fields
// are cleared after that, so handlers up to the end of the drag can still read the drag target;
// lastPress and clickTime stay for click counting.
void EventSystem::Release(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the pointer to come up over the same handler that took the press; sliding off
    // it, or a drag that took the pointer over, prevents it. A drop is sent only when there was no
    // click.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag() && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    if (data.pointerDrag() && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.set_pointerPress(nullptr);
    data.set_rawPointerPress(nullptr);
    data.set_pointerDrag(nullptr);
    data.dragging = false;
    HandleEnterExit(data, nullptr);  // a lifted touch leaves what it was over
}

void EventSystem::TypeText(const std::string& text) {
    GameObject* target = _selected.Get();
    const bool handled = ExecuteEvents::Execute<ITextInputHandler>(target, [&](ITextInputHandler& h) { h.OnTextInput(text); });
    if (!handled) engine().log().Warning("Typed text with no focused text field: '" + text + "'");
}

void EventSystem::Run(const Action& a) {
    switch (a.kind) {
    case Action::KeyDown:
        // A repeated down for a held key stamps the new frame, so GetKeyDown reports it again.
        _keyDownFrame[a.key] = frame();
        _held.insert(a.key);
        return;
    case Action::KeyUp:
        _keyUpFrame[a.key] = frame();
        _held.erase(a.key);
        return;
    case Action::Text:
        TypeText(a.text);
        return;
    case Action::Call:
        // A standard exception ends this call alone; the rest of the batch still runs.
        try {
            if (a.call) a.call();
        } catch (const std::exception& e) {
            engine().log().Error(std::string("Exception in a queued input step: ") + e.what());
        }
        return;
    case Action::ClearText:
        ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(), [](ITextInputHandler& h) { h.OnClearText(); });
        return;
    case Action::Select:
        SetSelectedGameObject(a.target.Get());
        return;
    case Action::Submit: {
        BaseEventData data(this);
        ExecuteEvents::Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
        return;
    }
    case Action::Scroll: {
        // Uses temporary data, so scrolling changes neither the hover state nor any stored
        // pointer.
        PointerEventData data(this);
        data.pointerId = -1;
        data.position = a.position;
        data.scrollDelta = a.delta;
        data.pointerCurrentRaycast = Hit(a.position);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.object(),
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
        return;
    }
    // Performs a whole press and release without a raycast, so the target gets it even when
    // something covers it. The data is local and has no previous press, hence the click count is 1
    // each time.
    case Action::ClickOn: {
        GameObject* target = a.target.Get();
        // Checked when the action runs, since the target may have been destroyed or deactivated
        // while it waited in the queue.
        if (!target || !target->activeInHierarchy()) {
            engine().log().Error("A click aimed at an object that is gone or inactive was dropped");
            return;
        }
        PointerEventData data(this);
        data.pointerId = -2;
        // Handlers see the centre of the target's rectangle; without a RectTransform the position
        // stays at zero.
        if (auto* rect = target->GetComponent<RectTransform>()) data.position = rect->TransformPoint(rect->rect().center());
        data.pointerCurrentRaycast = {MakeRef(*target), data.position, 0, 0};
        HandleEnterExit(data, target);
        Press(data, target);
        Release(data, target);
        return;
    }
    case Action::HoldOn: {
        GameObject* target = a.target.Get();
        if (!target || !target->activeInHierarchy()) {
            engine().log().Error("A hold aimed at an object that is gone or inactive was dropped");
            return;
        }
        if (_aimedHold) {
            engine().log().Error("A hold was dropped: another object is held");
            return;
        }
        // Unlike an aimed click, this data must survive until ReleaseHeld, so it lives in a
        // member, and that member being set is what marks a hold as active.
        PointerEventData& data = _aimedHold.emplace(this);
        _aimedHoldTarget = a.target;
        data.pointerId = -3;
        if (auto* rect = target->GetComponent<RectTransform>()) data.position = rect->TransformPoint(rect->rect().center());
        data.pointerCurrentRaycast = {MakeRef(*target), data.position, 0, 0};
        HandleEnterExit(data, target);
        Press(data, target);
        return;
    }
    case Action::ReleaseHeld: {
        if (!_aimedHold) return;
        // Taken out of the member before Release runs, so handlers that ask for heldObject()
        // already get null.
        PointerEventData data = std::move(*_aimedHold);
        _aimedHold.reset();
        GameObject* target = _aimedHoldTarget.Get();
        _aimedHoldTarget = {};
        // If the target has gone or become inactive, the release happens over nothing: no click
        // follows, but a surviving pressed object still gets its up event and hovered objects
        // their exit.
        Release(data, target && target->activeInHierarchy() ? target : nullptr);
        return;
    }
    case Action::Down: {
        const bool otherDown = std::any_of(_pointers.begin(), _pointers.end(), [&](const auto& kv) {
            return kv.first != a.pointerId && kv.second.down && !kv.second.ignored;
        });
        Pointer& p = PointerFor(a.pointerId);
        if (p.down) return;  // already down: a repeated down is ignored
        p.down = true;
        // Decided once at the down and kept until the up, so with multi-touch off a second finger
        // stays ignored even if the first lifts earlier. It remains marked as down so that its up
        // is recognised.
        p.ignored = otherDown && !Input::multiTouchEnabled();
        if (p.ignored) return;
        // Must be computed before the position is overwritten. A new pointer starts from zero, and
        // Press resets the delta once the enter handlers have run.
        p.data.delta = a.position - p.data.position;
        p.data.position = a.position;
        p.data.pointerCurrentRaycast = Hit(a.position);
        HandleEnterExit(p.data, p.data.pointerCurrentRaycast.object());
        Press(p.data, p.data.pointerCurrentRaycast.object());
        return;
    }
    case Action::Move: {
        // Creates the pointer if needed, so hovering works before any press.
        Pointer& p = PointerFor(a.pointerId);
        if (p.ignored) return;
        p.data.delta = a.position - p.data.position;
        p.data.position = a.position;
        p.data.pointerCurrentRaycast = Hit(a.position);
        HandleEnterExit(p.data, p.data.pointerCurrentRaycast.object());
        if (p.down) Drag(p.data);
        return;
    }
    case Action::Up: {
        // Looks up without creating: an up that has no matching down is dropped and leaves no
        // entry.
        auto it = _pointers.find(a.pointerId);
        if (it == _pointers.end() || !it->second.down) return;
        Pointer& p = it->second;
        p.down = false;
        if (p.ignored) {
            p.ignored = false;
            return;
        }
        // An up at a new place first acts as a move, so a drag is not lost when no move was
        // queued: down at (100, 100) and up at (200, 100) can still begin, drag and drop. At an
        // unchanged position the last raycast is reused.
        if (a.position != p.data.position) {
            p.data.delta = a.position - p.data.position;
            p.data.position = a.position;
            p.data.pointerCurrentRaycast = Hit(a.position);
            Drag(p.data);
        }
        Release(p.data, p.data.pointerCurrentRaycast.object());
        return;
    }
    }
}

}  // namespace engine::ui
