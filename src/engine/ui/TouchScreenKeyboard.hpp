#pragma once
// The on-screen keyboard: a focused text field shows it, losing focus hides it. The
// platform layer (or a test) reports its height in pixels while it is shown.

namespace engine::ui {

class TouchScreenKeyboard {
public:
    static bool visible();
    static void set_visible(bool visible);
    // Height in screen pixels; 0 while hidden.
    static float height();
    static void set_height(float pixels);
    static bool isSupported() { return true; }
    static void Reset();
};

}  // namespace engine::ui
