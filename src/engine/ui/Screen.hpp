#pragma once
// The device's screen as the UI sees it: size in pixels and the safe area (the part not
// covered by notches and rounded corners). Process-wide; the platform layer or a test sets it.

#include "engine/ui/Geometry.hpp"

namespace engine::ui {

class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // The safe area in pixels; the whole screen unless set.
    static Rect safeArea();
    static void set_safeArea(Rect area);
    static void ClearSafeArea();
    static float dpi();
    static void set_dpi(float dpi);
    // Back to a 1080 x 1920 portrait screen, no safe area, 420 dpi.
    static void Reset();
};

}  // namespace engine::ui
