// Process-wide device facts: screen, on-screen keyboard, clipboard.
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/TouchScreenKeyboard.hpp"

#include <optional>

namespace engine::ui {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    // Empty means the whole screen, worked out from the current width and height on each read.
    std::optional<Rect> safeArea;
    float dpi = 420;
};
// A function-local static is built on first use, so the state exists even for a caller that runs
// during static initialization.
ScreenState& screen() {
    static ScreenState state;
    return state;
}
struct KeyboardState {
    bool visible = false;
    float height = 0;
};
KeyboardState& keyboard() {
    static KeyboardState state;
    return state;
}
std::string& clipboard() {
    static std::string text;
    return text;
}
Clipboard::System& systemClipboard() {
    static Clipboard::System system;
    return system;
}
}  // namespace

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }
// A safe area that was set explicitly stays as it is; only the default one follows the new size.
void Screen::SetResolution(int width, int height) {
    screen().width = width;
    screen().height = height;
}
Rect Screen::safeArea() {
    const auto& s = screen();
    return s.safeArea ? *s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::set_safeArea(Rect area) { screen().safeArea = area; }
void Screen::ClearSafeArea() { screen().safeArea.reset(); }
float Screen::dpi() { return screen().dpi; }
void Screen::set_dpi(float dpi) { screen().dpi = dpi; }
void Screen::Reset() { screen() = ScreenState{}; }

bool TouchScreenKeyboard::visible() { return keyboard().visible; }
void TouchScreenKeyboard::set_visible(bool visible) { keyboard().visible = visible; }
// A hidden keyboard reports 0 but keeps its stored height, which counts again once it is visible.
float TouchScreenKeyboard::height() { return keyboard().visible ? keyboard().height : 0.0f; }
void TouchScreenKeyboard::set_height(float pixels) { keyboard().height = pixels < 0 ? 0 : pixels; }
void TouchScreenKeyboard::Reset() { keyboard() = KeyboardState{}; }

// The system clipboard answers when it has a reader and that reader yields a text; otherwise the
// copy kept in this process does.
std::string Clipboard::text() {
    if (const auto& system = systemClipboard(); system.get)
        if (auto text = system.get()) return *text;
    return clipboard();
}
void Clipboard::set_text(std::string text) {
    // Has to run before the move below, which leaves text with unspecified contents. The local
    // copy is kept as well, as the fallback for text().
    if (const auto& system = systemClipboard(); system.set) system.set(text);
    clipboard() = std::move(text);
}
void Clipboard::set_system(System system) { systemClipboard() = std::move(system); }

}  // namespace engine::ui
