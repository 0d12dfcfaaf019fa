#pragma once
// The rectangle transform of a UI object: where its rectangle lies inside its parent's.
//
// Anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; the anchor
// rectangle is where they fall. sizeDelta is how much larger the rectangle is than its
// anchor rectangle; anchoredPosition is where the pivot lies relative to the pivot's
// point of the anchor rectangle (the anchor reference point). In numbers, per axis:
//   size          = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect (local)  = from -pivot * size, of that size
//   anchorRef     = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot)
//   localPosition = anchorRef + anchoredPosition
//   offsetMin     = anchoredPosition - sizeDelta * pivot         (min corner to anchorMin)
//   offsetMax     = anchoredPosition + sizeDelta * (1 - pivot)   (max corner to anchorMax)
// The world transform is the parent's world transform times translate(localPosition)
// rotate(z) scale(localScale). An object whose parent has no RectTransform is a root: its
// parent rectangle is the empty rectangle at the origin. A screen-space canvas makes world
// units screen pixels (see Canvas).

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Geometry.hpp"

#include <array>
#include <cstdint>

namespace engine::ui {

class RectTransform : public Component {
public:
    static constexpr std::uint32_t kComponentKind = kinds::RectTransform;
    using ComponentKindOf = RectTransform;
    std::uint32_t componentKinds() const override { return Component::componentKinds() | kComponentKind; }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The RectTransform of an object, or null.
    static RectTransform* Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }
    // The parent object's RectTransform, or null for a root.
    RectTransform* parent() const;

    Vector2 anchorMin() const { return _anchorMin; }
    void set_anchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void set_anchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void set_pivot(Vector2 value);  // keeps the anchored position, so the rectangle moves
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void set_anchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const { return {_anchoredPosition, _z}; }
    void set_anchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void set_sizeDelta(Vector2 value);
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 value);

    Vector3 localPosition() const;
    void set_localPosition(Vector3 value);
    Vector3 localScale() const { return _scale; }
    void set_localScale(Vector3 value) {
        if (value.x == _scale.x && value.y == _scale.y && value.z == _scale.z) return;
        _scale = value;
        Touch();
    }
    // Rotation about the z axis in degrees; x and y are always 0.
    Vector3 localEulerAngles() const { return {0, 0, _rotationZ}; }
    void set_localEulerAngles(Vector3 value) { set_rotationZ(value.z); }
    float rotationZ() const { return _rotationZ; }
    void set_rotationZ(float degrees) {
        if (degrees == _rotationZ) return;
        _rotationZ = degrees;
        Touch();
    }

    // The rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // The parent's rectangle in the parent's local space; empty at the origin for a root.
    Rect parentRect() const;
    Vector2 anchorReferencePoint() const;

    // World placement.
    Affine2D localToWorldMatrix() const;
    bool worldToLocalMatrix(Affine2D& out) const { return localToWorldMatrix().Invert(out); }
    Vector3 position() const;            // the pivot in world space
    void set_position(Vector3 world);
    Vector2 TransformPoint(Vector2 local) const { return localToWorldMatrix().Apply(local); }
    // False when the transform cannot be inverted (a scale of 0 somewhere above).
    bool InverseTransformPoint(Vector2 world, Vector2& local) const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point lies in the rectangle (edges included).
    bool ContainsWorldPoint(Vector2 world) const;

    // Sets the size along an axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, inset from it by `inset`, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The RectTransforms of the object's children, active ones only unless asked.
    std::vector<RectTransform*> ChildRects(bool includeInactive = false) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Counts every change of any rect transform's placement: the cached rectangles and world
    // placements hold while it and the hierarchy stay the same.
    static std::uint64_t geometryVersion();

private:
    void DimensionsChanged();
    // The placement changed: the cached placements go and the object's subtree is stamped.
    void Touch();
    bool CacheCurrent() const;

    // The rectangle and world placement as last computed, for the versions they were
    // computed at.
    struct Cache {
        std::uint64_t geometry = ~std::uint64_t{0};
        std::uint64_t hierarchy = ~std::uint64_t{0};
        bool hasRect = false;
        bool hasWorld = false;
        Rect rect;
        Affine2D world;
        float worldZ = 0;
    };
    mutable Cache _cache;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    float _z = 0;
    Vector3 _scale{1, 1, 1};
    float _rotationZ = 0;
};

// The RectTransform of an object, added when it has none.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace engine::ui
