#pragma once
// A text label.
//
// The text is UTF-8 and is kept as given: rich-text tags (<b>, <color=#fff>, <size=40> ...)
// pass through untouched for the renderer; isRightToLeftText tells the renderer to draw
// each line from right to left (callers shape the text themselves).
//
// Headless measure (deterministic, font independent), used for preferred sizes, wrapping,
// auto-sizing and overflow:
//   - every code point advances 0.5 * fontSize, except zero-width ones (U+200B..U+200F,
//     U+202A..U+202E, U+2060..U+2064, U+FEFF, '\r', combining marks U+0300..U+036F and the
//     Arabic marks U+064B..U+065F, U+0670, U+06D6..U+06ED), which advance 0;
//   - with richText on, a tag `<...>` (a '<', an optional '/', a letter or '#', then
//     anything but '<', '>' and a line break up to '>') advances 0, except <br>, which breaks
//     the line, and <sprite...>, which advances one fontSize;
//   - a line is 1.2 * fontSize + lineSpacing high; '\n' breaks lines;
//   - wrapping (enableWordWrapping) is greedy at spaces within the rect's width less the
//     left and right margins; a word longer than the width breaks between code points;
//     spaces at the end of a line take no width;
//   - preferredWidth = the widest line without wrapping + left and right margins;
//     preferredHeight = lines (wrapped within the current width) * line height + top and
//     bottom margins; an empty text has no lines;
//   - with enableAutoSizing, the size used is the largest of max, max - 1, ... down to
//     fontSizeMin at which the text fits the rect (min when nothing fits); preferred sizes
//     are measured at fontSizeMax.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles style) { return (styles & style) == style; }

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2, Justified = 3, Flush = 4 };
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2, Baseline = 3 };
enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5 };

// What the measure needs of a text's settings.
struct TextMeasureSettings {
    float fontSize = 36;
    float lineSpacing = 0;
    bool richText = true;
};

// The measured shape of a text.
struct TextMetrics {
    std::vector<float> lineWidths;
    float width = 0;    // widest line
    float height = 0;   // lines * line height
    int lineCount() const { return static_cast<int>(lineWidths.size()); }
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Text;
    using ComponentKindOf = Text;
    std::uint32_t componentKinds() const override { return Graphic::componentKinds() | kComponentKind; }

    static constexpr float kAdvancePerEm = 0.5f;
    static constexpr float kLineHeightPerEm = 1.2f;

    const std::string& text() const { return _text; }
    void set_text(std::string value);
    // Shows a widget's content (an input field's typed text) as this text draws content: a
    // text that shapes what it shows for reading (right-to-left scripts) does so here too,
    // so typed text is drawn as every other text of its kind.
    virtual void SetShownText(const std::string& value);
    bool richText() const { return _richText; }
    void set_richText(bool value);
    bool isRightToLeftText() const { return _rightToLeft; }
    void set_isRightToLeftText(bool value) {
        if (value == _rightToLeft) return;
        _rightToLeft = value;
        MarkChanged();
    }
    // The font asset by name; empty for the default font.
    const std::string& font() const { return _font; }
    void set_font(std::string name) {
        _font = std::move(name);
        MarkChanged();
    }
    float fontSize() const { return _fontSize; }
    void set_fontSize(float size);
    FontStyles fontStyle() const { return _fontStyle; }
    void set_fontStyle(FontStyles style) {
        _fontStyle = style;
        MarkChanged();
    }
    bool enableAutoSizing() const { return _autoSize; }
    void set_enableAutoSizing(bool value);
    float fontSizeMin() const { return _fontSizeMin; }
    void set_fontSizeMin(float size);
    float fontSizeMax() const { return _fontSizeMax; }
    void set_fontSizeMax(float size);
    HorizontalAlignment horizontalAlignment() const { return _hAlign; }
    void set_horizontalAlignment(HorizontalAlignment value) {
        _hAlign = value;
        MarkChanged();
    }
    VerticalAlignment verticalAlignment() const { return _vAlign; }
    void set_verticalAlignment(VerticalAlignment value) {
        _vAlign = value;
        MarkChanged();
    }
    bool enableWordWrapping() const { return _wrap; }
    void set_enableWordWrapping(bool value);
    TextOverflowModes overflowMode() const { return _overflow; }
    void set_overflowMode(TextOverflowModes mode) {
        _overflow = mode;
        MarkChanged();
    }
    // Left, top, right, bottom (x, y, z, w).
    Vector4 margin() const { return _margin; }
    void set_margin(Vector4 value);
    // Extra space between lines, in canvas units.
    float lineSpacing() const { return _lineSpacing; }
    void set_lineSpacing(float value);

    // --- the headless measure (see the top of this file)
    static TextMetrics Measure(std::string_view text, const TextMeasureSettings& settings, float wrapWidth);
    // The text with rich-text tags removed (<br> becomes a line break).
    static std::string StripTags(std::string_view text);
    // The size the text is laid out at: fontSize, or the auto-size result.
    float effectiveFontSize() const;
    // Width and height the text wants for itself (margins included), wrapped within
    // widthLimit when wrapping is on (no limit when widthLimit <= 0).
    Vector2 GetPreferredValues(std::string_view text, float widthLimit) const;
    Vector2 GetPreferredValues() const;
    // Lines as laid out in the current rect.
    int lineCount() const;
    // The text needs more room than the rect gives.
    bool isTextOverflowing() const;

    // ILayoutElement
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SizeChanged();
    TextMeasureSettings SettingsAt(float size) const;
    float ContentWidth() const;  // rect width less the side margins

    std::string _text;
    std::string _font;
    bool _richText = true;
    bool _rightToLeft = false;
    float _fontSize = 36;
    float _fontSizeMin = 18;
    float _fontSizeMax = 72;
    bool _autoSize = false;
    FontStyles _fontStyle = FontStyles::Normal;
    HorizontalAlignment _hAlign = HorizontalAlignment::Left;
    VerticalAlignment _vAlign = VerticalAlignment::Middle;  // labels sit centred in their boxes
    bool _wrap = true;
    TextOverflowModes _overflow = TextOverflowModes::Overflow;
    Vector4 _margin{};
    float _lineSpacing = 0;
};

// Code points of UTF-8 text (an invalid byte counts as one code point U+FFFD).
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);
// Number of code points.
std::size_t CodePointCount(std::string_view text);
// A code point that takes no width (joiners, direction marks, combining and Arabic marks, '\r').
bool IsZeroWidth(char32_t c);

}  // namespace engine::ui
