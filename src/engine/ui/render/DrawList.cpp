#include "engine/ui/render/DrawList.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace engine::ui::render {

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right());
    const float bottom = std::min(a.bottom(), b.bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Vector2 ToCanvasPoint(Vector2 pixel, int screenHeight) { return {pixel.x, static_cast<float>(screenHeight) - pixel.y}; }

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Collector {
public:
    Collector(DrawList& list) : _list(list) {}

    void Canvas(const GameObject& root) { Visit(root, std::nullopt); }

private:
    // The bounding box of the object's rect in screen pixels (y down), and the scale from
    // its local units to pixels.
    bool Place(const GameObject& object, PixelRect& out, float& scale) const {
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect) return false;
        const auto corners = rect->GetWorldCorners();
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const auto& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        const float h = static_cast<float>(_list.height);
        out = {minX, h - maxY, maxX - minX, maxY - minY};
        const Rect local = rect->rect();
        scale = local.width > 0 ? out.width / local.width : local.height > 0 ? out.height / local.height : 1.0f;
        if (!std::isfinite(scale) || scale <= 0) scale = 1;
        return true;
    }

    static bool ClipsChildren(const GameObject& object) {
        if (!object.HasComponentKind(kinds::RectMask2D | kinds::ScrollRect) &&
            !(object.parent() && object.parent()->HasComponentKind(kinds::ScrollRect)))
            return false;
        for (auto* mask : object.GetComponents<RectMask2D>())
            if (mask->isActiveAndEnabled()) return true;
        auto isViewportOf = [&](const GameObject& holder) {
            for (auto* scroll : holder.GetComponents<ScrollRect>())
                if (scroll->isActiveAndEnabled() && &scroll->viewRect().gameObject() == &object) return true;
            return false;
        };
        return isViewportOf(object) || (object.parent() && isViewportOf(*object.parent()));
    }

    void Visit(const GameObject& object, std::optional<PixelRect> clip) {
        if (!object.activeInHierarchy()) return;
        PixelRect box;
        float scale = 1;
        const bool placed = Place(object, box, scale);
        if (auto* field = object.GetComponent<InputField>(); field && field->isActiveAndEnabled() && field->isFocused())
            if (auto* text = field->textComponent()) _focusedTexts.insert(text);
        if (placed && object.HasComponentKind(kinds::Graphic))
            for (auto* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->isActiveAndEnabled()) continue;
                Add(object, *graphic, box, scale, clip);
            }
        // A mask or a scroll view's viewport clips everything below it, itself excluded.
        std::optional<PixelRect> inner = clip;
        if (placed && ClipsChildren(object)) inner = clip ? PixelRect::Intersect(*clip, box) : box;
        for (std::size_t i = 0, n = object.childCount(); i < n; ++i) Visit(object.child(i), inner);
    }

    void Add(const GameObject& object, const Graphic& graphic, const PixelRect& box, float scale,
             const std::optional<PixelRect>& clip) {
        Color color = Multiply(graphic.color(), graphic.tint());
        color.a = graphic.effectiveAlpha() * graphic.tint().a;
        if (color.a <= 0.0f || box.empty()) return;
        DrawItem item;
        item.name = object.name();
        item.rect = box;
        item.color = color;
        item.clip = clip;
        if (graphic.componentKinds() & kinds::Image) {
            const auto* image = static_cast<const Image*>(&graphic);
            item.kind = DrawItem::Kind::Image;
            item.image = {image->sprite(), image->type(), image->fillMethod(), image->fillOrigin(),
                          image->fillAmount(), image->fillClockwise()};
            if (image->type() == ImageType::Filled && image->fillAmount() <= 0.0f) return;
        } else if (graphic.componentKinds() & kinds::Text) {
            const auto* text = static_cast<const Text*>(&graphic);
            const bool caret = _focusedTexts.count(text) > 0;
            if (text->text().empty() && !caret) return;
            item.kind = DrawItem::Kind::Text;
            const Vector4 m = text->margin();
            item.rect = {box.x + m.x * scale, box.y + m.y * scale, box.width - (m.x + m.z) * scale,
                         box.height - (m.y + m.w) * scale};
            item.text = {text->text(),
                         text->richText(),
                         text->isRightToLeftText(),
                         text->effectiveFontSize() * scale,
                         text->fontStyle(),
                         text->horizontalAlignment(),
                         text->verticalAlignment(),
                         text->enableWordWrapping(),
                         text->lineSpacing() * scale,
                         caret};
        } else {
            return;
        }
        if (item.clip && PixelRect::Intersect(*item.clip, item.rect).empty() && item.kind == DrawItem::Kind::Image) return;
        _list.items.push_back(std::move(item));
    }

    DrawList& _list;
    std::set<const Text*> _focusedTexts;
};

}  // namespace

DrawList CollectDrawList(Engine& engine) {
    DrawList list;
    list.width = Screen::width();
    list.height = Screen::height();
    struct Root {
        const GameObject* object;
        int order;
    };
    std::vector<Root> roots;
    std::function<void(const GameObject&)> find = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto* canvas : o.GetComponents<ui::Canvas>()) {
            if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
                roots.push_back({&o, canvas->sortingOrder()});
                return;  // its subtree is drawn with it
            }
        }
        for (auto* child : o.children()) find(*child);
    };
    for (auto* root : engine.scene().roots()) find(*root);
    for (auto* root : engine.persistentScene().roots()) find(*root);
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order < b.order; });
    Collector collector(list);
    for (const auto& root : roots) collector.Canvas(*root.object);
    return list;
}

}  // namespace engine::ui::render
