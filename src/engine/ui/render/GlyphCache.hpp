#pragma once
// Rasterised glyphs kept as textures, so a redraw copies them instead of rendering each glyph
// anew. A glyph is rendered once in white per font and style and tinted by the texture's
// colour and alpha when drawn. The cache is bounded: past its limit it starts over.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::ui::render {

class GlyphCache {
public:
    static constexpr std::size_t kDefaultLimit = 4096;

    explicit GlyphCache(SDL_Renderer* renderer, std::size_t limit = kDefaultLimit);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        SDL_Texture* texture = nullptr;  // null: the font has nothing to draw for it
        int width = 0;
        int height = 0;
    };
    // The glyph of `font` (in its current style, `italic` telling which) for the code point.
    const Glyph& Get(_TTF_Font* font, bool italic, char32_t c);
    std::size_t size() const { return _glyphs.size(); }
    // Glyphs rendered so far (a cached one is rendered once).
    std::uint64_t rendered() const { return _rendered; }
    void Clear();

private:
    struct Key {
        const void* font;
        bool italic;
        char32_t c;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    SDL_Renderer* _renderer;
    std::size_t _limit;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    std::uint64_t _rendered = 0;
};

}  // namespace engine::ui::render
