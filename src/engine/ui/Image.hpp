#pragma once
// An image: a sprite by name, tinted by its colour, optionally filled partly.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

#include <string>

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic, public ILayoutElement {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Image;
    using ComponentKindOf = Image;
    std::uint32_t componentKinds() const override { return Graphic::componentKinds() | kComponentKind; }

    // The sprite's name; empty for none.
    const std::string& sprite() const { return _sprite; }
    void set_sprite(std::string name);
    ImageType type() const { return _type; }
    void set_type(ImageType type) {
        _type = type;
        MarkChanged();
    }
    FillMethod fillMethod() const { return _fillMethod; }
    void set_fillMethod(FillMethod method) {
        _fillMethod = method;
        MarkChanged();
    }
    // Where filling starts; its meaning depends on the method (0 = left or bottom).
    int fillOrigin() const { return _fillOrigin; }
    void set_fillOrigin(int origin) {
        _fillOrigin = origin;
        MarkChanged();
    }
    // 0..1, clamped.
    float fillAmount() const { return _fillAmount; }
    void set_fillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void set_fillClockwise(bool value) {
        _fillClockwise = value;
        MarkChanged();
    }
    bool preserveAspect() const { return _preserveAspect; }
    void set_preserveAspect(bool value) { _preserveAspect = value; }

    // Gives the rectangle the sprite's size from the sprite table (anchors closed to their
    // minimum). False, with nothing changed, without a sprite or when the table lacks it.
    bool SetNativeSize();

    // The sprite's native size; 0 without a known sprite.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine::ui
