#pragma once
// Simulated user input for tests and the terminal front end.
//
//   engine::ui::InputDriver driver(engine);
//   auto r = driver.Click("Login/Panel/submit");   // or driver.Click("submit") by name
//   if (!r) std::cerr << r.reason;
//   engine.Step(dt);                                // the click arrives in this frame's input phase
//
// Every action checks its target when it is asked for and fails loudly (false and a
// reason) when the object is not found, ambiguous by name, inactive, not interactable,
// blocked by a canvas group, covered by another object, or lacks what the action needs.
// Accepted actions are queued on the event system and delivered in the input phase of
// the next frame (multi-frame gestures over the following frames).
//
// Objects are found by path ("Root/Child/...", from the roots of the loaded scene, then
// of the persistent scene) or, without a '/', by name: the one active object of that name
// (an inactive one when none is active, so the failure can say so). "NAME#K" is the K-th
// (from 1, in hierarchy order) of the active objects of that name, the cells of a list that
// share one name: as a name ("_selectButton#2"), as a path's first step ("cell#3/_button":
// the third active object named "cell", then its child) or as a later step
// ("Canvas/List/cell#3": its parent's third active child of that name).
//
// A press reaches its object only as a finger would: the topmost object at the object's
// centre must hand the tap to the same handler as the object itself (a child with a handler
// of its own, a sibling drawn over it or a dialog's backdrop covers it).

#include "engine/ui/Geometry.hpp"
#include "engine/ui/Input.hpp"

#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class EventSystem;

struct DriveResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
    static DriveResult Fail(std::string why) { return {false, std::move(why)}; }
};

class InputDriver {
public:
    // Makes the engine's event system when there is none.
    explicit InputDriver(Engine& engine);

    EventSystem& eventSystem() const;
    GameObject* Find(std::string_view pathOrName, std::string* reason = nullptr) const;

    // A press and release on the object (a button, a toggle, any click handler above it).
    DriveResult Click(std::string_view pathOrName);
    // The same for an object a test holds: a tap at its centre, refused when covered.
    DriveResult Click(GameObject& object);
    // The press of a click alone, aimed at the object like Click, held until Release: a
    // push-to-talk button. One object is held at a time.
    DriveResult Hold(std::string_view pathOrName);
    DriveResult Hold(GameObject& object);
    // Lifts the held press (pointer-up, and a click when it still counts as one); fails
    // when nothing is held or the object is not the held one.
    DriveResult Release(std::string_view pathOrName);
    DriveResult Release(GameObject& object);
    // Focuses the field, types the text one code point at a time (after clearing it when
    // `replace`), then ends the edit (onEndEdit).
    DriveResult Type(std::string_view pathOrName, std::string_view text, bool replace = true);
    // Opens a dropdown and picks an option.
    DriveResult ChooseOption(std::string_view pathOrName, int index);
    // Presses at the object's centre, moves past the drag threshold (in the direction of
    // `delta`), then by `delta` screen pixels over `frames` frames, and releases: what is
    // dragged moves by `delta`. Press, threshold and release take a frame each.
    DriveResult Drag(std::string_view pathOrName, Vector2 delta, int frames = 1);
    // A scroll-wheel step over the object's centre.
    DriveResult Scroll(std::string_view pathOrName, Vector2 delta);
    // A touch down and up at a screen point, on whatever lies there.
    void Tap(Vector2 screenPoint);
    // The device's back key (Escape): down in the next frame, up in the one after.
    void PressBack();
    void PressKey(KeyCode key);

    // The screen point at the centre of an object's rectangle.
    static Vector2 CenterOf(const GameObject& object);
    // What a tap on the object is handed to: the nearest click (or press) handler above it.
    // The layout check calls a control covered by the same rule a press is refused by.
    static GameObject* TapHandlerOf(GameObject* object);

private:
    // The object, when it can take a press: found, reachable, with an interactable handler.
    GameObject* FindPressable(std::string_view pathOrName, std::string_view action, DriveResult& result) const;
    GameObject* CheckPressable(GameObject& object, std::string_view action, DriveResult& result) const;
    // `tap`: the object must take the tap at its centre itself (a press, a hold).
    DriveResult CheckReachable(GameObject& object, std::string_view action, bool needsHitTest, bool tap = false) const;

    Engine& _engine;
};

}  // namespace engine::ui
