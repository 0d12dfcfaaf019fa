#pragma once
// Keys and touches as the frame sees them.
//
// A key pressed between frames (or during one) goes down in the input phase of the next
// frame: GetKeyDown is true for exactly that frame, GetKey while it is held, GetKeyUp for
// the frame it is released in. The Escape key is the device's back key. Input comes from
// the event system (EventSystem), which is fed by the platform layer, a test or the
// input driver; without an event system every key reads as up.

#include "engine/ui/Geometry.hpp"

namespace engine::ui {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Menu = 319,
};

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // With multi-touch off, a touch that begins while another is down is ignored.
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool enabled);
    // Touches (pointers) down now.
    static int touchCount();
};

}  // namespace engine::ui
