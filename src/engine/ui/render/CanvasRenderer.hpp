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

#include "engine/ui/render/DrawList.hpp"
#include "engine/ui/render/Fonts.hpp"
#include "engine/ui/render/GlyphCache.hpp"

#include <filesystem>
#include <map>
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

    void Draw(const DrawList& list);
    const std::string& error() const { return _error; }
    const GlyphCache& glyphs() const { return *_glyphs; }

    // A sprite name that may name a file below the sprites folder: letters, digits, '_',
    // '-', '.', ' ' and '/' between parts, no part "." or "..", not absolute.
    static bool IsSafeSpriteName(std::string_view name);

private:
    _TTF_Font* Font(int pixelSize, bool bold);
    // The text font when it has the glyph, else the fallback font.
    _TTF_Font* GlyphFont(int pixelSize, bool bold, char32_t c);
    _TTF_Font* OpenFont(const std::filesystem::path& file, int pixelSize);
    SDL_Texture* Sprite(const std::string& name);
    void DrawImage(const DrawItem& item);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);

    SDL_Renderer* _renderer;
    RenderOptions _options;
    std::string _error;
    std::map<std::pair<std::string, int>, _TTF_Font*> _fonts;  // by file and size
    std::map<std::string, SDL_Texture*> _sprites;  // null: no file
    std::unique_ptr<GlyphCache> _glyphs;
};

// A canvas drawn in memory by SDL's software renderer: screenshots without a display.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, RenderOptions options = {});
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void Draw(const DrawList& list);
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
