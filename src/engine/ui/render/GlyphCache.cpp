/*
 * Renders a glyph when it is first asked for and keeps its coverage, one byte per pixel, without
 * colour. Get adds entries and never evicts, so the byte limit holds only after Trim has run.
 * Clear, Trim and Forget end the references Get returned to the entries they drop.
 */
#include "engine/ui/render/GlyphCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

namespace engine::ui::render {

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t h = std::hash<const void*>{}(k.font);
    // Doubling the character leaves the low bit for italic: 'A' (65) gives 130 upright and 131
    // italic.
    return h ^ (std::hash<std::uint32_t>{}(static_cast<std::uint32_t>(k.c) * 2u + (k.italic ? 1u : 0u)) + 0x9e3779b97f4a7c15ull +
                (h << 6) + (h >> 2));
}

GlyphCache::GlyphCache(std::size_t limitBytes) : _limit(limitBytes > 0 ? limitBytes : 1) {}

void GlyphCache::Clear() {
    _glyphs.clear();
    _bytes = 0;
}

void GlyphCache::Trim() {
    if (_bytes > _limit) Clear();
}

// Keys hold the font's address, so a closed font's glyphs must go before another font at that
// address can match them.
void GlyphCache::Forget(const _TTF_Font* font) {
    for (auto it = _glyphs.begin(); it != _glyphs.end();) {
        if (it->first.font == font) {
            _bytes -= it->second.coverage.size();
            it = _glyphs.erase(it);
        } else {
            ++it;
        }
    }
}

const GlyphCache::Glyph& GlyphCache::Get(_TTF_Font* font, bool italic, char32_t c) {
    const Key key{font, italic, c};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph glyph;
    // The italic flag only picks the entry; the font must already have the style wanted. A failed
    // render is stored empty and not tried again.
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
        SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb != surface) SDL_FreeSurface(surface);
        if (argb) {
            // Rendered in white: the alpha is all there is to keep.
            glyph.width = argb->w;
            glyph.height = argb->h;
            glyph.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
            // Pitch counts bytes and may include padding, so rows step by pitch / 4 pixels, not by
            // width.
            const int pitch = argb->pitch / 4;
            const auto* in = static_cast<const Uint32*>(argb->pixels);
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) + static_cast<std::size_t>(x)] =
                        static_cast<std::uint8_t>(in[y * pitch + x] >> 24);
            glyph.coverage.shrink_to_fit();
            SDL_FreeSurface(argb);
            if (glyph.coverage.empty()) glyph.width = glyph.height = 0;
        }
        ++_rendered;
    }
    _bytes += glyph.coverage.size();
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine::ui::render
