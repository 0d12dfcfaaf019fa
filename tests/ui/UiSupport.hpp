#pragma once
// Shared pieces of the UI tests: a steppable engine with a screen-sized canvas, rect
// helpers and the fixtures folder.

#include "engine/TestEngine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/SpriteTable.hpp"
#include "engine/ui/TouchScreenKeyboard.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace uitest {

using namespace engine::ui;

// A rect under `parent` with the given anchors, pivot, size delta and anchored position.
inline RectTransform& MakeRect(engine::GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 sizeDelta = {0, 0}, Vector2 anchoredPosition = {0, 0},
                               Vector2 pivot = {0.5f, 0.5f}) {
    auto& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.set_anchorMin(anchorMin);
    rect.set_anchorMax(anchorMax);
    rect.set_pivot(pivot);
    rect.set_sizeDelta(sizeDelta);
    rect.set_anchoredPosition(anchoredPosition);
    return rect;
}

// A rect filling its parent.
inline RectTransform& Stretch(engine::GameObject& parent, const std::string& name) {
    return MakeRect(parent, name, {0, 0}, {1, 1});
}

// A hit-testable rect (an image) at a fixed place, anchored at the parent's bottom-left.
inline Image& MakeTarget(engine::GameObject& parent, const std::string& name, Rect area) {
    auto& rect = MakeRect(parent, name, {0, 0}, {0, 0}, area.size(), area.min(), {0, 0});
    return rect.gameObject().AddComponent<Image>();
}

// A target (as MakeTarget) filled with a colour.
inline Image& MakeBox(engine::GameObject& parent, const std::string& name, Rect area, Color color) {
    auto& image = MakeTarget(parent, name, area);
    image.set_color(color);
    return image;
}

// A test with a clean device state, an engine and a 1080 x 1920 canvas at scale 1.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::Reset();
        TouchScreenKeyboard::Reset();
        SpriteTable::Clear();
        Input::set_multiTouchEnabled(true);
        auto& root = te.scene().CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        events = &EventSystem::Ensure(*te.engine);
    }
    engine::GameObject& canvasObject() { return canvas->gameObject(); }
    void Step(int frames = 1) { te.Step(frames); }

    enginetest::TestEngine te;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

// tests/ui/fixtures/<sub>: from this file's folder when the compiler gave an absolute
// path, else found by walking up from the working directory (build trees live inside
// the source tree).
inline std::filesystem::path FixturePath(const std::string& sub) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("MAFIA_UI_FIXTURES")) return fs::path(env) / sub;
    const fs::path here = fs::path(__FILE__).parent_path() / "fixtures";
    std::error_code ec;
    if (here.is_absolute() && fs::is_directory(here, ec)) return here / sub;
    for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "tests" / "ui" / "fixtures";
        if (fs::is_directory(candidate, ec)) return candidate / sub;
        if (dir == dir.parent_path()) break;
    }
    return here / sub;
}

}  // namespace uitest
