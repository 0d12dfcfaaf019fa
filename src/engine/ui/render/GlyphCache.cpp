#include "engine/ui/render/GlyphCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

namespace engine::ui::render {

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t h = std::hash<const void*>{}(k.font);
    return h ^ (std::hash<std::uint32_t>{}(static_cast<std::uint32_t>(k.c) * 2u + (k.italic ? 1u : 0u)) + 0x9e3779b97f4a7c15ull +
                (h << 6) + (h >> 2));
}

GlyphCache::GlyphCache(std::size_t limit) : _limit(limit > 0 ? limit : 1) {}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    for (auto& [key, glyph] : _glyphs)
        if (glyph.surface) SDL_FreeSurface(glyph.surface);
    _glyphs.clear();
}

const GlyphCache::Glyph& GlyphCache::Get(_TTF_Font* font, bool italic, char32_t c) {
    const Key key{font, italic, c};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    if (_glyphs.size() >= _limit) Clear();
    Glyph glyph;
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
        SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? surface
                                : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb != surface) SDL_FreeSurface(surface);
        if (argb) {
            glyph.surface = argb;
            glyph.width = argb->w;
            glyph.height = argb->h;
        }
        ++_rendered;
    }
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::ui::render
