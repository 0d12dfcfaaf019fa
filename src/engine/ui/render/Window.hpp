#pragma once
// The client's window: the canvas drawn with SDL2, and the window's mouse and keyboard fed
// into the event system.
//
// Put it on a persistent object and Open it. It draws in the end of each frame when the
// draw list changed (or the window was exposed or resized), drawing again only what changed, scaled to the window with the
// screen's aspect kept. With a graphics device the canvas is kept in a texture and copied to
// the window whole; without one it is drawn in memory and only the places that changed are
// scaled into the window's surface and sent to the display. Input is read in the frame's input phase:
//   - the left mouse button and motion while it is down: pointer 0 down, move and up at
//     canvas coordinates (a press and release in place is a tap: the event system clicks);
//   - the wheel: a scroll over the pointer;
//   - typed text: into the focused input field; Backspace removes the last code point,
//     Enter submits;
//   - Escape and the window's back gesture (the AC Back key): the back key;
//   - closing the window quits the engine.
// While the window is open the screen saver is off, web links open in the desktop's browser
// (engine::platform::UrlOpener) and copied text goes to the desktop's clipboard.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Surface;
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
    // The window's pixels as last shown when it draws in memory (tests); null with a window
    // renderer.
    const SDL_Surface* shownPixels() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override { Close(); }

private:
    void PollInput();
    // The URL opener's and the clipboard's system side, removed again by Close.
    void InstallSystemHooks();
    // Without a graphics device: the canvas is drawn on a surface of its own and only the
    // places that changed are scaled into the window's surface and shown.
    bool OpenInMemory(int width, int height);
    void ShowInMemory(bool whole);
    // With a window renderer: the canvas drawn into a target texture that keeps its pixels,
    // copied to the window whole.
    void ShowWithRenderer(const DrawList& list, bool changed);
    // Where the canvas lies in the window's surface (its aspect kept, centred).
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
        double scale = 1;
    };
    Placement PlaceCanvas(const SDL_Surface& target) const;
    // A mouse event's position from window points to canvas pixels (in memory only: a window's
    // renderer maps them itself).
    void ToCanvasPixels(SDL_Event& event) const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _canvasPixels = nullptr;  // in memory: the canvas as last drawn
    SDL_Surface* _scaled = nullptr;        // in memory, for a window surface of another layout
    Placement _placement;                  // in memory: where the canvas was shown last
    double _pixelsPerPoint = 1;            // the window surface's pixels per window point
    RenderOptions _options;                // for a canvas renderer made anew
    SDL_Texture* _frame = nullptr;  // the canvas as last drawn, at the window's size
    int _frameW = 0, _frameH = 0;
    bool _everDrawn = false;
    std::unique_ptr<CanvasRenderer> _canvas;
    std::unique_ptr<WindowInput> _input;
    Ref<EventSystem> _events;
    ScopedSubscription _inputHook;
    DrawListCollector _collector;
    DrawList _drawn;
    std::uint32_t _wakeEvent = static_cast<std::uint32_t>(-1);
    std::shared_ptr<std::atomic<bool>> _wakePending = std::make_shared<std::atomic<bool>>(false);
    bool _dirty = true;
    bool _systemHooks = false;
    int _draws = 0;
};

}  // namespace engine::ui::render
