/*
 * Converts the safe area from pixels to anchor fractions. Every trigger ends in Apply, which alone
 * validates the input and records what was last placed; at most one delayed job is kept beside the
 * per-frame check.
 */
#include "Scripts/Presentation/Components/SafeAreaController.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Screen.hpp"

namespace Mafia::Presentation::Components {

using engine::ui::Rect;
using engine::ui::Screen;

void SafeAreaController::Awake() {
    if (!_safeAreaRect) _safeAreaRect = &rectTransform();
}

void SafeAreaController::Apply(bool force) {
    if (!_safeAreaRect) return;
    const ScreenSize screen{Screen::width(), Screen::height()};
    if (screen.x <= 0 || screen.y <= 0) return;
    const Rect area = Screen::safeArea();
    // One pixel of slack absorbs rounding: on a screen 1000 wide, an area from 0 with width 1001
    // passes and 1002 does not.
    const bool valid = area.x >= -1 && area.y >= -1 && area.width > 0 && area.height > 0 &&
                       area.x + area.width <= static_cast<float>(screen.x) + 1 &&
                       area.y + area.height <= static_cast<float>(screen.y) + 1;
    if (!valid) return;
    if (!force && area == _lastSafeArea && screen == _lastScreenSize) return;
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    // On a 1000 x 2000 screen, an area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    _safeAreaRect->set_anchorMin({area.x / w, area.y / h});
    _safeAreaRect->set_anchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    _safeAreaRect->set_offsetMin({0, 0});
    _safeAreaRect->set_offsetMax({0, 0});
    // Recorded only after placement, so a rejected area is tried again on the next frame.
    _lastSafeArea = area;
    _lastScreenSize = screen;
}

void SafeAreaController::OnEnable() {
    Apply(true);
    DelayedRefresh();
}

void SafeAreaController::Update() { Apply(false); }

void SafeAreaController::OnDisable() {
    if (_refresh) StopJob(*_refresh);
    _refresh.reset();
}

void SafeAreaController::OnApplicationFocus(bool focused) {
    if (focused) DelayedRefresh();
}

void SafeAreaController::OnApplicationPause(bool paused) {
    if (!paused) DelayedRefresh();
}

void SafeAreaController::DelayedRefresh() {
    if (!isActiveAndEnabled()) return;
    // A newer request replaces the running job, so focus and resume arriving together leave one
    // job with the full frame count.
    if (_refresh) StopJob(*_refresh);
    _refresh = StartJob(Refresh(_refreshFrameCount));
}

engine::Job SafeAreaController::Refresh(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitForEndOfFrame();
        Apply(true);
    }
}

}  // namespace Mafia::Presentation::Components
