/*
 * Estimates the size of text without reading a font: visible code points share one advance, scaled
 * by the font size, and words wrap greedily. DecodeUtf8 yields code points, Glyphs turns them into
 * marks, spaces and breaks, and Measure packs these into lines. The component measures again for
 * each preferred size, line count, overflow check and auto-size step, as no result is cached. Its
 * setters call SizeChanged, which requests a new layout.
 */
#include "engine/ui/Text.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <cctype>

namespace engine::ui {

// --- UTF-8 -------------------------------------------------------------------------------

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    // A malformed sequence costs one byte and gives one U+FFFD, and decoding resumes at the next
    // byte, so valid text after it is not swallowed: E2 82 41 yields U+FFFD, U+FFFD, 'A'.
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        // Rejecting a sequence cut off by the end of the text keeps the loop below inside the
        // buffer.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b >> 6) != 0x2) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
            // 0xE9.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx) without decoding; the result matches
// DecodeUtf8 for well-formed text.
std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// --- the measure ---------------------------------------------------------------------------

bool IsZeroWidth(char32_t c) {
    // Carriage return is listed so that a CR LF pair counts as one line break. Characters matched
    // here take no width and offer no place to wrap.
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           c == 0xFEFF || c == U'\r' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED);
}

namespace {

// One measured unit: a glyph of some advance, a break opportunity (space) or a line break.
struct Glyph {
    enum Kind { Mark, Space, Break } kind;
    float advance;
};

// Length of a rich-text tag starting at i, or 0 when there is none.
std::size_t TagLength(const std::vector<char32_t>& cps, std::size_t i) {
    // The length includes both brackets, so a bold tag b gives 3. A '<' followed by a space or
    // digit is plain text, and so is one that meets another '<', a line feed or the end before its
    // '>'.
    if (cps[i] != U'<') return 0;
    std::size_t j = i + 1;
    if (j < cps.size() && cps[j] == U'/') ++j;
    if (j >= cps.size()) return 0;
    const char32_t first = cps[j];
    // The 0x80 test comes first because std::isalpha is undefined for values outside unsigned char
    // and EOF.
    const bool letter = (first < 0x80 && std::isalpha(static_cast<int>(first))) || first == U'#';
    if (!letter) return 0;
    for (; j < cps.size(); ++j) {
        if (cps[j] == U'>') return j - i + 1;
        if (cps[j] == U'<' || cps[j] == U'\n') return 0;
    }
    return 0;
}

// Stops at '=' or a space, so a tag size=20 gives "size". The slash of a closing tag stays in the
// name, so closing a sprite does not add a second one.
std::string TagName(const std::vector<char32_t>& cps, std::size_t at, std::size_t length) {
    std::string name;
    for (std::size_t k = at + 1; k < at + length - 1; ++k) {
        const char32_t c = cps[k];
        if (c == U'=' || c == U' ' || c >= 0x80) break;
        name += static_cast<char>(std::tolower(static_cast<int>(c)));
    }
    return name;
}

std::vector<Glyph> Glyphs(std::string_view text, const TextMeasureSettings& s) {
    const auto cps = DecodeUtf8(text);
    std::vector<Glyph> out;
    out.reserve(cps.size());
    const float advance = s.fontSize * Text::kAdvancePerEm;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (s.richText) {
            if (const auto tag = TagLength(cps, i)) {
                const auto name = TagName(cps, i, tag);
                if (name == "br") out.push_back({Glyph::Break, 0});
                // A sprite is one em wide and joins the word it touches.
                if (name == "sprite") out.push_back({Glyph::Mark, s.fontSize});
                i += tag - 1;
                continue;
            }
        }
        if (c == U'\n' || c == 0x2028 || c == 0x2029) {
            out.push_back({Glyph::Break, 0});
        } else if (c == U' ' || c == U'\t') {
            out.push_back({Glyph::Space, advance});
        } else if (!IsZeroWidth(c)) {
            out.push_back({Glyph::Mark, advance});
        }
    }
    return out;
}

// Sums of advances carry rounding errors; without this slack, text that fits exactly could wrap or
// count as overflowing.
constexpr float kEpsilon = 1e-3f;

}  // namespace

// A wrapWidth of 0 or less turns wrapping off. With an advance of 10 and a wrapWidth of 35, "ab
// cde" gives lines of 20 and 30, since one line would need 20 + 10 + 30 = 60; the space at the
// wrap is dropped.
TextMetrics Text::Measure(std::string_view text, const TextMeasureSettings& settings, float wrapWidth) {
    TextMetrics m;
    if (text.empty()) return m;
    const auto glyphs = Glyphs(text, settings);
    const bool wrap = wrapWidth > 0;

    float line = 0;          // width of the line's content so far (trailing spaces excluded)
    float pendingSpace = 0;  // spaces after the content
    bool lineHasContent = false;
    auto endLine = [&] {
        m.lineWidths.push_back(line);
        line = 0;
        pendingSpace = 0;
        lineHasContent = false;
    };

    std::size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.kind == Glyph::Break) {
            endLine();
            ++i;
            continue;
        }
        if (g.kind == Glyph::Space) {
            // Added to the line only when a word follows on it, so trailing spaces take no width.
            pendingSpace += g.advance;
            ++i;
            continue;
        }
        // A word: the marks up to the next space or break.
        std::size_t end = i;
        float word = 0;
        while (end < glyphs.size() && glyphs[end].kind == Glyph::Mark) word += glyphs[end++].advance;
        if (!wrap || line + pendingSpace + word <= wrapWidth + kEpsilon) {
            line += pendingSpace + word;
            pendingSpace = 0;
            lineHasContent = true;
            i = end;
            continue;
        }
        if (lineHasContent) {
            endLine();
            // i has not moved and endLine cleared the pending spaces, so the next pass is sure to
            // place this word.
            if (word <= wrapWidth + kEpsilon) continue;  // the word starts the next line
        } else {
            line += pendingSpace;  // leading spaces stay on the line
            pendingSpace = 0;
        }
        // The word is wider than a line: break it between code points.
        for (; i < end; ++i) {
            const float a = glyphs[i].advance;
            // The first code point of a line is placed even if it is wider than wrapWidth, so the
            // loop cannot emit empty lines. Five advances of 10 at a wrapWidth of 35 give lines of
            // 30 and 20.
            if (lineHasContent && line + a > wrapWidth + kEpsilon) endLine();
            line += a;
            lineHasContent = true;
        }
    }
    // A trailing break leaves an empty last line, so "a" and a line feed count as two lines.
    // Spaces alone give one line of width 0; zero-width characters alone give none.
    if (lineHasContent || line > 0 || !m.lineWidths.empty() || pendingSpace > 0) endLine();

    const float lineHeight = settings.fontSize * kLineHeightPerEm + settings.lineSpacing;
    for (float w : m.lineWidths) m.width = std::max(m.width, w);
    // lineSpacing counts for every line, the last included.
    m.height = static_cast<float>(m.lineWidths.size()) * lineHeight;
    return m;
}

// Removes tags whatever a component's richText says and turns br into a line feed. Zero-width
// characters are kept, and malformed bytes come out as U+FFFD.
std::string Text::StripTags(std::string_view text) {
    const auto cps = DecodeUtf8(text);
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (const auto tag = TagLength(cps, i)) {
            if (TagName(cps, i, tag) == "br") out.push_back(U'\n');
            i += tag - 1;
            continue;
        }
        out.push_back(cps[i]);
    }
    return EncodeUtf8(out);
}

// --- the component -------------------------------------------------------------------------

void Text::SizeChanged() {
    MarkChanged();
    // No rebuild is requested from within a rebuild, and a disabled component waits for OnEnable,
    // which calls this again.
    if (isActiveAndEnabled() && !LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetShownText(const std::string& value) { set_text(value); }

void Text::set_text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    SetVerticesDirty();
    SizeChanged();
}

void Text::set_richText(bool value) {
    if (value == _richText) return;
    _richText = value;
    SizeChanged();
}

void Text::set_fontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = std::max(0.0f, size);
    SizeChanged();
}

void Text::set_enableAutoSizing(bool value) {
    if (value == _autoSize) return;
    _autoSize = value;
    SizeChanged();
}

void Text::set_fontSizeMin(float size) {
    _fontSizeMin = std::max(0.0f, size);
    SizeChanged();
}

void Text::set_fontSizeMax(float size) {
    _fontSizeMax = std::max(0.0f, size);
    SizeChanged();
}

void Text::set_enableWordWrapping(bool value) {
    if (value == _wrap) return;
    _wrap = value;
    SizeChanged();
}

void Text::set_margin(Vector4 value) {
    if (value == _margin) return;
    _margin = value;
    SizeChanged();
}

void Text::set_lineSpacing(float value) {
    if (value == _lineSpacing) return;
    _lineSpacing = value;
    SizeChanged();
}

void Text::OnEnable() { SizeChanged(); }
void Text::OnDisable() {
    // Not routed through SizeChanged, whose active check could drop the request while disabling.
    if (!LayoutRebuilder::isRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

TextMeasureSettings Text::SettingsAt(float size) const { return {size, _lineSpacing, _richText}; }

float Text::ContentWidth() const {
    const auto* rect = RectTransform::Of(gameObject());
    const float width = rect ? rect->rect().width : 0;
    return std::max(0.0f, width - _margin.x - _margin.z);
}

// Tries sizes from the maximum down in steps of 1 and takes the first that fits, at the cost of
// one Measure per step. With limits 17.5 and 20 it tests 20, 19 and 18, then returns 17.5 without
// measuring it.
float Text::effectiveFontSize() const {
    if (!_autoSize) return _fontSize;
    const auto* rect = RectTransform::Of(gameObject());
    if (!rect) return _fontSizeMax;
    const Rect r = rect->rect();
    const float width = std::max(0.0f, r.width - _margin.x - _margin.z);
    const float height = std::max(0.0f, r.height - _margin.y - _margin.w);
    const float lo = std::min(_fontSizeMin, _fontSizeMax);
    for (float size = _fontSizeMax; size > lo; size -= 1.0f) {
        const auto m = Measure(_text, SettingsAt(size), _wrap ? width : 0);
        if (m.width <= width + kEpsilon && m.height <= height + kEpsilon) return size;
    }
    return lo;
}

// The width is that of the longest unwrapped line, while the height comes from wrapping inside the
// margins: a limit of 100 with side margins of 5 each wraps at 90. Auto-sizing text is measured at
// its maximum size, so the answer does not depend on how far it is currently shrunk.
Vector2 Text::GetPreferredValues(std::string_view text, float widthLimit) const {
    const float size = _autoSize ? _fontSizeMax : _fontSize;
    const float sides = _margin.x + _margin.z;
    const float wrapWidth = _wrap && widthLimit > 0 ? std::max(0.0f, widthLimit - sides) : 0;
    const auto unwrapped = Measure(text, SettingsAt(size), 0);
    const auto wrapped = wrapWidth > 0 ? Measure(text, SettingsAt(size), wrapWidth) : unwrapped;
    return {unwrapped.width + sides, wrapped.height + _margin.y + _margin.w};
}

Vector2 Text::GetPreferredValues() const {
    const auto* rect = RectTransform::Of(gameObject());
    return GetPreferredValues(_text, rect ? rect->rect().width : 0);
}

// A limit of 0 skips wrapping, so the preferred width does not depend on the current rectangle;
// the height does when wrapping is on.
float Text::preferredWidth() const { return GetPreferredValues(_text, 0).x; }
float Text::preferredHeight() const { return GetPreferredValues().y; }

int Text::lineCount() const {
    return Measure(_text, SettingsAt(effectiveFontSize()), _wrap ? ContentWidth() : 0).lineCount();
}

bool Text::isTextOverflowing() const {
    const auto* rect = RectTransform::Of(gameObject());
    if (!rect) return false;
    const Rect r = rect->rect();
    const float width = std::max(0.0f, r.width - _margin.x - _margin.z);
    const float height = std::max(0.0f, r.height - _margin.y - _margin.w);
    // Measured at the fitted size, so with auto-sizing the text overflows only when even the
    // smallest size is too big.
    const auto m = Measure(_text, SettingsAt(effectiveFontSize()), _wrap ? width : 0);
    return m.height > height + kEpsilon || m.width > width + kEpsilon;
}

}  // namespace engine::ui
