/*
 * Paints a list of images and texts through SDL and, where it can, repaints just the places that
 * differ from the list shown before. Draw scales the list and hands it to DrawChanges, which
 * matches new items with old ones, gathers the damaged places and falls back on DrawAll when that
 * is simpler. Both use Extent to learn where an item's pixels land, and Run to get a text as a
 * texture, composed once and kept. While a place is repainted, _damage narrows the clips that
 * SetClip sets. Caches are cut back after the drawing, and OffscreenCanvas runs the same path into
 * memory.
 */
#include "engine/ui/render/CanvasRenderer.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/render/SpritePictures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace engine::ui::render {

namespace fs = std::filesystem;

namespace {

// Runs once per process, however many canvases are made, and must come before the first font is
// opened.
void StartLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    });
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// Rounds outward, so a pixel that is partly covered counts as covered: x 1.2 with width 2 ends at
// 3.2 and gives the pixels 1 to 4, a width of 3. A negative size becomes 0.
SDL_Rect Pixels(const PixelRect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.right()));
    const int bottom = static_cast<int>(std::ceil(r.bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The pixels of a rect, grown by a pixel each way for the edges' smoothing.
SDL_Rect Grown(const PixelRect& r) {
    SDL_Rect p = Pixels(r);
    return {p.x - 1, p.y - 1, p.w + 2, p.h + 2};
}

PixelRect FromSdl(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// The right and bottom edges are exclusive: rects that merely touch, such as 0 to 10 and 10 to 20,
// do not overlap.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

std::size_t Mix(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
std::size_t HashFloat(float f) { return std::hash<float>{}(f); }

std::size_t HashRect(const PixelRect& r) {
    return Mix(Mix(Mix(HashFloat(r.x), HashFloat(r.y)), HashFloat(r.width)), HashFloat(r.height));
}

// Covers just some of what makes items differ (a text's font size is left out, for example), so
// equal hashes only suggest a match and DrawChanges still compares the items. Nothing may be
// hashed here that the comparison ignores, or equal items would miss each other and be redrawn.
std::size_t HashItem(const DrawItem& item) {
    std::size_t h = std::hash<std::string>{}(item.name);
    h = Mix(h, HashRect(item.rect));
    h = Mix(h, Mix(Mix(HashFloat(item.color.r), HashFloat(item.color.g)), Mix(HashFloat(item.color.b), HashFloat(item.color.a))));
    if (item.clip) h = Mix(h, HashRect(*item.clip));
    if (item.kind == DrawItem::Kind::Text) h = Mix(h, std::hash<std::string>{}(item.text.text));
    else h = Mix(Mix(h, std::hash<std::string>{}(item.image.sprite)), HashFloat(item.image.fillAmount));
    return h;
}

// --- rich text ------------------------------------------------------------------------------

struct Style {
    Color color;
    float size = 36;
    bool bold = false;
    bool italic = false;
};

struct Glyph {
    char32_t c;
    Style style;
};

// Takes a colour name in lower case, or # with 3, 4, 6 or 8 hex digits, with or without quotes
// around it. Short forms double each digit, so #f80 becomes ff8800, and without alpha digits the
// colour is opaque. Anything else gives nothing, and the caller then leaves the colour as it was.
std::optional<Color> ParseColor(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    static const std::map<std::string, Color> names = {
        {"white", Color::white()},        {"black", Color::black()},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},            {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},      {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    if (auto it = names.find(value); it != names.end()) return it->second;
    if (value.empty() || value[0] != '#') return std::nullopt;
    std::string hex = value.substr(1);
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char h : hex) wide += std::string(2, h);
        hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char h : hex)
        if (!std::isxdigit(static_cast<unsigned char>(h))) return std::nullopt;
    auto channel = [&](int i) { return static_cast<std::uint8_t>(std::strtoul(hex.substr(i * 2, 2).c_str(), nullptr, 16)); };
    return Color::FromBytes(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 255);
}

// Lines of styled code points: the tags applied (colour, size, bold, italic, br) and
// dropped, zero-width code points left out.
std::vector<std::vector<Glyph>> Parse(const DrawItem& item, float tagScale) {
    const auto cps = DecodeUtf8(item.text.text);
    // Starts with one line, so an empty text still yields an empty line, which gives the caret a
    // place and a height.
    std::vector<std::vector<Glyph>> lines(1);
    Style base{item.color, item.text.fontSize, HasStyle(item.text.style, FontStyles::Bold),
               HasStyle(item.text.style, FontStyles::Italic)};
    // Opening tags push and closing tags pop, but the first entry is never popped: a closing tag
    // too many leaves the text's own look in force.
    std::vector<Color> colors{base.color};
    std::vector<float> sizes{base.size};
    int bold = 0, italic = 0;
    auto current = [&] {
        Style s = base;
        s.color = colors.back();
        // The base colour already carries the item's alpha, so it is multiplied in for tag colours
        // alone: an item at 0.5 with a tag at 0.5 gives 0.25. ComposeText passes an alpha of 1,
        // which leaves the tag's own alpha here.
        s.color.a = colors.back().a * (colors.size() > 1 ? item.color.a : 1.0f);
        s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (item.text.richText && c == U'<') {
            std::size_t j = i + 1;
            bool closing = j < cps.size() && cps[j] == U'/';
            if (closing) ++j;
            // Decides whether '<' opens a tag, by the rule the headless measure states. In "a < b"
            // a space follows it, so the sign is kept as text; a tag with no '>' before the line
            // break or the next '<' is kept as well.
            const bool letter = j < cps.size() && ((cps[j] < 0x80 && std::isalpha(static_cast<int>(cps[j]))) || cps[j] == U'#');
            std::size_t end = j;
            while (letter && end < cps.size() && cps[end] != U'>' && cps[end] != U'<' && cps[end] != U'\n') ++end;
            if (letter && end < cps.size() && cps[end] == U'>') {
                std::string tag;
                // Tag names are plain ASCII; any other code point becomes '?', so it cannot turn
                // into a name that is known below.
                for (std::size_t k = j; k < end; ++k) tag += cps[k] < 0x80 ? static_cast<char>(cps[k]) : '?';
                const auto eq = tag.find('=');
                std::string name = tag.substr(0, eq);
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char x) { return std::tolower(x); });
                const std::string value = eq == std::string::npos ? std::string() : tag.substr(eq + 1);
                if (name.rfind('#', 0) == 0 && !closing) {  // <#rrggbb>
                    if (auto color = ParseColor(name)) colors.push_back(*color);
                } else if (name == "color") {
                    if (closing) {
                        if (colors.size() > 1) colors.pop_back();
                    } else if (auto color = ParseColor(value)) {
                        colors.push_back(*color);
                    }
                } else if (name == "size") {
                    if (closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else if (!value.empty()) {
                        const float number = std::strtof(value.c_str(), nullptr);
                        const bool percent = value.back() == '%';
                        const float scale = base.size / std::max(1.0f, item.text.fontSize);
                        // A percentage is taken of the size in force, which is already scaled,
                        // while a plain number is in unscaled units and needs tagScale. At scale 2
                        // a 36 text arrives here as 72: a size tag of 50% gives 36, and one of 20
                        // gives 40. Zero, negative or unreadable numbers push nothing.
                        if (number > 0) sizes.push_back(percent ? sizes.back() * number / 100.0f : number * scale * tagScale);
                    }
                } else if (name == "b") {
                    bold += closing ? (bold > 0 ? -1 : 0) : 1;
                } else if (name == "i") {
                    italic += closing ? (italic > 0 ? -1 : 0) : 1;
                } else if (name == "br") {
                    lines.emplace_back();
                }
                // Jumps to the '>', which the loop then steps over. Tags with unknown names come
                // through here too, so they are dropped rather than shown.
                i = end;
                continue;
            }
        }
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        if (IsZeroWidth(c)) continue;
        // A tab becomes a space, so it takes a space's advance and a line can wrap there.
        lines.back().push_back({c == U'\t' ? U' ' : c, current()});
    }
    return lines;
}

}  // namespace

// Checks a name part by part between slashes: "ui/star" passes, while "../star", "/star" and
// "ui//star" do not. The loop also runs when start equals the size, so that "ui/" is refused for
// its empty last part. Sprite calls this before it joins the name to the sprite folder.
bool CanvasRenderer::IsSafeSpriteName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.size() > 200) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ')) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Font files given in the options are kept, and only the empty ones are looked up. The SDL
// renderer stays the caller's: the destructor does not destroy it, but does free the textures made
// with it, so it must outlive this object.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, RenderOptions options)
    : _renderer(renderer), _options(std::move(options)), _glyphs(std::make_unique<GlyphCache>()) {
    StartLibraries();
    if (_options.regularFont.empty())
        if (auto f = FindDefaultFont(false)) _options.regularFont = *f;
    if (_options.boldFont.empty())
        if (auto f = FindDefaultFont(true)) _options.boldFont = *f;
    if (_options.fallbackFont.empty())
        if (auto f = FindFallbackFont(false)) _options.fallbackFont = *f;
    if (_options.iconFont.empty())
        if (auto f = FindIconFont()) _options.iconFont = *f;
    if (_options.regularFont.empty()) _error = "no font found (install fonts-dejavu-core)";
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

CanvasRenderer::~CanvasRenderer() {
    // Glyphs are looked up by their font, so their cache goes before the fonts are closed.
    _glyphs.reset();
    for (auto& [key, open] : _fonts)
        if (open.font) TTF_CloseFont(open.font);
    // The null checks are needed because the caches also remember failures: a sprite, icon or font
    // that could not be loaded is kept as null.
    for (auto& [name, texture] : _sprites)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, texture] : _icons)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, text] : _texts)
        if (text.run.texture) SDL_DestroyTexture(text.run.texture);
}

// A bold text without a bold face falls back on the regular one.
TTF_Font* CanvasRenderer::Font(int pixelSize, bool bold) {
    return OpenFont(bold && !_options.boldFont.empty() ? _options.boldFont : _options.regularFont, pixelSize);
}

// Looks for a font that has this code point: the text's own face first, then the fallback. When
// neither has it, the first font is returned, so the result is null only if that one did not open.
// Measuring and drawing both pick the font through here, and must, so that a glyph's advance
// belongs to the face it is drawn with.
TTF_Font* CanvasRenderer::GlyphFont(int pixelSize, bool bold, char32_t c) {
    TTF_Font* font = Font(pixelSize, bold);
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return font;
    const fs::path& fallback = _options.fallbackFont;
    if (fallback.empty()) return font;
    fs::path file = fallback;
    // The bold face is found by its name, next to the fallback: DejaVuSans.ttf leads to
    // DejaVuSans-Bold.ttf. If there is no such file, the regular fallback is used for bold text
    // too.
    if (bold) {
        // DejaVu's bold face beside its regular one.
        fs::path boldFile = fallback.parent_path() / (fallback.stem().string() + "-Bold" + fallback.extension().string());
        std::error_code ignored;
        if (fs::is_regular_file(boldFile, ignored)) file = boldFile;
    }
    TTF_Font* other = OpenFont(file, pixelSize);
    return other && TTF_GlyphIsProvided32(other, static_cast<Uint32>(c)) ? other : font;
}

TTF_Font* CanvasRenderer::OpenFont(const fs::path& file, int pixelSize) {
    // Clamped before the key is made, so sizes 2 and 4 share one entry instead of opening the same
    // font twice.
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(file.string(), pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        // Marks the font as used by this draw, which keeps TrimFonts from closing it at the draw's
        // end.
        it->second.lastDraw = _drawNumber;
        return it->second.font;
    }
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !file.empty()) _error = "cannot open the font " + file.string() + ": " + TTF_GetError();
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        ++_openFonts;
    }
    // A failed open is stored as null, so the file is not tried again at this size for each glyph.
    // Only fonts that did open count in _openFonts, the number TrimFonts works from.
    _fonts[key] = OpenedFont{font, _drawNumber};
    return font;
}

// Each open font at a size holds its face's tables and caches (a good part of a megabyte for
// the large ones), and a screen's texts come in dozens of sizes. Texts are composed once and
// kept, so the fonts of the sizes not composed lately are closed (with their glyphs) after a
// draw; a size used again is opened again.
void CanvasRenderer::TrimFonts() {
    while (_openFonts > kMostOpenFonts) {
        auto oldest = _fonts.end();
        // Entries that hold no font are passed over: they are not counted, and closing them would
        // free nothing.
        for (auto it = _fonts.begin(); it != _fonts.end(); ++it)
            if (it->second.font && (oldest == _fonts.end() || it->second.lastDraw < oldest->second.lastDraw)) oldest = it;
        if (oldest == _fonts.end() || oldest->second.lastDraw == _drawNumber) break;  // all in use by this draw
        // The font's glyphs are dropped while its pointer is still valid, then the font is closed.
        _glyphs->Forget(oldest->second.font);
        TTF_CloseFont(oldest->second.font);
        _fonts.erase(oldest);
        --_openFonts;
    }
}

// The answer is kept for good, also when it is null, so the disk is asked once per name; a file
// added later is not seen by this canvas. Null sends DrawImage on to DrawPicture.
SDL_Texture* CanvasRenderer::Sprite(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (!_options.sprites.empty() && IsSafeSpriteName(name)) {
        const fs::path file = _options.sprites / (name + ".png");
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored)) {
            if (SDL_Surface* surface = IMG_Load(file.c_str())) {
                texture = SDL_CreateTextureFromSurface(_renderer, surface);
                SDL_FreeSurface(surface);
            }
        }
    }
    _sprites[name] = texture;
    return texture;
}

// The clip in force is the item's own mask cut down to the place being repainted. Without the
// second part, a partial draw would paint an item again outside the place that was cleared, and a
// translucent one would grow denser there.
void CanvasRenderer::SetClip(const std::optional<PixelRect>& clip) {
    if (!clip && !_damage) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r = clip ? Pixels(*clip) : Pixels(*_damage);
    if (clip && _damage) {
        const SDL_Rect damage = Pixels(*_damage);
        SDL_Rect both{0, 0, 0, 0};
        // Rects that do not meet leave an empty result, for example a mask from 0 to 10 and a
        // place from 20 to 30. It ends below as a single pixel outside the target, so the item
        // draws nothing.
        if (!SDL_IntersectRect(&r, &damage, &both)) both = {0, 0, 0, 0};
        r = both;
    }
    if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // nothing passes an empty mask
    SDL_RenderSetClipRect(_renderer, &r);
}

void CanvasRenderer::DrawItemClipped(const DrawItem& item) {
    SetClip(item.clip);
    if (item.kind == DrawItem::Kind::Image) DrawImage(item);
    else DrawText(item);
}

// Clears the target and draws the items in list order, later ones on top. The extents and the text
// total recorded on the way are what later partial draws and textCacheLimit work from.
void CanvasRenderer::DrawAll(const DrawList& list) {
    _damage.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Byte(_options.background.r), Byte(_options.background.g),
                           Byte(_options.background.b), 255);
    SDL_RenderClear(_renderer);
    _shownExtents.clear();
    _shownExtents.reserve(list.items.size());
    std::size_t textBytes = 0;
    for (const auto& item : list.items) {
        _shownExtents.push_back(Extent(item));
        // Extent has just composed this text or found it in the cache, so this call is a lookup. A
        // text shown twice counts twice.
        if (item.kind == DrawItem::Kind::Text) textBytes += Run(item).bytes;
        DrawItemClipped(item);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _lastPlaces.assign(1, PixelRect{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)});
    _shownTextBytes = textBytes;
    ++_stats.fullDraws;
    _stats.lastRedrawnArea = static_cast<double>(list.width) * list.height;
}

// The clamp comes before the comparison, so asking for 10 twice, which is 8 both times, does not
// throw the composed texts away again.
void CanvasRenderer::SetScale(float scale) {
    scale = std::clamp(scale, 0.05f, 8.0f);
    if (scale == _scale) return;
    _scale = scale;
    // Texts are composed at the size they are shown: none of those kept fits any more.
    TrimTexts(0, 0);
    Invalidate();
}

// Works on a copy, so the caller's list keeps its own units. Sizes written in a text's tags are
// not changed here; ComposeText hands the scale to Parse for those.
DrawList CanvasRenderer::Scaled(const DrawList& list, float scale) {
    DrawList out;
    out.width = static_cast<int>(std::lround(static_cast<float>(list.width) * scale));
    out.height = static_cast<int>(std::lround(static_cast<float>(list.height) * scale));
    out.items = list.items;
    auto scaled = [scale](PixelRect& r) { r = {r.x * scale, r.y * scale, r.width * scale, r.height * scale}; };
    for (auto& item : out.items) {
        scaled(item.rect);
        if (item.clip) scaled(*item.clip);
        item.text.fontSize *= scale;
        item.text.lineSpacing *= scale;
    }
    return out;
}

void CanvasRenderer::Draw(const DrawList& list) {
    // Raised before anything is drawn, because fonts are stamped with it on use and TrimFonts
    // spares those that carry the current number.
    ++_drawNumber;
    if (_scale == 1.0f)
        DrawChanges(list);
    else
        DrawChanges(Scaled(list, _scale));
    // Between draws nothing holds a font, a glyph or a text: the caches are cut back to their bounds.
    TrimTexts(textCacheLimit());
    _glyphs->Trim();
    TrimFonts();
}

void CanvasRenderer::DrawChanges(const DrawList& list) {
    // With nothing shown yet, or a target of another size, there are no old pixels to build on.
    if (!_shown || _shown->width != list.width || _shown->height != list.height) {
        DrawAll(list);
        _shown = list;
        return;
    }
    const auto& before = _shown->items;
    const auto& after = list.items;
    // Each new item takes the first equal old one not taken yet; what is left on either side
    // went, came or changed. The items kept must keep their order, or everything is drawn.
    // The equal items at the lists' start and end (most of them, when a timer moves) are
    // taken as they stand; only those between are matched by their hashes.
    std::vector<char> kept(before.size(), 0);
    std::vector<std::size_t> matchOf(after.size(), static_cast<std::size_t>(-1));
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        kept[head] = 1;
        matchOf[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    // Subtracting head keeps one item from being matched from both ends. With old items A, A and a
    // new list of one A, the start takes the first A, the tail then has nothing left to match, and
    // the second A counts as gone.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        kept[before.size() - 1 - tail] = 1;
        matchOf[after.size() - 1 - tail] = before.size() - 1 - tail;
        ++tail;
    }
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    byHash.reserve(before.size() - head - tail);
    for (std::size_t i = head; i < before.size() - tail; ++i) byHash.emplace(HashItem(before[i]), i);
    bool inOrder = true;
    std::size_t lastKept = head > 0 ? head - 1 : 0;
    bool anyKept = head > 0;
    for (std::size_t j = head; j < after.size() - tail; ++j) {
        std::size_t best = static_cast<std::size_t>(-1);
        auto [from, to] = byHash.equal_range(HashItem(after[j]));
        // The map gives equal hashes in no set order, so the lowest free index is searched for.
        // That pairs repeated items first with first, which keeps their order and avoids a
        // needless whole draw.
        for (auto it = from; it != to; ++it)
            if (!kept[it->second] && it->second < best && before[it->second] == after[j]) best = it->second;
        if (best == static_cast<std::size_t>(-1)) continue;
        kept[best] = 1;
        matchOf[j] = best;
        // Two kept items that changed places cause no damage of their own, yet where they overlap
        // the other one must now be on top. Old X, A, B, Y and new Z, B, A, W match B at 2 and
        // then A at 1, which goes backwards. The matched start and end need no such check, as they
        // lie before and after everything matched here.
        if (anyKept && best < lastKept) inOrder = false;
        lastKept = best;
        anyKept = true;
    }
    std::vector<SDL_Rect> damage;
    const SDL_Rect screen{0, 0, list.width, list.height};
    auto addDamage = [&](const PixelRect& extent) {
        if (extent.empty()) return;
        SDL_Rect r = Grown(extent);
        if (!SDL_IntersectRect(&r, &screen, &r)) return;
        // Overlapping places are drawn as one.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t k = 0; k < damage.size(); ++k) {
                if (!Overlap(damage[k], r)) continue;
                r = Union(damage[k], r);
                damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
                break;
            }
        }
        damage.push_back(r);
    };
    std::vector<PixelRect> extents(after.size());
    // An item that moved is seen as one gone and one come, so both its old and its new place are
    // damaged: the first to uncover what lay beneath, the second to show it.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) addDamage(_shownExtents[i]);
    for (std::size_t j = 0; j < after.size(); ++j) {
        if (matchOf[j] != static_cast<std::size_t>(-1)) {
            // An equal item covers the same pixels, so its extent is carried over without looking
            // up or composing its text.
            extents[j] = _shownExtents[matchOf[j]];
        } else {
            extents[j] = Extent(after[j]);
            addDamage(extents[j]);
        }
    }
    // Many places (a game state touching every seat) are drawn as fewer, larger ones: the two
    // whose joined place adds the least area are joined first. Places that overlap then are
    // each cleared and drawn whole, so the pixels stay those of a whole draw.
    auto areaOf = [](const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; };
    while (damage.size() > kMostPlaces) {
        std::size_t bestA = 0, bestB = 1;
        double bestGrowth = std::numeric_limits<double>::max();
        for (std::size_t a = 0; a < damage.size(); ++a)
            for (std::size_t b = a + 1; b < damage.size(); ++b) {
                // The growth is the area that a join would repaint for nothing. Two places of 10
                // by 10 with a gap of 10 between them join into 30 by 10, so the growth is 300 -
                // 200 = 100. It can be negative once earlier joins have made places overlap.
                const double growth = areaOf(Union(damage[a], damage[b])) - areaOf(damage[a]) - areaOf(damage[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        damage[bestA] = Union(damage[bestA], damage[bestB]);
        // bestB is greater than bestA, so erasing it does not move the joined place.
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    double area = 0;
    for (const auto& r : damage) area += areaOf(r);
    const double screenArea = static_cast<double>(list.width) * list.height;
    // Past 60% of the screen a whole draw takes over, since each place walks the item list again:
    // on 1000 by 500 pixels the limit is 300000. Joined places that overlap count their shared
    // pixels twice in this sum.
    if (!inOrder || area > screenArea * 0.6) {
        DrawAll(list);
        _shown = list;
        return;
    }
    _lastPlaces.clear();
    if (damage.empty()) {
        ++_stats.unchangedDraws;
        _stats.lastRedrawnArea = 0;
        _shown = list;
        return;
    }
    for (const auto& r : damage) {
        _lastPlaces.push_back(FromSdl(r));
        // Set before the items are drawn, because DrawItemClipped replaces the SDL clip and
        // SetClip reads the place's bounds from here.
        _damage = FromSdl(r);
        SDL_RenderSetClipRect(_renderer, &r);
        // Set again for each place, since the items drawn for the previous one may have changed
        // the draw colour. The full alpha makes the fill replace the old pixels instead of
        // blending with them.
        SDL_SetRenderDrawColor(_renderer, Byte(_options.background.r), Byte(_options.background.g),
                               Byte(_options.background.b), 255);
        SDL_RenderFillRect(_renderer, &r);
        for (std::size_t j = 0; j < after.size(); ++j) {
            // Unchanged items that reach into the place are drawn as well, in list order, because
            // the fill has wiped them there. They are grown by the same pixel as the damage, so
            // one whose smoothed edge just touches the place is not missed.
            const SDL_Rect e = Grown(extents[j]);
            if (!extents[j].empty() && Overlap(e, r)) DrawItemClipped(after[j]);
        }
    }
    _damage.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    ++_stats.partialDraws;
    _stats.lastRedrawnArea = area;
    _shownExtents = std::move(extents);
    _shown = list;
}

// Gives the pixels an item can touch, which may lie outside its rect. It must never be smaller
// than what the drawing methods paint, or traces of an item would stay behind when it moves or
// goes. For a text it may compose the texture, so it can change the text cache.
PixelRect CanvasRenderer::Extent(const DrawItem& item) {
    PixelRect e = item.rect;
    if (item.kind == DrawItem::Kind::Text) {
        const TextRun& run = Run(item);
        PixelRect drawn{item.rect.x + run.dx, item.rect.y + run.dy, static_cast<float>(run.width),
                        static_cast<float>(run.height)};
        // A text without visible glyphs covers nothing, though its caret may still be drawn.
        if (!run.texture) drawn = {item.rect.x, item.rect.y, 0, 0};
        if (item.text.caret) {
            const float w = std::max(2.0f, item.text.fontSize / 16);
            // DrawText puts the bar 2 pixels to the right of caretX; the 4 extra pixels cover that
            // shift and leave 2 to spare.
            const PixelRect caret{item.rect.x + run.caretX, item.rect.y + run.caretTop, w + 4, run.caretHeight};
            drawn = drawn.empty() ? caret
                                  : PixelRect{std::min(drawn.x, caret.x), std::min(drawn.y, caret.y),
                                              std::max(drawn.right(), caret.right()) - std::min(drawn.x, caret.x),
                                              std::max(drawn.bottom(), caret.bottom()) - std::min(drawn.y, caret.y)};
        }
        e = drawn;
    } else if (!item.image.sprite.empty()) {
        // A picture's glyph may stand a little out of its rect.
        const float grow = std::min(e.width, e.height) * 0.25f;
        e = {e.x - grow, e.y - grow, e.width + 2 * grow, e.height + 2 * grow};
    }
    if (item.clip) e = PixelRect::Intersect(e, *item.clip);
    return e;
}

void CanvasRenderer::DrawImage(const DrawItem& item) {
    const auto& image = item.image;
    const Color c = item.color;
    PixelRect r = item.rect;
    // A fill of 1 or more is drawn as a plain image, by the branches at the end.
    const bool filled = image.type == ImageType::Filled && image.fillAmount < 1.0f;
    if (filled && (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical)) {
        const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
        // Whole pixels: the list holds the amount to the pixel (WholePixelFill).
        if (image.fillMethod == FillMethod::Horizontal) {
            const float w = std::round(r.width * amount);
            // The origin moves before the width is set, because right() still has to give the full
            // rect's edge. For a width of 200 at 0.25, w is 50 and the bar starts at 150.
            if (image.fillOrigin == 1) r.x = r.right() - w;  // from the right
            r.width = w;
        } else {
            const float h = std::round(r.height * amount);
            // Here any origin but 1 fills from the bottom: a height of 80 at 0.25 keeps the lowest
            // 20 pixels, with y moved down by 60.
            if (image.fillOrigin != 1) r.y = r.bottom() - h;  // from the bottom
            r.height = h;
        }
    }
    if (filled && image.fillMethod != FillMethod::Horizontal && image.fillMethod != FillMethod::Vertical) {
        // A radial fill: a fan of triangles from the centre, clockwise from the top.
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        const float rx = r.width / 2, ry = r.height / 2;
        const SDL_Color color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        // The number of triangles follows the amount, 32 for a half, with at least 2 so that a
        // small fill still has a shape.
        const int steps = std::max(2, static_cast<int>(64 * image.fillAmount));
        std::vector<SDL_Vertex> vertices;
        const float sweep = 2.0f * static_cast<float>(M_PI) * std::clamp(image.fillAmount, 0.0f, 1.0f);
        const float dir = image.fillClockwise ? 1.0f : -1.0f;
        auto at = [&](float angle) {
            // The edge of the rectangle's ellipse, angle 0 at the top.
            return SDL_FPoint{cx + rx * std::sin(angle) * 1.42f, cy - ry * std::cos(angle) * 1.42f};
        };
        for (int k = 0; k < steps; ++k) {
            const float a0 = dir * sweep * static_cast<float>(k) / static_cast<float>(steps);
            const float a1 = dir * sweep * static_cast<float>(k + 1) / static_cast<float>(steps);
            vertices.push_back({{cx, cy}, color, {0, 0}});
            vertices.push_back({at(a0), color, {0, 0}});
            vertices.push_back({at(a1), color, {0, 0}});
        }
        const PixelRect bounds = FromSdl(Pixels(r));
        SetClip(item.clip ? PixelRect::Intersect(bounds, *item.clip) : bounds);
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        // Puts the item's own clip back, since the fan was drawn under a tighter one.
        SetClip(item.clip);
        return;
    }
    if (!image.sprite.empty()) {
        if (SDL_Texture* texture = Sprite(image.sprite)) {
            // The texture is shared by the items that show this sprite, and SDL keeps the tint on
            // the texture. It must be set before each copy, or the last item's colour would carry
            // over.
            SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(texture, Byte(c.a));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            const SDL_FRect dst = ToSdl(r);
            SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
            return;
        }
        // Passes on the rect as cut by a horizontal or vertical fill, not the item's full one.
        DrawItem shown = item;
        shown.rect = r;
        DrawPicture(shown);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    const SDL_FRect dst = ToSdl(r);
    SDL_RenderFillRectF(_renderer, &dst);
}

// A sprite without a file: its picture from the sprite table (an icon glyph, a panel, a disc
// or a ring), tinted by the image's colour; never its name.
void CanvasRenderer::DrawPicture(const DrawItem& item) {
    SpritePicture picture = PictureOf(item.image.sprite)
                                .value_or(SpritePicture{SpritePicture::Shape::Glyph, UnknownSpriteGlyph,
                                                        Color::FromBytes(144, 154, 168), Color::clear(), 0.6f});
    // Multiplies the picture's colours by the item's, so white leaves them as they are and an item
    // faded to 0.5 halves the alpha of the background and the glyph alike.
    auto tinted = [&](Color c) {
        return SDL_Color{Byte(c.r * item.color.r), Byte(c.g * item.color.g), Byte(c.b * item.color.b),
                         Byte(c.a * item.color.a)};
    };
    const PixelRect& r = item.rect;
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const float radius = std::min(r.width, r.height) / 2;
    // A band between two circles around the centre as a strip of triangles (inner 0: a disc).
    auto band = [&](float outer, float inner, SDL_Color color) {
        if (outer <= 0 || color.a == 0) return;
        std::vector<SDL_Vertex> vertices;
        const int steps = 48;
        for (int k = 0; k < steps; ++k) {
            const float a0 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(k) / steps;
            const float a1 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(k + 1) / steps;
            const SDL_FPoint o0{cx + outer * std::cos(a0), cy + outer * std::sin(a0)};
            const SDL_FPoint o1{cx + outer * std::cos(a1), cy + outer * std::sin(a1)};
            const SDL_FPoint i0{cx + inner * std::cos(a0), cy + inner * std::sin(a0)};
            const SDL_FPoint i1{cx + inner * std::cos(a1), cy + inner * std::sin(a1)};
            vertices.insert(vertices.end(), {{o0, color, {0, 0}}, {o1, color, {0, 0}}, {i0, color, {0, 0}}});
            // With an inner radius of 0 both inner points fall on the centre and this second
            // triangle would have no area, so a disc needs one triangle per step and a ring two.
            if (inner > 0) vertices.insert(vertices.end(), {{i0, color, {0, 0}}, {o1, color, {0, 0}}, {i1, color, {0, 0}}});
        }
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    };
    switch (picture.shape) {
    case SpritePicture::Shape::Panel: {
        const SDL_Color c = tinted(picture.color);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect dst = ToSdl(r);
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    case SpritePicture::Shape::Ring:
        // The ring's band is 12% of the radius but at least 2 pixels: a radius of 50 gives 6, and
        // a radius of 10 gives 2 instead of 1.2.
        band(radius, radius - std::max(2.0f, radius * 0.12f), tinted(picture.color));
        return;
    case SpritePicture::Shape::Disc:
        band(radius, 0, tinted(picture.back));
        // Discs and glyph shapes go on to the glyph drawn over their background, while panels and
        // rings have returned by now.
        break;
    case SpritePicture::Shape::Glyph:
        if (picture.back.a > 0) {
            const SDL_Color c = tinted(picture.back);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            const SDL_FRect dst = ToSdl(r);
            SDL_RenderFillRectF(_renderer, &dst);
        }
        break;
    }
    if (picture.glyph == 0 || _options.iconFont.empty()) return;
    const int size = static_cast<int>(std::lround(std::min(r.width, r.height) * picture.scale));
    // OpenFont would raise a smaller size to 4, and the glyph would come out larger than its
    // place. A rect of 40 by 30 at scale 0.6 asks for 18.
    if (size < 4) return;
    SDL_Texture* texture = IconGlyph(size, picture.glyph);
    if (!texture) return;
    const SDL_Color c = tinted(picture.color);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{cx - static_cast<float>(w) / 2, cy - static_cast<float>(h) / 2, static_cast<float>(w),
                        static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
}

// Glyphs are rendered in white, so one texture serves any tint. At 256 entries the whole cache is
// emptied, so a returned texture must be used before the next call. A glyph that could not be
// rendered is kept as null and not tried again until then.
SDL_Texture* CanvasRenderer::IconGlyph(int size, char32_t glyph) {
    const auto key = std::make_pair(size, glyph);
    if (auto it = _icons.find(key); it != _icons.end()) return it->second;
    if (_icons.size() >= 256) {
        for (auto& [k, texture] : _icons)
            if (texture) SDL_DestroyTexture(texture);
        _icons.clear();
    }
    SDL_Texture* texture = nullptr;
    if (TTF_Font* font = OpenFont(_options.iconFont, size))
        if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph), {255, 255, 255, 255})) {
            texture = SDL_CreateTextureFromSurface(_renderer, surface);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    _icons[key] = texture;
    return texture;
}

// The text laid out in a rect of its size at the origin and composed into one texture: each
// glyph at its own advance (so the drawing matches the measure), coloured, over the ones
// before it. The colour's alpha is left to the copy (the item's alpha times the tags').
CanvasRenderer::TextRun CanvasRenderer::ComposeText(const DrawItem& source) {
    DrawItem item = source;
    // Position and alpha are neutral here because Run leaves them out of its key: the same texture
    // must fit wherever the text stands and however far it has faded.
    item.color.a = 1;
    item.rect.x = 0;
    item.rect.y = 0;
    const render::DrawText& t = item.text;
    auto lines = Parse(item, _scale);
    struct Placed {
        const GlyphCache::Glyph* glyph;
        int x, y;
        Color color;
    };
    // The glyph pointers lead into the glyph cache and must hold until the pixels are composed
    // below; Draw trims that cache only after its drawing is done.
    std::vector<Placed> placed;

    // Advances by font.
    auto fontOf = [&](const Glyph& g) { return GlyphFont(static_cast<int>(std::lround(g.style.size)), g.style.bold, g.c); };
    // Wrapping, alignment and placing all use this one width, so they cannot disagree. A code
    // point whose metrics cannot be read takes no width.
    auto advance = [&](const Glyph& g) {
        TTF_Font* font = fontOf(g);
        int adv = 0;
        if (font && TTF_GlyphMetrics32(font, static_cast<Uint32>(g.c), nullptr, nullptr, nullptr, nullptr, &adv) != 0)
            adv = 0;
        return static_cast<float>(adv);
    };

    // Greedy wrapping at spaces in the text's own order (for a right-to-left text that is
    // the reading order, right to left).
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    std::vector<Line> laid;
    const float limit = item.rect.width;
    for (auto& source : lines) {
        Line line;
        std::size_t lastSpace = std::string::npos;
        for (const Glyph& g : source) {
            const float a = advance(g);
            // With a limit of 50 and glyphs 10 wide, "ab cdef" overflows at 'e': "ab" is laid,
            // "cd" moves to the next line and 'e' joins it. Without a space the line breaks right
            // before the glyph. A space never starts a new line, and the check for an empty line
            // lets a glyph wider than the limit stand alone.
            if (t.wrap && limit > 0 && line.width + a > limit && !line.glyphs.empty() && g.c != U' ') {
                Line next;
                if (lastSpace != std::string::npos) {
                    next.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.glyphs.end());
                    line.glyphs.resize(lastSpace);
                } 
                laid.push_back(std::move(line));
                line = std::move(next);
                line.width = 0;
                for (const auto& kept : line.glyphs) line.width += advance(kept);
                // The index pointed into the line that was just laid, and means nothing in the new
                // one.
                lastSpace = std::string::npos;
            }
            if (g.c == U' ') lastSpace = line.glyphs.size();
            line.glyphs.push_back(g);
            line.width += a;
        }
        laid.push_back(std::move(line));
    }
    float total = 0;
    for (auto& line : laid) {
        // Spaces at the end of a line take no room.
        while (!line.glyphs.empty() && line.glyphs.back().c == U' ') line.glyphs.pop_back();
        while (t.rightToLeft && !line.glyphs.empty() && line.glyphs.front().c == U' ') line.glyphs.erase(line.glyphs.begin());
        // Counted anew, since the trimming above and the wrapping have taken glyphs away; a stale
        // width would shift centred and right-aligned lines.
        line.width = 0;
        // Starts from the text's own size, so an empty line keeps its height and smaller tags do
        // not shrink a line. Larger ones stretch it: a 50 glyph in a 36 text makes a line for 50.
        float size = t.fontSize;
        for (const auto& g : line.glyphs) {
            line.width += advance(g);
            size = std::max(size, g.style.size);
        }
        TTF_Font* font = Font(static_cast<int>(std::lround(size)), false);
        line.height = (font ? static_cast<float>(TTF_FontLineSkip(font)) : size * 1.2f) + t.lineSpacing;
        line.ascent = font ? static_cast<float>(TTF_FontAscent(font)) : size;
        total += line.height;
        // Done last, because wrapping and trimming need the reading order, with the first words on
        // the first line. Turned around, the glyphs can be placed from left to right like those of
        // the other texts.
        if (t.rightToLeft) std::reverse(line.glyphs.begin(), line.glyphs.end());
    }

    // A text taller than its rect gets a negative start: a total of 60 in a height of 40 begins at
    // -10 when centred and sticks out evenly at both ends. Baseline is treated as Middle.
    float y = item.rect.y;
    if (t.vertical == VerticalAlignment::Middle || t.vertical == VerticalAlignment::Baseline)
        y += (item.rect.height - total) / 2;
    else if (t.vertical == VerticalAlignment::Bottom)
        y += item.rect.height - total;

    float caretX = item.rect.x, caretTop = y, caretHeight = t.fontSize * 1.2f;
    bool caretPlaced = false;
    for (const auto& line : laid) {
        // Justified and Flush are laid out like Left. The caret values are overwritten line by
        // line, so they end on the last one.
        float x = item.rect.x;
        if (t.horizontal == HorizontalAlignment::Center) x += (item.rect.width - line.width) / 2;
        else if (t.horizontal == HorizontalAlignment::Right) x += item.rect.width - line.width;
        // The text's end: after the last glyph, which a right-to-left line draws leftmost.
        caretX = t.rightToLeft ? x : x + line.width;
        caretTop = y;
        caretHeight = line.height;
        caretPlaced = true;
        // Runs of one style drawn at a time, on a common baseline.
        std::size_t i = 0;
        while (i < line.glyphs.size()) {
            std::size_t j = i;
            const Style& s = line.glyphs[i].style;
            while (j < line.glyphs.size() && line.glyphs[j].style.size == s.size && line.glyphs[j].style.bold == s.bold &&
                   line.glyphs[j].style.italic == s.italic && line.glyphs[j].style.color == s.color)
                ++j;
            float runWidth = 0;
            for (std::size_t k = i; k < j; ++k) runWidth += advance(line.glyphs[k]);
            // Each glyph at its own advance, so the drawing matches the measure.
            float gx = x;
            for (std::size_t k = i; k < j; ++k) {
                const char32_t c = line.glyphs[k].c;
                const float a = advance(line.glyphs[k]);
                TTF_Font* font = fontOf(line.glyphs[k]);
                if (font && c != U' ') {
                    // The style is set for this one glyph and put back right after, since the font
                    // object is shared by other texts and its metrics are read again for the next
                    // advance.
                    TTF_SetFontStyle(font, s.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
                    const auto& glyph = _glyphs->Get(font, s.italic, c);
                    if (!glyph.coverage.empty()) {
                        // A glyph's top is the line's baseline less its own font's ascent. With a
                        // line ascent of 40, a smaller font with an ascent of 20 starts 20 lower,
                        // so mixed sizes stand on one baseline.
                        const float baseline = y + line.ascent;
                        placed.push_back({&glyph, static_cast<int>(std::lround(gx)),
                                          static_cast<int>(std::lround(baseline - static_cast<float>(TTF_FontAscent(font)))),
                                          s.color});
                    }
                    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
                }
                gx += a;
            }
            x += runWidth;
            i = j;
        }
        y += line.height;
    }
    TextRun run;
    if (!caretPlaced) {
        caretX = t.horizontal == HorizontalAlignment::Center ? item.rect.width / 2
                 : t.horizontal == HorizontalAlignment::Right ? item.rect.width
                                                              : 0;
        caretTop = (item.rect.height - caretHeight) / 2;
    }
    run.caretX = caretX;
    run.caretTop = caretTop;
    run.caretHeight = caretHeight;
    // An empty text or one of spaces has no texture and no bytes, but the run is still cached and
    // its caret position is used.
    if (placed.empty()) return run;
    int left = placed[0].x, top = placed[0].y, right = left, bottom = top;
    for (const auto& p : placed) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x + p.glyph->width);
        bottom = std::max(bottom, p.y + p.glyph->height);
    }
    // A text far larger than any screen is cut: what the server sends never sizes a texture.
    right = std::min(right, left + kMaxTextSide);
    bottom = std::min(bottom, top + kMaxTextSide);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return run;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return run;
    SDL_FillRect(surface, nullptr, 0);
    auto* out = static_cast<Uint32*>(surface->pixels);
    // SDL gives the pitch in bytes, and the rows are indexed in pixels of 4 bytes.
    const int outPitch = surface->pitch / 4;
    for (const auto& p : placed) {
        const float cr = std::clamp(p.color.r, 0.0f, 1.0f) * 255.0f, cg = std::clamp(p.color.g, 0.0f, 1.0f) * 255.0f,
                    cb = std::clamp(p.color.b, 0.0f, 1.0f) * 255.0f, ca = std::clamp(p.color.a, 0.0f, 1.0f);
        for (int gy = 0; gy < p.glyph->height; ++gy) {
            const int oy = p.y - top + gy;
            if (oy < 0 || oy >= h) continue;
            for (int gx = 0; gx < p.glyph->width; ++gx) {
                const int ox = p.x - left + gx;
                if (ox < 0 || ox >= w) continue;
                const float sa = static_cast<float>(p.glyph->At(gx, gy)) / 255.0f * ca;
                // Skipping empty coverage saves work and also keeps oa above 0 for the division
                // below.
                if (sa <= 0) continue;
                Uint32& d = out[oy * outPitch + ox];
                const float da = static_cast<float>(d >> 24) / 255.0f;
                // Blends over what is there, with colours not multiplied by alpha, as the
                // texture's blend mode expects. A red of 255 at 0.5 over black at 0.5 gives an
                // opacity of 0.75 and a red of 255 * 0.5 / 0.75 = 170.
                const float oa = sa + da * (1 - sa);
                auto channel = [&](float src, int shift) {
                    const float dc = static_cast<float>((d >> shift) & 0xFF);
                    return static_cast<Uint32>(std::lround((src * sa + dc * da * (1 - sa)) / oa)) & 0xFF;
                };
                d = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | (channel(cr, 16) << 16) | (channel(cg, 8) << 8) |
                    channel(cb, 0);
            }
        }
    }
    run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!run.texture) return run;
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    // The texture holds just the box around the glyphs, so its offset from the rect's corner is
    // kept; it is negative when the text sticks out to the left or the top.
    run.dx = static_cast<float>(left);
    run.dy = static_cast<float>(top);
    run.width = w;
    run.height = h;
    run.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    ++_stats.textsComposed;
    return run;
}

// Finds the composed texture by a key of its inputs, so any new input of ComposeText must be added
// to the key. Position, alpha and caret are left out on purpose, as DrawText applies them; a text
// that moves, fades or blinks its caret is not composed again. The scale is not in the key either,
// which is why SetScale empties the cache. Use the result before the next call, which may trim it.
const CanvasRenderer::TextRun& CanvasRenderer::Run(const DrawItem& item) {
    // Everything the composition reads: the text's looks, its rect's size and its colour.
    const render::DrawText& t = item.text;
    std::string key = t.text;
    key.reserve(t.text.size() + 64);
    key += '\x1f';
    // Packs the three flags into one digit: rich text with wrapping gives 1 + 4, the character
    // '5'.
    key += static_cast<char>('0' + (t.richText ? 1 : 0) + (t.rightToLeft ? 2 : 0) + (t.wrap ? 4 : 0));
    for (int value : {static_cast<int>(t.style), static_cast<int>(t.horizontal), static_cast<int>(t.vertical)})
        (key += ',') += std::to_string(value);
    for (float value : {t.fontSize, t.lineSpacing, item.rect.width, item.rect.height}) {
        char number[32];
        // Writes the shortest form that reads back as the same float, so sizes that differ
        // slightly still get different keys.
        const auto [end, error] = std::to_chars(number, number + sizeof number, value);
        (key += ',').append(number, error == std::errc() ? end : number);
    }
    for (float value : {item.color.r, item.color.g, item.color.b}) (key += ',') += std::to_string(Byte(value));
    if (auto it = _texts.find(key); it != _texts.end()) {
        // Moves the entry to the front, as the most recently used; splicing keeps the stored
        // iterator valid.
        _textOrder.splice(_textOrder.begin(), _textOrder, it->second.order);
        return it->second.run;
    }
    TextRun run = ComposeText(item);
    // Makes room before the new text goes in, so that it cannot be the one dropped. The inner
    // minimum keeps the unsigned subtraction from wrapping: a run larger than the whole budget
    // leaves 0 for the others and is still kept itself.
    TrimTexts(kTextCacheBytes - std::min(kTextCacheBytes, run.bytes), kTextCacheEntries - 1);
    _textOrder.push_front(key);
    _textBytes += run.bytes;
    return _texts.emplace(std::move(key), CachedText{run, _textOrder.begin()}).first->second.run;
}

std::size_t CanvasRenderer::textCacheLimit() const {
    // Half a screen of pixels at least.
    const std::size_t screen = _shown ? static_cast<std::size_t>(std::max(0, _shown->width)) *
                                            static_cast<std::size_t>(std::max(0, _shown->height)) * 4
                                      : 0;
    // Twice the text of the last whole draw leaves room for texts that come and go. At 1000 by 500
    // pixels a screen is 2000000 bytes, so the limit is at least 1000000; with 800000 bytes of
    // text shown it is 1600000, unless the fixed maximum is lower.
    return std::min(std::max(2 * _shownTextBytes, screen / 2), kTextCacheBytes);
}

// The least recently drawn texts go first.
void CanvasRenderer::TrimTexts(std::size_t bytes, std::size_t entries) {
    // Both bounds are needed: runs without a texture count no bytes, so only the number of entries
    // can push them out. SetScale passes 0 for both to empty the cache.
    while (!_textOrder.empty() && (_texts.size() > entries || _textBytes > bytes)) {
        auto last = _texts.find(_textOrder.back());
        if (last->second.run.texture) SDL_DestroyTexture(last->second.run.texture);
        _textBytes -= last->second.run.bytes;
        _texts.erase(last);
        _textOrder.pop_back();
    }
}

void CanvasRenderer::DrawText(const DrawItem& item) {
    const TextRun& run = Run(item);
    if (run.texture) {
        // The texture was composed at full alpha, so the fade is applied at the copy, on top of
        // any alpha from tags. It is set before each copy because items with different alphas may
        // share the texture.
        SDL_SetTextureAlphaMod(run.texture, Byte(item.color.a));
        const SDL_FRect dst{item.rect.x + run.dx, item.rect.y + run.dy, static_cast<float>(run.width),
                            static_cast<float>(run.height)};
        SDL_RenderCopyF(_renderer, run.texture, nullptr, &dst);
    }
    if (item.text.caret) {
        const Color c = item.color;
        SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        // The bar takes the middle 80% of the line: for a height of 40 it starts 4 down and is 32
        // high. It is at least 2 pixels wide, and 4 for a font size of 64. Extent reckons with the
        // same shift and width, so change them together.
        const SDL_FRect bar{item.rect.x + run.caretX + 2, item.rect.y + run.caretTop + run.caretHeight * 0.1f,
                            std::max(2.0f, item.text.fontSize / 16), run.caretHeight * 0.8f};
        SDL_RenderFillRectF(_renderer, &bar);
    }
}

// --- in memory ------------------------------------------------------------------------------

OffscreenCanvas::OffscreenCanvas(int width, int height, RenderOptions options) {
    // A size of zero or less becomes 1, so a list without an area still gets a surface.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    _canvas = std::make_unique<CanvasRenderer>(_renderer, std::move(options));
}

OffscreenCanvas::~OffscreenCanvas() {
    // The canvas frees its textures while their renderer still exists; then the renderer goes, and
    // last the surface it draws into.
    _canvas.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void OffscreenCanvas::Draw(const DrawList& list) {
    if (!_renderer) return;
    _canvas->Draw(list);
    // SDL may hold drawing commands back until the present, so the surface can be read only after
    // it.
    SDL_RenderPresent(_renderer);
}

int OffscreenCanvas::width() const { return _surface ? _surface->w : 0; }
int OffscreenCanvas::height() const { return _surface ? _surface->h : 0; }

// A point outside the canvas gives a default Pixel instead of an error. Rows are found by the
// pitch, which may be larger than the width times 4.
OffscreenCanvas::Pixel OffscreenCanvas::PixelAt(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {};
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, _surface->format, &r, &g, &b);
    return {r, g, b};
}

// The error text is optional and is written on failure only.
bool OffscreenCanvas::SavePng(const fs::path& file, std::string* error) const {
    if (!_surface) {
        if (error) *error = "no canvas";
        return false;
    }
    if (IMG_SavePNG(_surface, file.c_str()) != 0) {
        if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool WriteScreenshot(Engine& engine, const fs::path& file, const RenderOptions& options, std::string* error) {
    const DrawList list = CollectDrawList(engine);
    // A new canvas has nothing shown before, so a screenshot is always a whole draw and leaves the
    // caches of other canvases alone.
    OffscreenCanvas canvas(list.width, list.height, options);
    canvas.Draw(list);
    // A drawing problem such as a missing font is only logged, and the picture is still written;
    // the result tells whether the file was saved.
    if (!canvas.renderer().error().empty()) engine.log().Warning("Screenshot: " + canvas.renderer().error());
    return canvas.SavePng(file, error);
}

}  // namespace engine::ui::render
