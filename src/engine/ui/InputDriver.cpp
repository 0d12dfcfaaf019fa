/*
 * Plays a user's actions by checking that they are possible and then queuing the input for them. A
 * named action goes through Find, then the reachability and handler checks, then the event
 * system's queue; a failed check returns the reason and queues nothing. The checks see the state
 * at the time of the call, while the input runs later in the engine's input phase. Success
 * therefore means that the action was queued, and frames must run before its effects show. Tap and
 * the key presses skip the checks.
 */
#include "engine/ui/InputDriver.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Selectable.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {
std::string Quoted(const GameObject& o) { return "'" + o.path() + "'"; }

// The walk doesn't stop at the first hit, so the outermost inactive ancestor is returned: the one
// to activate first. Null when the ancestors are all switched on.
const GameObject* InactiveAncestor(const GameObject& o) {
    const GameObject* found = nullptr;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (!p->activeSelf()) found = p;
    return found;
}
}  // namespace

// A click handler anywhere up the tree wins over a nearer pointer-down handler; the second search
// runs just when there is no click handler at all.
GameObject* InputDriver::TapHandlerOf(GameObject* object) {
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(object);
    return handler ? handler : ExecuteEvents::GetEventHandler<IPointerDownHandler>(object);
}

InputDriver::InputDriver(Engine& engine) : _engine(engine) { EventSystem::Ensure(engine); }

// Fetched anew for each use instead of being stored, so the driver holds no reference to an event
// system that may have been destroyed.
EventSystem& InputDriver::eventSystem() const { return EventSystem::Ensure(_engine); }

// The rectangle's centre is local and must be transformed before it can serve as a pointer
// position. An object without a RectTransform gives (0, 0).
Vector2 InputDriver::CenterOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->TransformPoint(rect->rect().center()) : Vector2{};
}

namespace {
// "name#K": the K-th (from 1) of the objects of that name; K is 0 without a mark.
std::pair<std::string_view, int> SplitOrdinal(std::string_view segment) {
    // The last '#' counts, so "a#b#2" is the second "a#b". "cell#" and "cell#x" have no number
    // after the mark and stay whole as names.
    const auto mark = segment.rfind('#');
    if (mark == std::string_view::npos || mark + 1 >= segment.size()) return {segment, 0};
    int k = 0;
    for (char c : segment.substr(mark + 1)) {
        // The limit is tested before the next digit is added, so k can't pass 1000009 and the int
        // can't overflow.
        if (c < '0' || c > '9' || k > 100000) return {segment, 0};
        k = k * 10 + (c - '0');
    }
    return {segment.substr(0, mark), k};
}
}  // namespace

// Works in three stages: the whole path from a root, then a start object by root or by name, then
// the remaining steps below it. Returns null on failure and writes the cause to `reason` if one
// was passed.
GameObject* InputDriver::Find(std::string_view pathOrName, std::string* reason) const {
    auto fail = [&](std::string why) -> GameObject* {
        if (reason) *reason = std::move(why);
        return nullptr;
    };
    if (pathOrName.empty()) return fail("no object given");
    const auto slash = pathOrName.find('/');
    // Without a slash the position is npos, and the whole text becomes the first step.
    const std::string_view first = pathOrName.substr(0, slash);
    // Plain names, not a structured binding: the lambda below captures them.
    const auto firstSplit = SplitOrdinal(first);
    const std::string_view firstName = firstSplit.first;
    const int firstOrdinal = firstSplit.second;
    // Numbered steps are this function's own notation, so a path with a '#' in it skips the plain
    // lookup and is walked step by step below. The current scene is tried before the persistent
    // one.
    if (slash != std::string_view::npos && firstOrdinal == 0 && pathOrName.find('#') == std::string_view::npos) {
        if (auto* o = _engine.scene().Find(pathOrName)) return o;
        if (auto* o = _engine.persistentScene().Find(pathOrName)) return o;
        // Not from a root: its first step may name an object anywhere ("cell/_button").
        if (_engine.scene().FindRoot(firstName) || _engine.persistentScene().FindRoot(firstName))
            return fail("no object at path '" + std::string(pathOrName) + "'");
    }
    // The start: a root of that name (a path), or the objects of that name anywhere (a name,
    // or a path whose first step is numbered: "cell#3/_button").
    GameObject* at = nullptr;
    // Reached for paths such as "List/cell#2", whose first step is plain, and for plain paths that
    // don't start at a root.
    if (slash != std::string_view::npos && firstOrdinal == 0) {
        at = _engine.scene().FindRoot(firstName);
        if (!at) at = _engine.persistentScene().FindRoot(firstName);
    }
    if (!at) {
        std::vector<GameObject*> all;
        auto collect = [&](const GameObject& o) {
            if (o.name() == firstName) all.push_back(const_cast<GameObject*>(&o));
            return true;
        };
        // The walk order decides the numbering: objects of the current scene are counted before
        // persistent ones. Inactive objects are gathered too, because they are needed for the
        // fallback below.
        _engine.scene().Walk(true, collect);
        _engine.persistentScene().Walk(true, collect);
        if (all.empty()) return fail("no object named '" + std::string(firstName) + "'");
        std::vector<GameObject*> active;
        for (auto* o : all)
            if (o->activeInHierarchy()) active.push_back(o);
        if (firstOrdinal > 0) {
            // Numbers count from 1 among the active objects: with three active cells "cell#3"
            // takes index 2, and "cell#4" fails.
            if (static_cast<std::size_t>(firstOrdinal) > active.size())
                return fail("no object '" + std::string(first) + "': " + std::to_string(active.size()) + " active objects are named '" +
                            std::string(firstName) + "'");
            at = active[static_cast<std::size_t>(firstOrdinal - 1)];
        } else if (active.empty()) {
            // With no active match, the first inactive one is returned rather than an error, so
            // that the later checks can report that it is inactive.
            at = all.front();
        } else if (active.size() == 1) {
            // One active object is no ambiguity, however many inactive ones share its name.
            at = active.front();
        } else {
            std::string paths;
            for (auto* o : active) paths += (paths.empty() ? "" : ", ") + Quoted(*o);
            return fail("the name '" + std::string(firstName) + "' is ambiguous: " + std::to_string(active.size()) +
                        " active objects (" + paths + "); give a path or a number (" + std::string(firstName) + "#1)");
        }
    }
    // The rest of the path, a child a step; "name#K" is the K-th active child of that name.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
    while (!rest.empty()) {
        const auto next = rest.find('/');
        const std::string_view segment = rest.substr(0, next);
        const auto [name, ordinal] = SplitOrdinal(segment);
        GameObject* found = nullptr;
        if (ordinal == 0) {
            found = at->FindChild(name);
        } else {
            int seen = 0;
            // The counter is raised last in the condition, so just active children of that name
            // count. Among an active, an inactive and an active "cell", "cell#2" is the third
            // child.
            for (std::size_t i = 0; i < at->childCount() && !found; ++i) {
                GameObject& c = at->child(i);
                if (c.name() == name && c.activeInHierarchy() && ++seen == ordinal) found = &c;
            }
        }
        if (!found) return fail("no object at path '" + std::string(pathOrName) + "' (nothing at '" + std::string(segment) + "' below " + Quoted(*at) + ")");
        at = found;
        // Moves past the slash; when nothing follows, the loop ends at the object just found.
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return at;
}

// Tests run from the object's own state to what lies over it, so the first failure names the most
// basic cause. An empty result means success. `tap` matters just when needsHitTest is on.
DriveResult InputDriver::CheckReachable(GameObject& object, std::string_view action, bool needsHitTest, bool tap) const {
    const std::string what = std::string(action) + " " + Quoted(object) + ": ";
    if (object.IsDestroying()) return DriveResult::Fail(what + "the object is being destroyed");
    if (!object.activeInHierarchy()) {
        // An ancestor is blamed only if the object itself is switched on; otherwise activating the
        // ancestor would not be enough.
        if (const auto* ancestor = InactiveAncestor(object); ancestor && object.activeSelf())
            return DriveResult::Fail(what + "the object is inactive (its ancestor " + Quoted(*ancestor) + " is inactive)");
        return DriveResult::Fail(what + "the object is inactive");
    }
    if (!CanvasGroup::AllowsRaycasts(object))
        return DriveResult::Fail(what + "a canvas group above it blocks pointer events (blocksRaycasts off)");
    if (needsHitTest) {
        const Vector2 at = CenterOf(object);
        // When the raycast finds nothing at the centre, nothing covers the object and the check
        // passes.
        if (GameObject* hit = eventSystem().RaycastTopmost(at)) {
            bool reached = hit == &object || object.IsChildOf(*hit);
            if (tap) {
                // A finger's tap goes to what handles it at the point: the object's own
                // handler must be the one that the topmost object there hands the tap to.
                GameObject* mine = TapHandlerOf(&object);
                // For a button with a label on top, both lookups give the button, so the tap gets
                // through. A panel with its own click handler over the button gives a different
                // handler, and the button counts as covered.
                GameObject* theirs = TapHandlerOf(hit);
                // Without a handler of its own the press fails for that reason instead.
                reached = !mine || mine == theirs;
                // Names the object that would take the tap, such as the panel, rather than the
                // picture inside it that was hit.
                if (!reached && theirs && theirs != hit && hit->IsChildOf(*theirs)) hit = theirs;
            } else {
                // Outside taps, a hit on a descendant is also fine, since events travel up the
                // tree from there to the object.
                reached = reached || hit->IsChildOf(object);
            }
            if (!reached) return DriveResult::Fail(what + "it is covered by " + Quoted(*hit));
        }
    }
    return {};
}

GameObject* InputDriver::FindPressable(std::string_view pathOrName, std::string_view action, DriveResult& result) const {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) {
        result = DriveResult::Fail(std::string(action) + ": " + reason);
        return nullptr;
    }
    return CheckPressable(*object, action, result);
}

// Returns the object to aim the press at, which may differ from the one asked for, or null with
// `result` filled in. On success `result` is not touched, so callers start with an empty one.
GameObject* InputDriver::CheckPressable(GameObject& object, std::string_view action, DriveResult& result) const {
    const std::string act(action);
    if (auto r = CheckReachable(object, action, true, true); !r) {
        result = r;
        return nullptr;
    }
    GameObject* target = &object;
    GameObject* handler = TapHandlerOf(&object);
    if (!handler) {
        // Something that takes no touches itself (a picture, a label laid over a button): a
        // finger on it presses whatever takes the touch at that point.
        if (GameObject* hit = eventSystem().RaycastTopmost(CenterOf(object))) {
            handler = TapHandlerOf(hit);
            target = hit;
        }
    }
    if (!handler) {
        result = DriveResult::Fail(act + " " + Quoted(object) + ": nothing on it or above it handles a click");
        return nullptr;
    }
    // The handler is examined, not the object named: pressing a label inside a disabled button
    // must fail because of the button.
    if (auto* selectable = handler->GetComponent<Selectable>(); selectable && !selectable->IsInteractable()) {
        // If its own switch is on and it still can't be used, a canvas group must be the cause.
        const std::string why = selectable->interactable() ? " (a canvas group above it is not interactable)" : "";
        result = DriveResult::Fail(act + " " + Quoted(object) + ": " + Quoted(*handler) + " is not interactable" + why);
        return nullptr;
    }
    return target;
}

DriveResult InputDriver::Click(std::string_view pathOrName) {
    DriveResult result;
    GameObject* object = FindPressable(pathOrName, "Click", result);
    if (object) eventSystem().QueueClickOn(*object);
    return result;
}

DriveResult InputDriver::Click(GameObject& object) {
    DriveResult result;
    if (GameObject* target = CheckPressable(object, "Click", result)) eventSystem().QueueClickOn(*target);
    return result;
}

// The event system drops a second hold without a word, so the held object is checked first and
// reported as a failure.
DriveResult InputDriver::Hold(GameObject& object) {
    if (GameObject* held = eventSystem().heldObject())
        return DriveResult::Fail("Hold: " + Quoted(*held) + " is held already; release it first");
    DriveResult result;
    if (GameObject* target = CheckPressable(object, "Hold", result)) eventSystem().QueueHoldOn(*target);
    return result;
}

DriveResult InputDriver::Hold(std::string_view pathOrName) {
    if (GameObject* held = eventSystem().heldObject())
        return DriveResult::Fail("Hold: " + Quoted(*held) + " is held already; release it first");
    DriveResult result;
    GameObject* object = FindPressable(pathOrName, "Hold", result);
    if (object) eventSystem().QueueHoldOn(*object);
    return result;
}

DriveResult InputDriver::Release(std::string_view pathOrName) {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) return DriveResult::Fail("Release: " + reason);
    return Release(*object);
}

DriveResult InputDriver::Release(GameObject& target) {
    GameObject* object = &target;
    GameObject* held = eventSystem().heldObject();
    if (!held) return DriveResult::Fail("Release " + Quoted(*object) + ": nothing is held");
    // A picture that was held through the button under it releases that button.
    if (held != object && TapHandlerOf(object) == nullptr) {
        // Hold aimed at the topmost object at this point and didn't keep the name it was given, so
        // the same raycast is repeated to match the two.
        if (GameObject* hit = eventSystem().RaycastTopmost(CenterOf(*object)); hit == held) object = held;
    }
    if (held != object) return DriveResult::Fail("Release " + Quoted(*object) + ": it is not held (" + Quoted(*held) + " is)");
    eventSystem().QueueReleaseHeld();
    return {};
}

DriveResult InputDriver::Type(std::string_view pathOrName, std::string_view text, bool replace) {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) return DriveResult::Fail("Type: " + reason);
    // No hit test here: the click below is aimed at the field itself, so something lying over it
    // doesn't stop the typing.
    if (auto r = CheckReachable(*object, "Type into", false); !r) return r;
    auto* field = object->GetComponent<InputField>();
    if (!field) return DriveResult::Fail("Type into " + Quoted(*object) + ": it has no InputField");
    if (!field->IsInteractable()) return DriveResult::Fail("Type into " + Quoted(*object) + ": the field is not interactable");
    if (field->readOnly()) return DriveResult::Fail("Type into " + Quoted(*object) + ": the field is read-only");
    auto& es = eventSystem();
    // The order matters: the click gives the field the focus that clearing and typing depend on,
    // and the final deselection takes it away again. Without a frame break between them, the steps
    // run in one frame.
    es.QueueClickOn(*object);
    if (replace) es.QueueClearText();
    es.QueueText(std::string(text));
    es.QueueSelect(nullptr);
    return {};
}

DriveResult InputDriver::ChooseOption(std::string_view pathOrName, int index) {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) return DriveResult::Fail("Choose: " + reason);
    if (auto r = CheckReachable(*object, "Choose in", true); !r) return r;
    auto* dropdown = object->GetComponent<Dropdown>();
    if (!dropdown) return DriveResult::Fail("Choose in " + Quoted(*object) + ": it has no Dropdown");
    if (!dropdown->IsInteractable()) return DriveResult::Fail("Choose in " + Quoted(*object) + ": the dropdown is not interactable");
    const int count = static_cast<int>(dropdown->options().size());
    // Options count from 0, so a list of three accepts 0 to 2. An empty list refuses every index.
    if (index < 0 || index >= count)
        return DriveResult::Fail("Choose in " + Quoted(*object) + ": option " + std::to_string(index) + " is out of range (" +
                                 std::to_string(count) + " options)");
    auto& es = eventSystem();
    es.QueueClickOn(*object);
    // The tap on the item lands in the next frame, once the list is open.
    es.QueueFrameBreak();
    // The dropdown may be destroyed before this runs, so a Ref is captured instead of a pointer.
    // The engine is captured by reference and must outlive the queued call.
    es.QueueCall([ref = MakeRef(*dropdown), index, &engine = _engine] {
        auto* d = ref.Get();
        // The caller already has its result by now, so a failure can only be logged.
        if (!d || !d->expanded()) {
            engine.log().Error("A dropdown option was chosen but the dropdown is gone or its list is not open");
            return;
        }
        d->ChooseOption(index);
    });
    return {};
}

DriveResult InputDriver::Drag(std::string_view pathOrName, Vector2 delta, int frames) {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) return DriveResult::Fail("Drag: " + reason);
    if (auto r = CheckReachable(*object, "Drag", true); !r) return r;
    if (!ExecuteEvents::GetEventHandler<IDragHandler>(object))
        return DriveResult::Fail("Drag " + Quoted(*object) + ": nothing on it or above it can be dragged");
    // Zero or a negative count becomes one frame, which also keeps the division below valid.
    frames = std::max(1, frames);
    auto& es = eventSystem();
    Vector2 at = CenterOf(*object);
    es.QueuePointerDown(0, at);
    // The finger first travels the drag threshold, which the event system spends on
    // recognising the drag; then the whole delta, spread over the frames.
    const float length = delta.magnitude();
    // A zero delta has no direction and would divide by zero, so the threshold step is left out.
    if (length > 0) {
        // For delta (30, 40) the length is 50; with a threshold of 10 the finger first moves by
        // (6, 8).
        at += delta * (es.pixelDragThreshold() / length);
        es.QueueFrameBreak();
        es.QueuePointerMove(0, at);
    }
    const Vector2 start = at;
    for (int k = 1; k <= frames; ++k) {
        es.QueueFrameBreak();
        // Measured from `start` rather than added up, so rounding errors don't pile up. For (30,
        // 40) over two frames the moves are (15, 20) and (30, 40) from there.
        es.QueuePointerMove(0, start + delta * (static_cast<float>(k) / static_cast<float>(frames)));
    }
    // The release gets its own frame, after the last move has been delivered.
    es.QueueFrameBreak();
    es.QueuePointerUp(0, start + delta);
    return {};
}

DriveResult InputDriver::Scroll(std::string_view pathOrName, Vector2 delta) {
    std::string reason;
    GameObject* object = Find(pathOrName, &reason);
    if (!object) return DriveResult::Fail("Scroll: " + reason);
    if (auto r = CheckReachable(*object, "Scroll", true); !r) return r;
    if (!ExecuteEvents::GetEventHandler<IScrollHandler>(object))
        return DriveResult::Fail("Scroll " + Quoted(*object) + ": nothing on it or above it scrolls");
    // A scroll is sent to a position, not to an object, so whatever is topmost there receives it;
    // that is why the hit test above is required.
    eventSystem().QueueScroll(CenterOf(*object), delta);
    return {};
}

// Press and release go to the same point with no frame break between them. Whatever lies there
// takes the tap, and a miss is not reported.
void InputDriver::Tap(Vector2 screenPoint) {
    auto& es = eventSystem();
    es.QueuePointerDown(0, screenPoint);
    es.QueuePointerUp(0, screenPoint);
}

void InputDriver::PressBack() { PressKey(KeyCode::Escape); }

void InputDriver::PressKey(KeyCode key) { eventSystem().QueueKeyPress(key); }

}  // namespace engine::ui
