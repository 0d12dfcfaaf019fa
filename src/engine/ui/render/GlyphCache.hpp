#pragma once
// Rasterised glyphs kept as coverage masks, so a text is composed from them instead of
// rendering each glyph anew. A glyph is rendered once per font and style, and only its
// coverage (one byte a pixel) is kept: the colour is applied when a text run is composed.
//
// The cache is bounded by the bytes it holds. Get never drops a glyph, so the glyphs of one
// composition stay valid together; Trim, called between compositions, starts over once the
// cache holds more than its limit.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::ui::render {

class GlyphCache {
public:
    static constexpr std::size_t kDefaultLimitBytes = 2u << 20;

    explicit GlyphCache(std::size_t limitBytes = kDefaultLimitBytes);
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Glyph {
        std::vector<std::uint8_t> coverage;  // width * height, rows top down; empty: nothing to draw
        int width = 0;
        int height = 0;
        std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    };
    // The glyph of `font` (in its current style, `italic` telling which) for the code point.
    // The reference stays valid until Trim, Forget or Clear.
    const Glyph& Get(_TTF_Font* font, bool italic, char32_t c);
    // Drops every glyph of a font that is about to be closed.
    void Forget(const _TTF_Font* font);
    // Starts over when the glyphs hold more than the limit.
    void Trim();
    void Clear();

    std::size_t size() const { return _glyphs.size(); }
    std::size_t bytes() const { return _bytes; }
    std::size_t limitBytes() const { return _limit; }
    // Glyphs rendered so far (a cached one is rendered once).
    std::uint64_t rendered() const { return _rendered; }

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
    std::size_t _bytes = 0;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    std::uint64_t _rendered = 0;
};

}  // namespace engine::ui::render
