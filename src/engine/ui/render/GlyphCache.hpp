#pragma once
// Rasterised glyphs kept as surfaces, so a text is composed from them instead of rendering
// each glyph anew. A glyph is rendered once in white (its alpha the coverage) per font and
// style and coloured when a text run is composed. The cache is bounded: past its limit it
// starts over.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Surface;
struct _TTF_Font;

namespace engine::ui::render {

class GlyphCache {
public:
    static constexpr std::size_t kDefaultLimit = 4096;

    explicit GlyphCache(std::size_t limit = kDefaultLimit);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        SDL_Surface* surface = nullptr;  // ARGB8888, white; null: the font has nothing to draw for it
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

    std::size_t _limit;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    std::uint64_t _rendered = 0;
};

}  // namespace engine::ui::render
