#pragma once
// An outlined label: two stacked PersianText layers showing the same text, the background
// (child 0) in the outline colour, moved by outlineMargin, under the foreground (child 1)
// in the text colour.
//
// The fields are the component's settings; each property setter stores its value and then
// runs UpdateTexts(), which copies every setting onto both layers. Set a field directly and
// call UpdateTexts() to apply several at once.

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <string>

namespace Plugins::PersianSupport {

class PersianText;

// An 8-bit RGBA colour.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    engine::ui::Color ToColor() const { return engine::ui::Color::FromBytes(r, g, b, a); }
    friend constexpr bool operator==(Color32, Color32) = default;
};

class OutlinedText : public engine::Component {
public:
    bool convertPersian = true;
    std::string persianText;
    std::string fontAsset;  // the font by name; empty for the default font
    engine::ui::FontStyles fontStyle = engine::ui::FontStyles::Normal;
    float fontSize = 36;
    bool autoSize = false;
    Color32 vertexColor{255, 255, 255, 255};
    Color32 outlineColor{0, 0, 0, 255};
    engine::ui::Vector2 outlineMargin{};
    engine::ui::HorizontalAlignment textHorizontalAlignment = engine::ui::HorizontalAlignment::Left;
    engine::ui::VerticalAlignment textVerticalAlignment = engine::ui::VerticalAlignment::Top;
    bool wordWrap = true;
    engine::ui::TextOverflowModes overflowMode = engine::ui::TextOverflowModes::Overflow;

    bool ConvertPersian() const { return convertPersian; }
    void set_ConvertPersian(bool value);
    const std::string& PersianText() const { return persianText; }
    void set_PersianText(std::string value);
    const std::string& FontAsset() const { return fontAsset; }
    void set_FontAsset(std::string value);
    engine::ui::FontStyles Style() const { return fontStyle; }
    void set_Style(engine::ui::FontStyles value);
    float FontSize() const { return fontSize; }
    void set_FontSize(float value);
    bool AutoSize() const { return autoSize; }
    void set_AutoSize(bool value);
    Color32 VertexColor() const { return vertexColor; }
    void set_VertexColor(Color32 value);
    Color32 OutlineColor() const { return outlineColor; }
    void set_OutlineColor(Color32 value);
    engine::ui::HorizontalAlignment TextHorizontalAlignment() const { return textHorizontalAlignment; }
    void set_TextHorizontalAlignment(engine::ui::HorizontalAlignment value);
    engine::ui::VerticalAlignment TextVerticalAlignment() const { return textVerticalAlignment; }
    void set_TextVerticalAlignment(engine::ui::VerticalAlignment value);
    bool WordWrap() const { return wordWrap; }
    void set_WordWrap(bool value);
    engine::ui::TextOverflowModes OverflowMode() const { return overflowMode; }
    void set_OverflowMode(engine::ui::TextOverflowModes value);

    // The layers; found on child 0 and child 1 of the object when not assigned.
    Plugins::PersianSupport::PersianText* background() const { return _background.Get(); }
    void set_background(Plugins::PersianSupport::PersianText* layer);
    Plugins::PersianSupport::PersianText* foreground() const { return _foreground.Get(); }
    void set_foreground(Plugins::PersianSupport::PersianText* layer);

    // Copies every setting onto both layers. A missing layer is skipped.
    void UpdateTexts();

private:
    void Apply(Plugins::PersianSupport::PersianText& layer, Color32 color) const;

    engine::Ref<Plugins::PersianSupport::PersianText> _background;
    engine::Ref<Plugins::PersianSupport::PersianText> _foreground;
};

}  // namespace Plugins::PersianSupport
