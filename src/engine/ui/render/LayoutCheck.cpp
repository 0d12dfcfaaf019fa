#include "engine/ui/render/LayoutCheck.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"
#include "engine/ui/render/SpritePictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace engine::ui::render {

namespace fs = std::filesystem;

namespace {

float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

Color Over(Color top, Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

bool Contains(const PixelRect& r, float x, float y) { return x >= r.x && x < r.right() && y >= r.y && y < r.bottom(); }

// `inner` lies wholly within `outer` (a pixel of rounding allowed).
bool Within(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - 1 && inner.xMax() <= outer.xMax() + 1 && inner.yMin() >= outer.yMin() - 1 &&
           inner.yMax() <= outer.yMax() + 1;
}

// The colour an image fills its whole rectangle with; none for a picture that leaves parts
// of it clear (a glyph, a disc) or an image file.
std::optional<Color> FillOf(const DrawItem& item, const fs::path& sprites) {
    if (item.image.type == ImageType::Filled && item.image.fillAmount < 1) return std::nullopt;
    if (item.image.sprite.empty()) return item.color;
    std::error_code ignored;
    if (!sprites.empty() && fs::is_regular_file(sprites / (item.image.sprite + ".png"), ignored)) return std::nullopt;
    const auto picture = PictureOf(item.image.sprite);
    if (!picture || picture->shape != SpritePicture::Shape::Panel) return std::nullopt;
    return Color{picture->color.r * item.color.r, picture->color.g * item.color.g, picture->color.b * item.color.b,
                 picture->color.a * item.color.a};
}

bool HasPicture(const std::string& sprite, const fs::path& sprites) {
    std::error_code ignored;
    if (!sprites.empty() && CanvasRenderer::IsSafeSpriteName(sprite) &&
        fs::is_regular_file(sprites / (sprite + ".png"), ignored))
        return true;
    return PictureOf(sprite).has_value();
}

// Where a text's letters stand in its rectangle, by the headless measure and its alignment:
// one font size of height a line (the letters, not the line's spacing). `fits` is false when
// the text needs more room than its rectangle gives (it is cut or runs out of it).
struct Ink {
    PixelRect rect;
    bool fits = true;
};

Ink InkOf(const DrawItem& item) {
    const DrawText& t = item.text;
    const auto metrics = Text::Measure(t.text, {t.fontSize, t.lineSpacing, t.richText}, t.wrap ? item.rect.width : 0);
    const float lineStep = t.fontSize * Text::kLineHeightPerEm + t.lineSpacing;
    const float height = metrics.lineCount() == 0 ? 0 : (metrics.lineCount() - 1) * lineStep + t.fontSize;
    Ink ink;
    // A line's spacing above its letters is not part of them; a pixel is the rounding's.
    ink.fits = metrics.width <= item.rect.width + 1 && height <= item.rect.height + 1;
    ink.rect.width = metrics.width;
    ink.rect.height = height;
    switch (t.horizontal) {
    case HorizontalAlignment::Right: ink.rect.x = item.rect.right() - metrics.width; break;
    case HorizontalAlignment::Center: ink.rect.x = item.rect.x + (item.rect.width - metrics.width) / 2; break;
    default: ink.rect.x = item.rect.x; break;
    }
    switch (t.vertical) {
    case VerticalAlignment::Bottom:
    case VerticalAlignment::Baseline: ink.rect.y = item.rect.bottom() - height; break;
    case VerticalAlignment::Middle: ink.rect.y = item.rect.y + (item.rect.height - height) / 2; break;
    default: ink.rect.y = item.rect.y; break;
    }
    if (item.clip) ink.rect = PixelRect::Intersect(ink.rect, *item.clip);
    return ink;
}

bool CoversScreen(const Rect& r, const Rect& screen) {
    return r.xMin() <= screen.xMin() + 1 && r.yMin() <= screen.yMin() + 1 && r.xMax() >= screen.xMax() - 1 &&
           r.yMax() >= screen.yMax() - 1;
}

// A cover open over a control on purpose: the branch the covering object belongs to (below
// what it shares with the control) holds a tap target over the whole screen, the backdrop of a
// dialog or of an open list. Whatever it lies over is out of a finger's reach by design.
bool UnderModalCover(const GameObject& control, const GameObject& cover, const Rect& screen) {
    const GameObject* branch = &cover;
    for (const GameObject* p = cover.parent(); p && p != &control && !control.IsChildOf(*p); p = p->parent())
        branch = p;
    if (control.IsChildOf(*branch) || branch == &control) return false;
    bool found = false;
    const auto visit = [&](const auto& self, const GameObject& o) -> void {
        if (found || !o.activeInHierarchy()) return;
        for (const auto* g : o.GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled() || !g->raycastTarget() || !CanvasGroup::AllowsRaycasts(o)) continue;
            const auto* rt = o.GetComponent<RectTransform>();
            if (!rt) continue;
            const auto c = rt->GetWorldCorners();
            if (CoversScreen({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y}, screen)) {
                found = true;
                return;
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) self(self, o.child(i));
    };
    visit(visit, *branch);
    return found;
}

std::string Ratio(float r) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", static_cast<double>(r));
    return text;
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LayoutFinding> CheckLayout(Engine& engine, const fs::path& sprites, Color background) {
    std::vector<LayoutFinding> findings;
    // What the frame draws: the layouts marked in this frame are laid out first.
    Canvas::ForceUpdateCanvases();
    const DrawList list = CollectDrawList(engine);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind == DrawItem::Kind::Image) {
            if (!item.image.sprite.empty() && !HasPicture(item.image.sprite, sprites))
                findings.push_back({"sprite without picture", item.name, item.image.sprite});
            continue;
        }
        if (item.text.text.empty() || item.color.a < 0.05f) continue;
        // What lies under the text's middle: the images drawn before it, blended in order.
        const float x = item.rect.x + item.rect.width / 2, y = item.rect.y + item.rect.height / 2;
        Color under = background;
        for (std::size_t k = 0; k < i; ++k) {
            const DrawItem& below = list.items[k];
            if (below.kind != DrawItem::Kind::Image || !Contains(below.rect, x, y)) continue;
            if (below.clip && !Contains(*below.clip, x, y)) continue;
            if (const auto fill = FillOf(below, sprites)) under = Over(*fill, under);
        }
        const float ratio = ContrastRatio(Over(item.color, under), under);
        if (ratio < 4.5f) findings.push_back({"contrast", item.name, Ratio(ratio)});
    }

    // Texts that need more room than their boxes give, and texts whose letters overlap.
    std::vector<std::pair<std::size_t, PixelRect>> inks;  // the item's place in the list, its letters
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind != DrawItem::Kind::Text || item.text.text.empty() || item.color.a < 0.05f) continue;
        const Ink ink = InkOf(item);
        if (ink.rect.empty()) continue;  // masked out of sight
        if (!ink.fits) findings.push_back({"clipped text", item.name, Text::StripTags(item.text.text)});
        inks.emplace_back(i, ink.rect);
    }
    // Letters under a solid picture drawn between the two texts (a dialog, a list opened over
    // a page) are out of sight.
    const auto covered = [&](std::size_t from, std::size_t to, const PixelRect& area) {
        for (std::size_t k = from + 1; k < to; ++k) {
            const DrawItem& above = list.items[k];
            if (above.kind != DrawItem::Kind::Image) continue;
            const auto fill = FillOf(above, sprites);
            if (!fill || fill->a < 0.95f) continue;
            const PixelRect seen = above.clip ? PixelRect::Intersect(above.rect, *above.clip) : above.rect;
            if (PixelRect::Intersect(seen, area) == area) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const PixelRect both = PixelRect::Intersect(inks[i].second, inks[j].second);
            if (both.width <= 2 || both.height <= 2 || covered(inks[i].first, inks[j].first, both)) continue;
            findings.push_back({"overlapping texts", list.items[inks[i].first].name, list.items[inks[j].first].name});
        }

    // Usable targets on the screen, in canvas units.
    struct Target {
        const GameObject* object;
        Rect rect;
    };
    std::vector<Target> targets;
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const EventSystem& events = EventSystem::Ensure(engine);
    for (Scene* scene : {&engine.scene(), &engine.persistentScene()}) {
        for (Selectable* s : scene->FindObjectsOfType<Selectable>()) {
            if (!s->isActiveAndEnabled() || !s->IsInteractable()) continue;
            GameObject& object = s->gameObject();
            if (!CanvasGroup::AllowsRaycasts(object) || CanvasGroup::EffectiveAlpha(object) <= 0) continue;
            const auto* rt = object.GetComponent<RectTransform>();
            if (!rt) continue;
            const auto corners = rt->GetWorldCorners();
            Rect r{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
            if (r.xMax() <= screen.xMin() || r.xMin() >= screen.xMax() || r.yMax() <= screen.yMin() ||
                r.yMin() >= screen.yMax())
                continue;
            // A finger aims at the middle: what lies topmost there must hand the tap to the
            // control's own handler, as a press demands. Out of sight (scrolled out of a list's
            // viewport) nothing is aimed at.
            const Vector2 centre = InputDriver::CenterOf(object);
            if (!RectMask2D::PassesMasks(object, centre)) continue;
            const auto hits = events.RaycastAll(centre);
            if (hits.empty() || !hits.front().object()) continue;  // nothing takes a tap there
            GameObject* top = hits.front().object();
            GameObject* theirs = InputDriver::TapHandlerOf(top);
            if (theirs != InputDriver::TapHandlerOf(&object)) {
                // A control over the whole screen is a backdrop: it takes the taps beside what it
                // backs (an open list's options), not at its middle.
                if (screen.Contains(centre) && !CoversScreen(r, screen) && !UnderModalCover(object, *top, screen))
                    findings.push_back({"covered control", object.path(),
                                        (theirs && top->IsChildOf(*theirs) ? theirs : top)->path()});
                continue;
            }
            float scale = 1;
            if (const auto* canvas = object.GetComponentInParent<Canvas>()) scale = std::max(0.01f, canvas->scaleFactor());
            const float w = r.width / scale, h = r.height / scale;
            if (w < 47.5f || h < 47.5f) {
                char size[48];
                std::snprintf(size, sizeof size, "%.0f x %.0f", static_cast<double>(w), static_cast<double>(h));
                findings.push_back({"small target", object.path(), size});
            }
            targets.push_back({&object, r});
        }
    }
    auto inside = [](const GameObject* a, const GameObject* b) {
        for (const GameObject* p = a->parent(); p; p = p->parent())
            if (p == b) return true;
        return false;
    };
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& a = targets[i].rect;
            const Rect& b = targets[j].rect;
            const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
            const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
            if (w <= 1 || h <= 1) continue;
            if (inside(targets[i].object, targets[j].object) || inside(targets[j].object, targets[i].object)) continue;
            // A target wholly within another (a card's own button on the card's tap area) is
            // where a finger aims for it; only targets that share part of their edges compete.
            if (Within(a, b) || Within(b, a)) continue;
            findings.push_back({"overlapping targets", targets[i].object->path(), targets[j].object->path()});
        }
    return findings;
}

}  // namespace engine::ui::render
