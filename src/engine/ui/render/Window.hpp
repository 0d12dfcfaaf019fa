#pragma once
// The client's window: the canvas drawn with SDL2, and the window's mouse and keyboard fed
// into the event system.
//
// Put it on a persistent object and Open it. It draws in the end of each frame when the
// draw list changed (or the window was exposed or resized), drawing again only what changed, scaled to the window with the
// screen's aspect kept. Input is read in the frame's input phase:
//   - the left mouse button and motion while it is down: pointer 0 down, move and up at
//     canvas coordinates (a press and release in place is a tap: the event system clicks);
//   - the wheel: a scroll over the pointer;
//   - typed text: into the focused input field; Backspace removes the last code point,
//     Enter submits;
//   - Escape and the window's back gesture (the AC Back key): the back key;
//   - closing the window quits the engine.
// While the window is open the screen saver is off.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine::ui {
class EventSystem;
}

namespace engine::ui::render {

// Turns one SDL event into event-system input; `pixelToCanvas` maps the event's position
// (in the renderer's logical pixels, y down) to canvas coordinates.
class WindowInput {
public:
    explicit WindowInput(Engine& engine) : _engine(engine) {}
    // True when the event asks to close the window.
    bool Handle(const SDL_Event& event, EventSystem& events, int screenHeight);

private:
    Engine& _engine;
    bool _down = false;
    Vector2 _last{};
};

class Window : public Component {
public:
    ~Window() override;

    // Opens the window (portrait, resizable, `height` pixels high). False with the reason
    // when SDL has no display to open it on.
    bool Open(const std::string& title, int height, RenderOptions options, std::string* error = nullptr);
    void Close();
    bool isOpen() const { return _window != nullptr; }
    // How many times the canvas was drawn.
    int draws() const { return _draws; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { Close(); }

private:
    void PollInput();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;  // the canvas as last drawn, at the window's size
    int _frameW = 0, _frameH = 0;
    bool _everDrawn = false;
    std::unique_ptr<CanvasRenderer> _canvas;
    std::unique_ptr<WindowInput> _input;
    ScopedSubscription _inputHook;
    DrawListCollector _collector;
    DrawList _drawn;
    std::uint32_t _wakeEvent = static_cast<std::uint32_t>(-1);
    std::shared_ptr<std::atomic<bool>> _wakePending = std::make_shared<std::atomic<bool>>(false);
    bool _dirty = true;
    int _draws = 0;
};

}  // namespace engine::ui::render
