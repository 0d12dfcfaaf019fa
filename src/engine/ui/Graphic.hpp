#pragma once
// The base of drawn UI components (images, texts): a colour, whether it takes pointer
// hits, and the bookkeeping a renderer would read. Nothing is drawn here: the state is
// data that tests and a terminal front end read.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <cstdint>
#include <string>

namespace engine::ui {

class Canvas;

class Graphic : public UIBehaviour {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Graphic;
    using ComponentKindOf = Graphic;
    std::uint32_t componentKinds() const override { return UIBehaviour::componentKinds() | kComponentKind; }

    Color color() const { return _color; }
    virtual void set_color(Color value) {
        if (value == _color) return;
        _color = value;
        MarkChanged();
    }
    // Whether the graphic takes pointer hits (the event system's raycast).
    bool raycastTarget() const { return _raycastTarget; }
    void set_raycastTarget(bool value) { _raycastTarget = value; }
    // A material by name; empty for none.
    const std::string& material() const { return _material; }
    void set_material(std::string value) { _material = std::move(value); }

    // The colour's alpha times the alphas of the canvas groups above.
    float effectiveAlpha() const;
    // The tint a selectable's colour transition put on the graphic (white when none).
    Color tint() const { return _tint; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    // Whether a world point lies on the graphic, its masks included. The event system also
    // checks activity, raycastTarget and the canvas groups.
    virtual bool Raycast(Vector2 worldPoint) const;

    // The canvas above the graphic, or null.
    Canvas* canvas() const;

    // A renderer would rebuild geometry or material; here they only count.
    void SetVerticesDirty() { ++_verticesVersion; }
    void SetMaterialDirty() { ++_materialVersion; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    std::uint64_t verticesVersion() const { return _verticesVersion; }
    std::uint64_t materialVersion() const { return _materialVersion; }

private:
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
    std::string _material;
    std::uint64_t _verticesVersion = 0;
    std::uint64_t _materialVersion = 0;
};

// Clips pointer hits (and, for a renderer, drawing) of its descendants to its rectangle.
class RectMask2D : public UIBehaviour {
public:
    static constexpr std::uint32_t kComponentKind = kinds::RectMask2D;
    using ComponentKindOf = RectMask2D;
    std::uint32_t componentKinds() const override { return UIBehaviour::componentKinds() | kComponentKind; }

    // Whether a world point lies inside every enabled mask on the object and its ancestors.
    static bool PassesMasks(const GameObject& object, Vector2 worldPoint);
};

}  // namespace engine::ui
