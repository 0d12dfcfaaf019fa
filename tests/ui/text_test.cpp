/*
 * Checks text measuring, automatic sizing and UTF-8 handling against a simple metric: a visible
 * code point is half the font size wide and a line is 1.2 times the font size high. The static
 * measure is tested first with a table of strings and wrap widths. The component tests then add
 * margins, the rectangle's size and the sizing range on top of the same metric.
 */
#include "UiSupport.hpp"

#include "engine/ui/Text.hpp"

using namespace uitest;

namespace {

struct MeasureCase {
    const char* name;
    std::string text;
    float wrapWidth;  // 0: no wrapping
    // One entry per expected line, so its length is also the expected line count.
    std::vector<float> lineWidths;
};

}  // namespace

// Font size 20: every visible code point advances 10; lines are 24 high.
TEST(TextMeasure, LinesAndWidthsFollowTheDocumentedFormula) {
    const MeasureCase cases[] = {
        {"plain", "hello", 0, {50}},
        {"empty text has no lines", "", 0, {}},
        {"line breaks, a trailing one gives an empty line", "ab\ncde\n", 0, {20, 30, 0}},
        {"tags take no room, <br> breaks", "<b>bold</b> <color=#ff0000>x</color><br>yz", 0, {60, 20}},
        {"a lone '<' is text", "a < b", 0, {50}},
        {"zero-width marks and joiners", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xE2\x80\x8C\xD9\x8E\xE2\x80\x8B", 0, {40}},
        {"a sprite is one em", "<sprite=3>ok", 0, {40}},
        {"greedy wrap at spaces", "aaaa bbbb cccc", 100, {90, 40}},
        {"trailing spaces take no width", "aaaa      bbbb", 100, {40, 40}},
        {"a long word breaks between code points", "abcdefghijkl", 50, {50, 50, 20}},
        {"a long word after a short one starts a new line", "ab abcdefgh", 50, {20, 50, 30}},
        {"wrapping inside each paragraph", "aaaa bbbb\ncc dd", 50, {40, 40, 50}},
    };
    // Font size, extra line spacing and whether tags are read as rich text.
    const TextMeasureSettings settings{20, 0, true};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = Text::Measure(c.text, settings, c.wrapWidth);
        // Stops the test on a wrong count, because the loop below indexes the measured lines by
        // the expected ones.
        ASSERT_EQ(m.lineCount(), static_cast<int>(c.lineWidths.size()));
        for (std::size_t i = 0; i < c.lineWidths.size(); ++i) EXPECT_FLOAT_EQ(m.lineWidths[i], c.lineWidths[i]) << "line " << i;
        EXPECT_FLOAT_EQ(m.height, 24.0f * static_cast<float>(c.lineWidths.size()));
    }
    // With rich text off, tags are text.
    EXPECT_FLOAT_EQ(Text::Measure("<b>x</b>", {20, 0, false}, 0).width, 80);
    EXPECT_FLOAT_EQ(Text::Measure("a\nb", {20, 6, true}, 0).height, 2 * 30) << "line spacing adds to each line";
}

class TextTest : public UiTest {};

TEST_F(TextTest, PreferredSizesIncludeMarginsAndWrapWithinTheRectWidth) {
    auto& rect = MakeRect(canvasObject(), "Label", {0, 0}, {0, 0}, {120, 30});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.set_fontSize(20);
    text.set_margin({5, 2, 15, 4});  // left, top, right, bottom
    text.set_text("<i>aaaa</i> bbbb cccc");
    // Tags aside there are 14 characters, so 140, plus 5 left and 15 right.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 140 + 20) << "unwrapped width plus side margins";
    // The content is 100 wide: two lines.
    EXPECT_FLOAT_EQ(text.preferredHeight(), 48 + 6);
    EXPECT_EQ(text.lineCount(), 2);
    // The margins leave 30 - 6 = 24 of height.
    EXPECT_TRUE(text.isTextOverflowing()) << "48 high content in a 24 high content box";
    // Line count and height must follow the setting at once, with no frame step.
    text.set_enableWordWrapping(false);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 24 + 6);
    EXPECT_EQ(text.text(), "<i>aaaa</i> bbbb cccc") << "tags stay in the text";
    // A line break tag turns into a newline; the other tags vanish.
    EXPECT_EQ(Text::StripTags("<b>x</b><br>y"), "x\ny");
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    auto& rect = MakeRect(canvasObject(), "Label", {0, 0}, {0, 0}, {100, 30});
    auto& text = rect.gameObject().AddComponent<Text>();
    text.set_enableAutoSizing(true);
    text.set_fontSizeMin(8);
    text.set_fontSizeMax(40);
    text.set_text("abcde");
    // 5 code points fit 100 wide at 40 (advance 20), but a line of 40 is 48 high > 30: 25 is
    // the largest whole size at or below 40 with 1.2 * size <= 30.
    EXPECT_FLOAT_EQ(text.effectiveFontSize(), 25);
    text.set_text("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz");
    // At size 8 a height of 30 holds three lines of 9.6, so 300 of width in all, but the 78
    // letters at 4 each need 312. The minimum is used even though the text overflows.
    EXPECT_FLOAT_EQ(text.effectiveFontSize(), 8) << "nothing fits: the minimum";
    text.set_enableAutoSizing(false);
    text.set_fontSize(12);
    // With automatic sizing off, the set size counts again and the range from 8 to 40 plays no
    // part.
    EXPECT_FLOAT_EQ(text.effectiveFontSize(), 12);
}

TEST_F(TextTest, RightToLeftFlagAndUtf8RoundTrip) {
    auto& text = MakeRect(canvasObject(), "Label", {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
    const std::string persian = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // four letters
    text.set_text(persian);
    text.set_isRightToLeftText(true);
    EXPECT_TRUE(text.isRightToLeftText());
    // The direction flag must not reorder or rewrite the stored string.
    EXPECT_EQ(text.text(), persian) << "the text is kept byte for byte";
    // Eight bytes, two for each letter, so this tells code points from bytes.
    EXPECT_EQ(CodePointCount(persian), 4u);
    // The added character takes four bytes, so the round trip covers the longest UTF-8 form beside
    // the two-byte letters.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(persian + "\xF0\x9F\x98\x80")), persian + "\xF0\x9F\x98\x80");
    // 0xC3 opens a two-byte sequence whose second byte is absent. Decoding must end there and
    // still yield one character.
    EXPECT_EQ(DecodeUtf8("\xC3").size(), 1u) << "a truncated sequence is one replacement character";
}
