#include "engine/ui/render/DrawList.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ChangedSubtrees.hpp"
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

// What a collect built from one object's subtree.
struct DrawListCollector::Node {
    const GameObject* object = nullptr;
    std::uint64_t builtAt = 0;         // the change clock when it was built
    std::optional<PixelRect> clip;     // the masks above it then
    std::size_t offset = 0;            // its first item from its parent's first (a root's: the list's start)
    std::size_t count = 0;             // the items of its subtree
    std::vector<Node> children;        // in child order
};

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A filled image's amount to the nearest step the screen can show: whole pixels of a bar's
// length, and about a pixel of a radial fill's edge. A timer bar's fill moves a little every
// frame; its item changes (and is drawn again) only when a pixel of it does.
float WholePixelFill(const DrawImage& image, const PixelRect& box) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    float steps = 0;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            steps = std::round(box.width);
            break;
        case FillMethod::Vertical:
            steps = std::round(box.height);
            break;
        default:
            steps = std::round(2.0f * (box.width + box.height));
            break;
    }
    if (steps < 1) return amount;
    return std::round(amount * steps) / steps;
}

using Node = DrawListCollector::Node;

class Collector {
public:
    // `before` is the list the old nodes were built into; `clock` the change clock now.
    Collector(DrawList& list, DrawList& before, std::uint64_t clock, std::size_t& rebuilt)
        : _list(list), _before(before), _clock(clock), _rebuilt(rebuilt) {}

    // A root canvas's subtree; `old` is its node of the list before (null: none).
    Node Canvas(const GameObject& root, Node* old) {
        return Visit(root, std::nullopt, old, old ? old->offset : 0, 0, old == nullptr);
    }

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

    // The object's node: its old one with its items taken over when nothing changed in its
    // subtree since (and it lies under the same clip), else built anew. `oldFirst` is where
    // the old node's items begin in the list before, `parentFirst` where the parent's begin
    // now; `fresh`: nothing of the subtree may be taken over (something above it moved).
    Node Visit(const GameObject& object, const std::optional<PixelRect>& clip, Node* old, std::size_t oldFirst,
               std::size_t parentFirst, bool fresh) {
        const std::size_t first = _list.items.size();
        if (!fresh && old && old->object == &object && object.changeStamp() <= old->builtAt && old->clip == clip) {
            Node node = std::move(*old);
            node.offset = first - parentFirst;
            const auto from = _before.items.begin() + static_cast<std::ptrdiff_t>(oldFirst);
            _list.items.insert(_list.items.end(), std::make_move_iterator(from),
                               std::make_move_iterator(from + static_cast<std::ptrdiff_t>(node.count)));
            return node;
        }
        ++_rebuilt;
        Node node;
        node.object = &object;
        node.builtAt = _clock;
        node.clip = clip;
        node.offset = first - parentFirst;
        if (!object.activeInHierarchy()) return node;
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
        // Children may be taken over unless this object's whole subtree changed.
        const bool childrenFresh = ChildrenFresh(object, old, fresh);
        const std::size_t n = object.childCount();
        node.children.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const GameObject& child = object.child(i);
            Node* oldChild = childrenFresh ? nullptr : OldChild(old->children, i, child);
            node.children.push_back(
                Visit(child, inner, oldChild, oldChild ? oldFirst + oldChild->offset : 0, first, childrenFresh));
        }
        node.count = _list.items.size() - first;
        return node;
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
            if (image->type() == ImageType::Filled) {
                item.image.fillAmount = WholePixelFill(item.image, box);
                if (item.image.fillAmount <= 0.0f) return;
            }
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
    DrawList& _before;
    std::uint64_t _clock;
    std::size_t& _rebuilt;
    std::set<const Text*> _focusedTexts;
};

// The active, enabled root canvases of the engine's scenes from the lowest sortingOrder up.
std::vector<const GameObject*> RootCanvases(Engine& engine) {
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
        for (std::size_t i = 0, n = o.childCount(); i < n; ++i) find(o.child(i));
    };
    for (auto* root : engine.scene().roots()) find(*root);
    for (auto* root : engine.persistentScene().roots()) find(*root);
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order < b.order; });
    std::vector<const GameObject*> out;
    out.reserve(roots.size());
    for (const auto& root : roots) out.push_back(root.object);
    return out;
}

}  // namespace


DrawListCollector::DrawListCollector() = default;
DrawListCollector::~DrawListCollector() = default;

const DrawList& DrawListCollector::Collect(Engine& engine) {
    std::swap(_before, _list);
    _list.items.clear();
    _list.width = Screen::width();
    _list.height = Screen::height();
    const bool sameScreen = _before.width == _list.width && _before.height == _list.height;
    if (!sameScreen) _roots.clear();
    const auto roots = RootCanvases(engine);
    bool sameRoots = roots.size() == _roots.size();
    std::size_t rebuilt = 0;
    Collector collector(_list, _before, GameObject::changeClock(), rebuilt);
    std::vector<Node> nodes;
    nodes.reserve(roots.size());
    for (std::size_t k = 0; k < roots.size(); ++k) {
        Node* old = nullptr;
        for (auto& candidate : _roots)
            if (candidate.object == roots[k]) old = &candidate;
        if (k >= _roots.size() || _roots[k].object != roots[k]) sameRoots = false;
        nodes.push_back(collector.Canvas(*roots[k], old));
    }
    _roots = std::move(nodes);
    _before.items.clear();
    _rebuilt = rebuilt;
    _mayHaveChanged = !sameScreen || !sameRoots || rebuilt > 0;
    return _list;
}

DrawList CollectDrawList(Engine& engine) {
    DrawListCollector collector;
    return collector.Collect(engine);
}

}  // namespace engine::ui::render
