/*
 * Computes layouts in two passes, width before height, and holds the queue of roots waiting for
 * one. In each pass the elements of a subtree first calculate their inputs from the bottom up,
 * then its controllers set sizes from the top down. Marking fills the queue and flushing drains it
 * through the same Rebuild that the immediate call uses. All of them share one static state, whose
 * depth count turns marking and flushing into no-ops while a rebuild runs.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/Object.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

// Queue entries are Refs, so a rect destroyed between marking and flushing shows up as dead
// instead of dangling. The depth is a count because a forced rebuild may start inside another one.
struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    int depth = 0;  // > 0 while a rebuild runs
};
RebuildState& state() {
    static RebuildState s;
    return s;
}

// Lowers the depth on every way out of the scope, exceptions included. A copy would lower it twice
// for one raise, hence the deleted copies.
struct RebuildGuard {
    RebuildGuard() { ++state().depth; }
    ~RebuildGuard() { --state().depth; }
    RebuildGuard(const RebuildGuard&) = delete;
    RebuildGuard& operator=(const RebuildGuard&) = delete;
};

// The interfaces are cross-cast to Component to read the enabled flag; an implementer that is not
// a Component is left out.
template <class T>
std::vector<T*> Enabled(const GameObject& object) {
    std::vector<T*> out;
    for (auto* t : object.GetComponents<T>()) {
        const auto* c = dynamic_cast<const Component*>(t);
        if (c && c->enabled()) out.push_back(t);
    }
    return out;
}

// Children first, then the object's own elements.
template <class Action>
void Calculate(RectTransform& rect, Action action) {
    for (auto* child : rect.ChildRects()) Calculate(*child, action);
    for (auto* element : Enabled<ILayoutElement>(rect.gameObject())) action(*element);
}

// The object's own controllers (self controllers first), then its children.
template <class Action>
void Control(RectTransform& rect, Action action) {
    const auto controllers = Enabled<ILayoutController>(rect.gameObject());
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (auto* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (auto* child : rect.ChildRects()) Control(*child, action);
}

// Heights are calculated after widths are applied, so an element whose height follows from its
// width, such as wrapped text, works with the final width. Swapping the passes would give it a
// stale one.
void Rebuild(RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return;
    RebuildGuard guard;
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

bool HasEnabled(const GameObject& object, bool groupsOnly) {
    for (auto* c : object.GetComponents<ILayoutController>()) {
        const auto* component = dynamic_cast<const Component*>(c);
        if (!component || !component->isActiveAndEnabled()) continue;
        if (!groupsOnly || dynamic_cast<ILayoutGroup*>(c)) return true;
    }
    return false;
}

int Depth(const RectTransform& rect) {
    int d = 0;
    for (auto* p = rect.gameObject().parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

bool LayoutRebuilder::isRebuilding() { return state().depth > 0; }

// Drops dead entries before counting, so this query also changes the queue.
std::size_t LayoutRebuilder::pendingCount() {
    auto& pending = state().pending;
    std::erase_if(pending, [](const Ref<RectTransform>& r) { return !r.IsAlive(); });
    return pending.size();
}

// Leaves the queue alone: a root that is also pending is rebuilt again at the next flush.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (isRebuilding()) return;
    // The outermost ancestor in an unbroken chain of layout groups is the layout root.
    RectTransform* root = &rect;
    // The walk ends at the first parent without an active group. For a rect in group A, in group
    // B, in a plain panel, the root is B.
    for (auto* parent = rect.parent(); parent && HasEnabled(parent->gameObject(), true); parent = parent->parent())
        root = parent;
    // Without an active controller on the root there is nothing to apply sizes, so nothing is
    // queued.
    if (!HasEnabled(root->gameObject(), false)) return;
    auto& pending = state().pending;
    for (auto& r : pending)
        if (r.Get() == root) return;
    pending.push_back(MakeRef(*root));
}

std::size_t LayoutRebuilder::FlushPending() {
    if (isRebuilding()) return 0;
    auto roots = std::exchange(state().pending, {});
    std::vector<RectTransform*> live;
    for (auto& r : roots)
        if (auto* rect = r.Get()) live.push_back(rect);
    // Outermost first, so an inner root sees the size its parent gave it. A root inside
    // another root is rebuilt with it and skipped.
    std::stable_sort(live.begin(), live.end(), [](auto* a, auto* b) { return Depth(*a) < Depth(*b); });
    std::vector<RectTransform*> done;
    for (auto* rect : live) {
        const bool covered = std::any_of(done.begin(), done.end(), [&](RectTransform* d) {
            return rect->gameObject().IsChildOf(d->gameObject());
        });
        if (covered) continue;
        Rebuild(*rect);
        done.push_back(rect);
    }
    // Roots that were dead or covered are not counted: with A at depth 1 and C inside it at depth
    // 3, the result is 1. An inactive root counts, although Rebuild returns from it at once.
    return done.size();
}

}  // namespace engine::ui
