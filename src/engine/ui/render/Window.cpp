#include "engine/ui/render/Window.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Screen.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

namespace {
// The scale at which the screen's list fits the window's pixels, its shape kept.
float FitScale(int width, int height, int outW, int outH) {
    return std::min(static_cast<float>(outW) / static_cast<float>(std::max(1, width)),
                    static_cast<float>(outH) / static_cast<float>(std::max(1, height)));
}
int ScaledSize(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }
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
    // Without a graphics device a window renderer would scale and send the whole canvas for
    // every change; drawing in memory shows only the places that changed.
    if (!_renderer) {
        // In memory the canvas has the window's size (as drawing keeps it), not the screen's.
        const SDL_Surface* shown = SDL_GetWindowSurface(_window);
        const float scale = shown ? FitScale(screenW, screenH, shown->w, shown->h) : 1.0f;
        if (!OpenInMemory(ScaledSize(screenW, scale), ScaledSize(screenH, scale)))
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) return fail("the window has no renderer");
    if (!_canvasPixels) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(_renderer, screenW, screenH);
    }
    _options = options;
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
    InstallSystemHooks();
    _dirty = true;
    return true;
}

void Window::InstallSystemHooks() {
    // Web links open in the desktop's browser (the opener passes on web links only), and
    // copied text reaches the desktop's clipboard.
    platform::UrlOpener::Instance().set_systemOpener([](const std::string& url, std::string& error) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    });
    ui::Clipboard::set_system({[](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                               []() -> std::optional<std::string> {
                                   if (!SDL_HasClipboardText()) return std::nullopt;
                                   char* text = SDL_GetClipboardText();
                                   if (!text) return std::nullopt;
                                   std::string out(text);
                                   SDL_free(text);
                                   return out;
                               }});
    _systemHooks = true;
}

void Window::Close() {
    if (_systemHooks) {
        platform::UrlOpener::Instance().set_systemOpener(nullptr);
        ui::Clipboard::set_system({});
        _systemHooks = false;
    }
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
    if (_canvasPixels) SDL_FreeSurface(_canvasPixels);
    if (_scaled) SDL_FreeSurface(_scaled);
    _canvasPixels = nullptr;
    _scaled = nullptr;
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_EnableScreenSaver();
    }
    _renderer = nullptr;
    _window = nullptr;
}

void Window::PollInput() {
    if (!_window) return;
    // The event system is looked up once and remembered while it lives and is on: a search of
    // the scene in every frame cost more than drawing the table.
    EventSystem* remembered = _events.Get();
    if (!remembered || remembered->IsDestroying() || !remembered->isActiveAndEnabled()) {
        remembered = &EventSystem::Ensure(engine());
        _events = MakeRef(*remembered);
    }
    auto& events = *remembered;
    _wakePending->store(false);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        engine().KeepAwake();
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            _dirty = true;
        if (_canvasPixels) ToCanvasPixels(event);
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
    if (_canvasPixels) {
        // The canvas is drawn at the window's size (the screen's shape kept, centred), not at
        // the screen's and then shrunk: it holds only the pixels shown, texts are rasterised at
        // the size they are seen, and the window takes its pixels as they stand.
        SDL_Surface* shown = SDL_GetWindowSurface(_window);
        _canvas->SetScale(shown ? FitScale(list.width, list.height, shown->w, shown->h) : 1.0f);
        const int canvasW = ScaledSize(list.width, _canvas->scale()), canvasH = ScaledSize(list.height, _canvas->scale());
        if (canvasW != _canvasPixels->w || canvasH != _canvasPixels->h) {
            // A new screen or window size: a canvas surface of that size, drawn whole.
            const float scale = _canvas->scale();
            _canvas.reset();
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
            SDL_FreeSurface(_canvasPixels);
            _canvasPixels = nullptr;
            if (!OpenInMemory(canvasW, canvasH)) {
                engine().log().Warning(std::string("Window: the canvas cannot be drawn: ") + SDL_GetError());
                Close();
                return;
            }
            _canvas = std::make_unique<CanvasRenderer>(_renderer, _options);
            _canvas->SetScale(scale);
            _everDrawn = false;
        }
        if (changed || !_everDrawn) _canvas->Draw(list);
        ShowInMemory(_dirty || !_everDrawn);
    } else {
        ShowWithRenderer(list, changed);
    }
    _everDrawn = true;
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

void Window::ShowWithRenderer(const DrawList& list, bool changed) {
    // As in memory, the canvas is drawn at the window's size into a frame texture of that size
    // and copied to the window 1:1.
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
        outW = list.width;
        outH = list.height;
    }
    _canvas->SetScale(FitScale(list.width, list.height, outW, outH));
    const int frameW = ScaledSize(list.width, _canvas->scale()), frameH = ScaledSize(list.height, _canvas->scale());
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
    SDL_RenderPresent(_renderer);
    // Pointer positions are read in the screen's pixels.
    SDL_RenderSetLogicalSize(_renderer, list.width, list.height);
}

bool Window::OpenInMemory(int width, int height) {
    if (!SDL_GetWindowSurface(_window)) return false;
    _canvasPixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_canvasPixels) _renderer = SDL_CreateSoftwareRenderer(_canvasPixels);
    if (_renderer) return true;
    if (_canvasPixels) SDL_FreeSurface(_canvasPixels);
    _canvasPixels = nullptr;
    return false;
}

Window::Placement Window::PlaceCanvas(const SDL_Surface& target) const {
    Placement p;
    const int w = std::max(1, _canvasPixels->w), h = std::max(1, _canvasPixels->h);
    // A canvas drawn at the window's size fits it and is shown pixel for pixel.
    p.scale = w <= target.w && h <= target.h ? 1.0 : std::min(static_cast<double>(target.w) / w, static_cast<double>(target.h) / h);
    p.width = std::max(1, static_cast<int>(std::lround(w * p.scale)));
    p.height = std::max(1, static_cast<int>(std::lround(h * p.scale)));
    p.x = (target.w - p.width) / 2;
    p.y = (target.h - p.height) / 2;
    return p;
}

namespace {
// Scales the canvas (ARGB8888) into `area` of `target` (32-bit, red, green, blue in the
// ARGB8888 places) with bilinear filtering. Every pixel's sample is taken from where it lies in
// the whole canvas, so places scaled one by one join without seams.
void ScaleInto(const SDL_Surface& canvas, SDL_Surface& target, int originX, int originY, double scale, const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    struct Tap {
        int a, b, weight;  // the two source pixels and the second's weight out of 256
    };
    auto taps = [scale](int from, int count, int origin, int size) {
        std::vector<Tap> out(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double at = std::clamp((from + i - origin + 0.5) / scale - 0.5, 0.0, static_cast<double>(size - 1));
            const int a = static_cast<int>(at);
            out[static_cast<std::size_t>(i)] = {a, std::min(a + 1, size - 1), static_cast<int>((at - a) * 256.0)};
        }
        return out;
    };
    const auto columns = taps(area.x, area.w, originX, canvas.w);
    const auto rows = taps(area.y, area.h, originY, canvas.h);
    auto mix = [](std::uint32_t p, std::uint32_t q, int weight) {
        const std::uint32_t rb = ((p & 0xff00ffu) * static_cast<std::uint32_t>(256 - weight) +
                                  (q & 0xff00ffu) * static_cast<std::uint32_t>(weight)) >> 8;
        const std::uint32_t g = ((p & 0x00ff00u) * static_cast<std::uint32_t>(256 - weight) +
                                 (q & 0x00ff00u) * static_cast<std::uint32_t>(weight)) >> 8;
        return (rb & 0xff00ffu) | (g & 0x00ff00u);
    };
    const auto* source = static_cast<const std::uint8_t*>(canvas.pixels);
    auto* dest = static_cast<std::uint8_t*>(target.pixels);
    for (int j = 0; j < area.h; ++j) {
        const Tap& row = rows[static_cast<std::size_t>(j)];
        const auto* top = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(row.a) * canvas.pitch);
        const auto* bottom = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(row.b) * canvas.pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(dest + static_cast<std::ptrdiff_t>(area.y + j) * target.pitch) + area.x;
        for (int i = 0; i < area.w; ++i) {
            const Tap& c = columns[static_cast<std::size_t>(i)];
            out[i] = 0xff000000u | mix(mix(top[c.a], top[c.b], c.weight), mix(bottom[c.a], bottom[c.b], c.weight), row.weight);
        }
    }
}

bool ArgbLayout(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rmask == 0xff0000u && f.Gmask == 0x00ff00u && f.Bmask == 0x0000ffu;
}
}  // namespace

void Window::ShowInMemory(bool whole) {
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    if (!window) return;
    // The window's surface takes the scaled pixels itself when it has the canvas's layout;
    // otherwise they are scaled into a surface of that layout and converted on the way.
    SDL_Surface* target = window;
    if (!ArgbLayout(*window)) {
        if (!_scaled || _scaled->w != window->w || _scaled->h != window->h) {
            if (_scaled) SDL_FreeSurface(_scaled);
            _scaled = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!_scaled) return;
            whole = true;
        }
        target = _scaled;
    }
    const Placement p = PlaceCanvas(*window);
    _placement = p;
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    _pixelsPerPoint = pointsW > 0 ? static_cast<double>(window->w) / pointsW : 1.0;
    const SDL_Rect inside{p.x, p.y, p.width, p.height};
    std::vector<SDL_Rect> shown;
    if (whole) {
        shown.push_back({0, 0, window->w, window->h});
    } else {
        for (const PixelRect& place : _canvas->lastPlaces()) {
            // A pixel's filter reaches one canvas pixel beyond the place: a pixel more each side.
            const int left = p.x + static_cast<int>(std::floor(place.x * p.scale)) - 1;
            const int top = p.y + static_cast<int>(std::floor(place.y * p.scale)) - 1;
            const int right = p.x + static_cast<int>(std::ceil(place.right() * p.scale)) + 1;
            const int bottom = p.y + static_cast<int>(std::ceil(place.bottom() * p.scale)) + 1;
            SDL_Rect r{left, top, right - left, bottom - top};
            if (SDL_IntersectRect(&r, &inside, &r)) shown.push_back(r);
        }
    }
    if (shown.empty()) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    if (whole) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        ScaleInto(*_canvasPixels, *target, p.x, p.y, p.scale, inside);
    } else {
        for (const SDL_Rect& r : shown) ScaleInto(*_canvasPixels, *target, p.x, p.y, p.scale, r);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (target != window)
        for (SDL_Rect r : shown) SDL_BlitSurface(_scaled, &r, window, &r);
    SDL_UpdateWindowSurfaceRects(_window, shown.data(), static_cast<int>(shown.size()));
}

const SDL_Surface* Window::shownPixels() const {
    if (!_canvasPixels) return nullptr;
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    return window && !ArgbLayout(*window) ? _scaled : window;
}

void Window::ToCanvasPixels(SDL_Event& event) const {
    // Window points to canvas pixels, and those to the screen's pixels the canvas was drawn from.
    auto map = [this](Sint32& x, Sint32& y) {
        const double scale = (_placement.scale > 0 ? _placement.scale : 1.0) * (_canvas ? _canvas->scale() : 1.0f);
        x = static_cast<Sint32>(std::floor((x * _pixelsPerPoint - _placement.x) / scale));
        y = static_cast<Sint32>(std::floor((y * _pixelsPerPoint - _placement.y) / scale));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            map(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            map(event.motion.x, event.motion.y);
            break;
        default:
            break;
    }
}

}  // namespace engine::ui::render
