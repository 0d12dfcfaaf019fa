#pragma once
// A steppable scene with a main canvas and an event system, widgets placed on it by hand,
// and pointer gestures fed through the event system as a device would.

#include "engine/TestEngine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/TouchScreenKeyboard.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ComponentsTest {

class UiScene : public ::testing::Test {
protected:
    UiScene() {
        engine::ui::Screen::Reset();
        engine::ui::TouchScreenKeyboard::Reset();
        canvasObject = &t.scene().CreateObject("Canvas");
        canvasObject->set_tag("MainCanvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        events = &engine::ui::EventSystem::Ensure(*t.engine);
        t.Step();
    }
    ~UiScene() override {
        engine::ui::Screen::Reset();
        engine::ui::TouchScreenKeyboard::Reset();
    }

    // An object under `parent` (the canvas when null) with a rectangle of the given size at
    // the given anchored position, anchors and pivot at the bottom left of its parent.
    engine::GameObject& Place(const std::string& name, engine::ui::Vector2 position, engine::ui::Vector2 size,
                              engine::GameObject* parent = nullptr) {
        auto& object = (parent ? *parent : *canvasObject).CreateChild(name);
        auto& rect = engine::ui::RequireRectTransform(object);
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({0, 0});
        rect.set_pivot({0, 0});
        rect.set_anchoredPosition(position);
        rect.set_sizeDelta(size);
        return object;
    }
    // The same with an image that takes pointer hits.
    engine::GameObject& PlaceHittable(const std::string& name, engine::ui::Vector2 position, engine::ui::Vector2 size,
                                      engine::GameObject* parent = nullptr) {
        auto& object = Place(name, position, size, parent);
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    void Press(const engine::GameObject& object) { events->QueuePointerDown(0, engine::ui::InputDriver::CenterOf(object)); }
    void Release(const engine::GameObject& object) { events->QueuePointerUp(0, engine::ui::InputDriver::CenterOf(object)); }
    void MoveTo(engine::ui::Vector2 point) { events->QueuePointerMove(0, point); }
    void MoveOnto(const engine::GameObject& object) { MoveTo(engine::ui::InputDriver::CenterOf(object)); }

    void Step(int frames = 1) { t.Step(frames); }
    // Whole frames of 1/60 s.
    void Seconds(double s) { t.Step(static_cast<int>(s / enginetest::kFrame + 0.5)); }
    double now() const { return t.engine->time().time; }

    enginetest::TestEngine t;
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::EventSystem* events = nullptr;
};

}  // namespace ComponentsTest
