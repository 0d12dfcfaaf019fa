#pragma once
// A finger's tap for tests above the unit level: the object is pressed through the event
// system at its centre, as the window's mouse and the terminal's `press` do, and the frame
// that delivers it is stepped. The tap is refused, naming the object, when the object
// cannot be reached: inactive, not interactable, or covered at its centre by anything that
// would take the tap instead (a sibling drawn over it, a child with a handler of its own, a
// dialog's backdrop).
//
//   ASSERT_TRUE(TapTest::Tap(engine, *dialog->_sendButton));      // a component
//   ASSERT_TRUE(TapTest::Tap(engine, seat->gameObject()));          // an object
//   ASSERT_TRUE(TapTest::Tap(engine, "Canvas/Page/_nextButton"));   // a path or a name
//
// Calling a button's `onClick` directly is left to the unit tests of that button class.

#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

namespace TapTest {

inline constexpr double kTapFrame = 1.0 / 60.0;

inline ::testing::AssertionResult Delivered(engine::Engine& engine, const engine::ui::DriveResult& r, int frames) {
    if (!r) return ::testing::AssertionFailure() << r.reason;
    engine.StepFrames(frames, kTapFrame);
    return ::testing::AssertionSuccess();
}

// Taps the object and steps `frames` frames (the first delivers the tap).
inline ::testing::AssertionResult Tap(engine::Engine& engine, engine::GameObject& object, int frames = 1) {
    engine::ui::InputDriver driver(engine);
    return Delivered(engine, driver.Click(object), frames);
}

// An object a test found (a child by name, say): a missing one fails the tap.
inline ::testing::AssertionResult Tap(engine::Engine& engine, engine::GameObject* object, int frames = 1) {
    if (!object) return ::testing::AssertionFailure() << "tap on a missing object";
    return Tap(engine, *object, frames);
}

inline ::testing::AssertionResult Tap(engine::Engine& engine, std::string_view pathOrName, int frames = 1) {
    engine::ui::InputDriver driver(engine);
    return Delivered(engine, driver.Click(pathOrName), frames);
}

template <class C>
    requires(std::is_base_of_v<engine::Component, C>)
::testing::AssertionResult Tap(engine::Engine& engine, C& component, int frames = 1) {
    return Tap(engine, component.gameObject(), frames);
}

template <class C>
    requires(std::is_base_of_v<engine::Component, C>)
::testing::AssertionResult Tap(engine::Engine& engine, C* component, int frames = 1) {
    if (!component) return ::testing::AssertionFailure() << "tap on a missing component";
    return Tap(engine, component->gameObject(), frames);
}

// A tap at a point of the object's rectangle, given as a fraction of its width and height from
// its lower left corner: a dialog's backdrop tapped beside the dialog. Refused when what lies
// topmost there hands the tap to another handler than the object's.
inline ::testing::AssertionResult TapAt(engine::Engine& engine, engine::GameObject& object, engine::ui::Vector2 fraction,
                                        int frames = 1) {
    namespace ui = engine::ui;
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << "tap on '" << object.path() << "': it has no rectangle";
    const auto area = rect->rect();
    const ui::Vector2 point = rect->TransformPoint({area.x + area.width * fraction.x, area.y + area.height * fraction.y});
    ui::InputDriver driver(engine);
    engine::GameObject* hit = driver.eventSystem().RaycastTopmost(point);
    auto* mine = ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(&object);
    if (!mine) return ::testing::AssertionFailure() << "tap on '" << object.path() << "': nothing on it or above it handles a click";
    if (!hit || ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hit) != mine)
        return ::testing::AssertionFailure() << "tap on '" << object.path() << "' at (" << fraction.x << ", " << fraction.y
                                             << "): it is covered by '" << (hit ? hit->path() : std::string("nothing")) << "'";
    driver.Tap(point);
    engine.StepFrames(frames, kTapFrame);
    return ::testing::AssertionSuccess();
}

// Presses the object down and keeps it down (push-to-talk), then lifts it.
inline ::testing::AssertionResult Hold(engine::Engine& engine, engine::GameObject& object, int frames = 1) {
    engine::ui::InputDriver driver(engine);
    return Delivered(engine, driver.Hold(object), frames);
}

inline ::testing::AssertionResult Release(engine::Engine& engine, engine::GameObject& object, int frames = 1) {
    engine::ui::InputDriver driver(engine);
    return Delivered(engine, driver.Release(object), frames);
}

}  // namespace TapTest
