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

GlyphCache::GlyphCache(SDL_Renderer* renderer, std::size_t limit) : _renderer(renderer), _limit(limit > 0 ? limit : 1) {}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    for (auto& [key, glyph] : _glyphs)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    _glyphs.clear();
}

const GlyphCache::Glyph& GlyphCache::Get(_TTF_Font* font, bool italic, char32_t c) {
    const Key key{font, italic, c};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    if (_glyphs.size() >= _limit) Clear();
    Glyph glyph;
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
        glyph.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        glyph.width = surface->w;
        glyph.height = surface->h;
        if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
        ++_rendered;
    }
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::ui::render
