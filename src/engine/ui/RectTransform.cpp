/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a world
 * transform, computed on demand and cached. The setters store their value and bump one counter
 * shared by the rect transforms; a read compares that counter and the hierarchy version with those
 * its cache was filled at, and on a mismatch computes again, asking the parent first, so results
 * flow from the root down. Changes that can affect layout also mark the object for a rebuild,
 * except while a rebuild runs, when they only outdate the caches.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

#include <atomic>

namespace engine::ui {

RectTransform& RequireRectTransform(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parent() const {
    auto* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

namespace {
// One counter serves all rects because a rectangle depends on its ancestors: a parent's change
// must outdate its descendants' caches without a walk over them. It is only compared for equality
// and publishes no other data, hence the relaxed order.
std::atomic<std::uint64_t> g_geometryVersion{0};
}

std::uint64_t RectTransform::geometryVersion() { return g_geometryVersion.load(std::memory_order_relaxed); }

void RectTransform::Touch() {
    g_geometryVersion.fetch_add(1, std::memory_order_relaxed);
    MarkChanged(true);
}

// On a mismatch this stamps the cache with the new versions and clears both flags, so a second
// call returns true although nothing has been computed yet. Callers must therefore test hasRect or
// hasWorld as well.
bool RectTransform::CacheCurrent() const {
    const std::uint64_t geometry = geometryVersion(), hierarchy = GameObject::hierarchyVersion();
    if (_cache.geometry == geometry && _cache.hierarchy == hierarchy) return true;
    _cache.geometry = geometry;
    _cache.hierarchy = hierarchy;
    _cache.hasRect = false;
    _cache.hasWorld = false;
    return false;
}

void RectTransform::DimensionsChanged() {
    Touch();
    // Sizes written by a running rebuild would otherwise queue another one.
    if (!LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::set_anchorMin(Vector2 value) {
    if (value == _anchorMin) return;
    _anchorMin = value;
    DimensionsChanged();
}

void RectTransform::set_anchorMax(Vector2 value) {
    if (value == _anchorMax) return;
    _anchorMax = value;
    DimensionsChanged();
}

void RectTransform::set_pivot(Vector2 value) {
    if (value == _pivot) return;
    _pivot = value;
    DimensionsChanged();
}

void RectTransform::set_anchoredPosition(Vector2 value) {
    if (value == _anchoredPosition) return;
    _anchoredPosition = value;
    // Moving leaves the size as it was, so the caches are outdated but no layout is requested.
    Touch();
}

void RectTransform::set_anchoredPosition3D(Vector3 value) {
    if (value.xy() == _anchoredPosition && value.z == _z) return;
    _anchoredPosition = value.xy();
    _z = value.z;
    Touch();
}

void RectTransform::set_sizeDelta(Vector2 value) {
    if (value == _sizeDelta) return;
    _sizeDelta = value;
    DimensionsChanged();
}

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

// Moves the min corner while the max corner stays. With pivot 0.5, size 100 and position 0,
// offsetMin is -50; setting -30 gives offset 20, size 80 and position 10, and offsetMax is still
// 10 + 40 = 50.
void RectTransform::set_offsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    if (offset == Vector2::zero()) return;
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
    DimensionsChanged();
}

void RectTransform::set_offsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    if (offset == Vector2::zero()) return;
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    DimensionsChanged();
}

Rect RectTransform::parentRect() const {
    if (auto* p = parent()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (CacheCurrent() && _cache.hasRect) return _cache.rect;
    const Vector2 parentSize = parentRect().size();
    // A parent 400 wide with anchors 0 and 1 and a size delta of -20 gives 380; with pivot 0.5 the
    // rectangle then starts at x = -190.
    const Vector2 size = Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    _cache.rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _cache.hasRect = true;
    return _cache.rect;
}

Vector2 RectTransform::anchorReferencePoint() const {
    const Rect pr = parentRect();
    const Vector2 anchor = {Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return pr.min() + Vector2::Scale(pr.size(), anchor);
}

Vector3 RectTransform::localPosition() const { return {anchorReferencePoint() + _anchoredPosition, _z}; }

void RectTransform::set_localPosition(Vector3 value) {
    _anchoredPosition = value.xy() - anchorReferencePoint();
    _z = value.z;
    Touch();
}

Affine2D RectTransform::localToWorldMatrix() const {
    if (CacheCurrent() && _cache.hasWorld) return _cache.world;
    const Affine2D local = Affine2D::TRS(localPosition().xy(), _rotationZ, {_scale.x, _scale.y});
    auto* p = parent();
    const Affine2D world = p ? p->localToWorldMatrix() * local : local;
    // The 2D matrix carries no depth, so z is summed along the parents, untouched by their scale
    // or rotation.
    const float z = p ? p->position().z + _z : _z;
    // The parent's placement may have filled the cache's versions anew: ours is set last.
    CacheCurrent();
    _cache.world = world;
    _cache.worldZ = z;
    _cache.hasWorld = true;
    return world;
}

Vector3 RectTransform::position() const {
    // Must run before worldZ is read: this call is what brings the cached depth up to date.
    const Affine2D m = localToWorldMatrix();
    return {m.tx, m.ty, _cache.worldZ};
}

void RectTransform::set_position(Vector3 world) {
    float parentZ = 0;
    Vector2 local = world.xy();
    if (auto* p = parent()) {
        Affine2D inverse;
        // A parent whose transform cannot be inverted has no local point for this world point, so
        // the placement is left unchanged.
        if (!p->worldToLocalMatrix(inverse)) return;
        local = inverse.Apply(world.xy());
        parentZ = p->position().z;
    }
    _anchoredPosition = local - anchorReferencePoint();
    _z = world.z - parentZ;
    Touch();
}

bool RectTransform::InverseTransformPoint(Vector2 world, Vector2& local) const {
    Affine2D inverse;
    if (!worldToLocalMatrix(inverse)) return false;
    local = inverse.Apply(world);
    return true;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
            Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Affine2D m = localToWorldMatrix();
    const float z = position().z;
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = Vector3{m.Apply(c.xy()), z};
    return corners;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    return InverseTransformPoint(world, local) && rect().Contains(local);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sd = _sizeDelta;
    // Solves the size formula for sizeDelta: in a parent 400 wide with anchors 0 and 1, a size of
    // 300 needs 300 - 400 = -100.
    sd[i] = size - parentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = _anchorMin, aMax = _anchorMax, sd = _sizeDelta, ap = _anchoredPosition;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    sd[axis] = size;
    // Measures from the chosen edge to the pivot, inward from Top or Right being negative. For Top
    // with inset 10, size 50 and pivot 0.5 this is -10 - 25 = -35.
    ap[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    const bool changed = aMin != _anchorMin || aMax != _anchorMax || sd != _sizeDelta;
    _anchorMin = aMin;
    _anchorMax = aMax;
    _sizeDelta = sd;
    _anchoredPosition = ap;
    Touch();
    // The fields are written directly so that one call requests layout once, and a change of inset
    // alone requests none.
    if (changed) DimensionsChanged();
}

std::vector<RectTransform*> RectTransform::ChildRects(bool includeInactive) const {
    std::vector<RectTransform*> out;
    for (auto* child : gameObject().children()) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

void RectTransform::OnEnable() {
    // The parent is marked rather than this rect, because it is the parent's set of active
    // children that changed.
    if (auto* p = parent(); p && !LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

void RectTransform::OnDisable() {
    if (auto* p = parent(); p && !LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

}  // namespace engine::ui
