#pragma once
// Draws a DrawList with SDL2: images as filled rectangles in their colour (partly, by their
// fill amount), sprites from image files where one exists and as their picture from the
// sprite table where not (SpritePictures), texts with SDL2_ttf in the Persian font, glyphs it
// lacks in the fallback font (size, colour, bold and italic, the
// colour/size/bold/italic tags, alignment, wrapping; right-to-left lines drawn from the
// right), a caret in a focused field, each clipped to its masks.
//
// The renderer draws on an SDL renderer it does not own: a window's, or a software renderer
// on a surface (OffscreenCanvas), which needs no display at all.
//
// Drawing costs what changed. The renderer keeps the list it drew last; the next list is
// compared with it item by item, and only the places of the items that went, came or changed
// are drawn again (cleared to the background, then every item over them in order, clipped to
// them), so a timer bar that moves redraws the bar's place and what lies on it. Many places
// are joined into at most kMostPlaces. A first list, a new screen size, a change of the
// drawing order or a change over most of the screen draws everything; so does Invalidate (the target lost its pixels). The target must keep its
// pixels between draws: a surface, or a target texture (a window's back buffer does not).
//
// A text is laid out and composed into one texture per text, colour and size, kept in a
// bounded cache (least recently drawn first out), so an unchanged text is one copy per draw.

#include "engine/ui/render/DrawList.hpp"
#include "engine/ui/render/Fonts.hpp"
#include "engine/ui/render/GlyphCache.hpp"

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::ui::render {

struct RenderOptions {
    std::filesystem::path regularFont;  // empty: the first of DefaultFonts() found
    std::filesystem::path boldFont;
    std::filesystem::path fallbackFont;  // empty: FindFallbackFont()
    std::filesystem::path iconFont;      // empty: FindIconFont()
    std::filesystem::path sprites;      // the folder of sprite files (<name>.png); empty for none
    Color background = Color::black();
};

class CanvasRenderer {
public:
    // Starts SDL's font library (once per process). A missing font leaves texts undrawn
    // and is reported by error().
    CanvasRenderer(SDL_Renderer* renderer, RenderOptions options);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Draws the list, redrawing only what changed since the list drawn before.
    void Draw(const DrawList& list);
    // The next Draw draws everything.
    void Invalidate() { _shown.reset(); }
    // The places (screen pixels) the last Draw put pixels in: the whole screen after a whole
    // draw, none when nothing changed. A window shows only these again.
    const std::vector<PixelRect>& lastPlaces() const { return _lastPlaces; }
    // Draws the lists at `scale` times their size (a window smaller than the screen): their
    // rects, masks, font sizes and line spacing scaled, so texts are laid out and rasterised
    // at the size they are shown and the target holds only the pixels shown. 1 by default.
    void SetScale(float scale);
    float scale() const { return _scale; }
    // The list as it is drawn at `scale`.
    static DrawList Scaled(const DrawList& list, float scale);
    const std::string& error() const { return _error; }
    const GlyphCache& glyphs() const { return *_glyphs; }

    // What the draws did, for tests and benchmarks.
    struct Stats {
        std::uint64_t fullDraws = 0;       // draws of the whole list
        std::uint64_t partialDraws = 0;    // draws of the changed places only
        std::uint64_t unchangedDraws = 0;  // lists equal to the one drawn before
        double lastRedrawnArea = 0;        // pixels the last draw cleared and drew again
        std::uint64_t textsComposed = 0;   // text textures made (a cached one is made once)
    };
    const Stats& stats() const { return _stats; }
    std::size_t cachedTexts() const { return _texts.size(); }
    std::size_t cachedTextBytes() const { return _textBytes; }
    // The text cache's bounds. Between draws it holds the bytes of twice the texts of the
    // last whole screen drawn, and at least those of half a screen's pixels (texts that
    // change as they are shown, a line typed out letter by letter, pass through it); within
    // a draw at most kTextCacheBytes and kTextCacheEntries.
    static constexpr std::size_t kTextCacheEntries = 768;
    static constexpr std::size_t kTextCacheBytes = 24u << 20;
    std::size_t textCacheLimit() const;
    // The most places one partial draw clears and draws again; more are joined.
    static constexpr std::size_t kMostPlaces = 24;
    // The most fonts (a file at a size) kept open between draws.
    static constexpr std::size_t kMostOpenFonts = 12;
    std::size_t openFonts() const { return _openFonts; }
    // The largest side of a text's texture in pixels.
    static constexpr int kMaxTextSide = 4096;

    // A sprite name that may name a file below the sprites folder: letters, digits, '_',
    // '-', '.', ' ' and '/' between parts, no part "." or "..", not absolute.
    static bool IsSafeSpriteName(std::string_view name);

private:
    _TTF_Font* Font(int pixelSize, bool bold);
    // The text font when it has the glyph, else the fallback font.
    _TTF_Font* GlyphFont(int pixelSize, bool bold, char32_t c);
    _TTF_Font* OpenFont(const std::filesystem::path& file, int pixelSize);
    SDL_Texture* Sprite(const std::string& name);
    SDL_Texture* IconGlyph(int size, char32_t glyph);

    // A text composed once: its texture and where it lies from the text rect's corner.
    struct TextRun {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        float dx = 0, dy = 0;            // the texture's corner from the rect's
        int width = 0, height = 0;
        float caretX = 0, caretTop = 0, caretHeight = 0;  // from the rect's corner
        std::size_t bytes = 0;
    };
    const TextRun& Run(const DrawItem& item);
    TextRun ComposeText(const DrawItem& item);
    // Where an item may put pixels: its rect (a text's run and caret), within its clip.
    PixelRect Extent(const DrawItem& item);

    void DrawChanges(const DrawList& list);
    void TrimFonts();
    void TrimTexts(std::size_t bytes, std::size_t entries = kTextCacheEntries);
    void DrawAll(const DrawList& list);
    void DrawItemClipped(const DrawItem& item);
    void SetClip(const std::optional<PixelRect>& clip);
    void DrawImage(const DrawItem& item);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);

    SDL_Renderer* _renderer;
    RenderOptions _options;
    std::string _error;
    struct OpenedFont {
        _TTF_Font* font = nullptr;  // null: the file cannot be opened
        std::uint64_t lastDraw = 0;  // the draw that used it last
    };
    std::map<std::pair<std::string, int>, OpenedFont> _fonts;  // by file and size
    std::size_t _openFonts = 0;
    std::uint64_t _drawNumber = 0;
    float _scale = 1.0f;
    std::map<std::string, SDL_Texture*> _sprites;  // null: no file
    std::map<std::pair<int, char32_t>, SDL_Texture*> _icons;  // icon glyphs by size, white
    std::unique_ptr<GlyphCache> _glyphs;

    // Texts by their key, the most recently drawn first in _textOrder.
    struct CachedText {
        TextRun run;
        std::list<std::string>::iterator order;
    };
    std::unordered_map<std::string, CachedText> _texts;
    std::list<std::string> _textOrder;
    std::size_t _textBytes = 0;
    std::size_t _shownTextBytes = 0;  // the texts of the last whole draw

    // The list drawn last and its items' extents.
    std::optional<DrawList> _shown;
    std::vector<PixelRect> _shownExtents;
    std::optional<PixelRect> _damage;  // the place being redrawn; none: everything
    std::vector<PixelRect> _lastPlaces;
    Stats _stats;
};

// A canvas drawn in memory by SDL's software renderer: screenshots without a display.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, RenderOptions options = {});
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the list, redrawing only what changed since the list drawn before.
    void Draw(const DrawList& list);
    void Invalidate() { _canvas->Invalidate(); }
    // Draws the lists at `scale` times their size (see CanvasRenderer::SetScale).
    void SetScale(float scale) { _canvas->SetScale(scale); }
    // False with the reason when the file cannot be written.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    int width() const;
    int height() const;
    // 8-bit red, green, blue of a pixel.
    struct Pixel {
        int r = 0, g = 0, b = 0;
    };
    Pixel PixelAt(int x, int y) const;
    const CanvasRenderer& renderer() const { return *_canvas; }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<CanvasRenderer> _canvas;
};

// The engine's canvas as it is now, written to a PNG file of the screen's size.
bool WriteScreenshot(Engine& engine, const std::filesystem::path& file, const RenderOptions& options,
                     std::string* error = nullptr);

}  // namespace engine::ui::render
