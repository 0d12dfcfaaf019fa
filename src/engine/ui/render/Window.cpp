#include "engine/ui/render/Window.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Screen.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::ui::render {

bool WindowInput::Handle(const SDL_Event& event, EventSystem& events, int screenHeight) {
    auto canvasPoint = [&](int x, int y) {
        return ToCanvasPoint({static_cast<float>(x), static_cast<float>(y)}, screenHeight);
    };
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _down = true;
            _last = canvasPoint(event.button.x, event.button.y);
            events.QueuePointerDown(0, _last);
            break;
        case SDL_MOUSEMOTION:
            _last = canvasPoint(event.motion.x, event.motion.y);  // where the wheel scrolls
            if (_down) events.QueuePointerMove(0, _last);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !_down) break;
            _down = false;
            _last = canvasPoint(event.button.x, event.button.y);
            events.QueuePointerUp(0, _last);
            break;
        case SDL_MOUSEWHEEL: {
            // A wheel step scrolls as far as a short drag would.
            events.QueueScroll(_last, {static_cast<float>(event.wheel.x) * 60.0f, static_cast<float>(event.wheel.y) * 60.0f});
            break;
        }
        case SDL_TEXTINPUT: {
            GameObject* selected = events.currentSelectedGameObject();
            if (selected && selected->GetComponent<InputField>()) events.QueueText(event.text.text);
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    events.QueueKeyPress(KeyCode::Escape);
                    break;
                case SDLK_BACKSPACE:
                    events.QueueCall([&events] {
                        if (GameObject* selected = events.currentSelectedGameObject())
                            if (auto* field = selected->GetComponent<InputField>()) field->Backspace();
                    });
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    events.QueueSubmit();
                    break;
                case SDLK_TAB:
                    events.QueueCall([&events] {
                        if (GameObject* selected = events.currentSelectedGameObject())
                            if (auto* field = selected->GetComponent<InputField>())
                                if (InputField* next = field->NextField()) next->ActivateInputField();
                    });
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return false;
}

namespace {
// Whether the machine has a graphics device for a GL driver to draw with. Without one the driver
// rasterises on the processor (a virtual display, a server), which costs tens of megabytes and a
// thread per core for what drawing into the window's own framebuffer does as well.
bool HasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}
}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, int height, RenderOptions options, std::string* error) {
    if (_window) return true;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why) + ": " + SDL_GetError();
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display for the window");
    const int screenW = Screen::width(), screenH = Screen::height();
    const int h = std::max(200, height);
    const int w = std::max(100, h * screenW / std::max(1, screenH));
    const bool accelerated = HasGraphicsDevice();
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) return fail("the window cannot be opened");
    if (accelerated) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) return fail("the window has no renderer");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(_renderer, screenW, screenH);
    _canvas = std::make_unique<CanvasRenderer>(_renderer, std::move(options));
    if (!_canvas->error().empty()) engine().log().Warning("Window: " + _canvas->error());
    _input = std::make_unique<WindowInput>(engine());
    SDL_DisableScreenSaver();
    SDL_StartTextInput();
    _inputHook = engine().inputPhase.SubscribeScoped([this] { PollInput(); });
    // The frame loop sleeps on the window's events; a hand-off from another thread wakes it
    // with an event of its own (one at a time: the flag is cleared when the events are read).
    _wakeEvent = SDL_RegisterEvents(1);
    if (_wakeEvent != static_cast<Uint32>(-1)) {
        engine().set_idleWait(
            [](double seconds) {
                SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000.0))));
            },
            [wake = _wakePending, type = _wakeEvent] {
                if (wake->exchange(true)) return;
                SDL_Event event{};
                event.type = type;
                SDL_PushEvent(&event);
            });
    }
    _dirty = true;
    return true;
}

void Window::Close() {
    _inputHook.Reset();
    if (_window && _wakeEvent != static_cast<Uint32>(-1)) {
        engine().set_idleWait(nullptr, nullptr);
    }
    _canvas.reset();
    _input.reset();
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = nullptr;
    _frameW = _frameH = 0;
    _everDrawn = false;
    _drawn = {};
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_EnableScreenSaver();
    }
    _renderer = nullptr;
    _window = nullptr;
}

void Window::PollInput() {
    if (!_window) return;
    auto& events = EventSystem::Ensure(engine());
    _wakePending->store(false);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        engine().KeepAwake();
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            _dirty = true;
        if (_input->Handle(event, events, Screen::height())) {
            engine().Quit(0);
            return;
        }
    }
}

void Window::LateUpdate() {
    if (!_window) return;
    const DrawList& list = _collector.Collect(engine());
    const bool changed = _collector.mayHaveChanged() && list != _drawn;
    if (!_dirty && !changed) return;
    // The canvas is drawn at the window's size (the screen's shape kept, centred), not at the
    // screen's and then shrunk: the frame holds only the pixels shown and texts are rasterised
    // at the size they are seen.
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
        outW = list.width;
        outH = list.height;
    }
    const float scale = std::min(static_cast<float>(outW) / static_cast<float>(std::max(1, list.width)),
                                 static_cast<float>(outH) / static_cast<float>(std::max(1, list.height)));
    _canvas->SetScale(scale);
    const int frameW = std::max(1, static_cast<int>(std::lround(static_cast<float>(list.width) * _canvas->scale())));
    const int frameH = std::max(1, static_cast<int>(std::lround(static_cast<float>(list.height) * _canvas->scale())));
    if (frameW != _frameW || frameH != _frameH) {
        if (_frame) SDL_DestroyTexture(_frame);
        _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameW, frameH);
        if (_frame) SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
        _frameW = frameW;
        _frameH = frameH;
        _canvas->Invalidate();
    }
    const SDL_Rect place{(outW - frameW) / 2, (outH - frameH) / 2, frameW, frameH};
    // The canvas keeps its pixels in the frame texture, so only what changed is drawn again;
    // the window's back buffer is whole again from a copy of it.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_frame && SDL_SetRenderTarget(_renderer, _frame) == 0) {
        if (changed || !_everDrawn) _canvas->Draw(list);
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _frame, nullptr, &place);
    } else {
        SDL_RenderSetViewport(_renderer, &place);
        _canvas->Invalidate();
        _canvas->Draw(list);
        SDL_RenderSetViewport(_renderer, nullptr);
    }
    _everDrawn = true;
    SDL_RenderPresent(_renderer);
    // Pointer positions are read in the screen's pixels.
    SDL_RenderSetLogicalSize(_renderer, list.width, list.height);
    if (changed) _drawn = list;
    _dirty = false;
    if (_draws == 0) {
        // The wall-clock time of the first frame on the screen: how long a start takes, as
        // scripts/start-cost reads it.
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        engine().log().Info("Window: first frame presented at " +
                            std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) +
                            " us");
    }
    ++_draws;
    engine().KeepAwake();  // what changed may go on changing: look again in the next frame
}

}  // namespace engine::ui::render
