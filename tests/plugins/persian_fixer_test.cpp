// The shaping entry points and the per-line shaper: visual order, options, diacritics.

#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianFixerTool.hpp"
#include "plugins/Utf16Print.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Plugins::PersianSupport;
using pluginstest::Escaped;

// The shaper options are process-wide: every test starts from the initial ones and leaves them so.
class ShaperOptions : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PersianFixerTool::ShowTashkeel = true;
        PersianFixerTool::CombineTashkeel = true;
        PersianFixerTool::UseHinduNumbers = false;
    }
};

struct VisualCase {
    const char* name;
    std::u16string input;
    std::u16string expected;  // left-to-right drawing order
};

const VisualCase kVisualCases[] = {
    {"Word", u"\u0633\u0644\u0627\u0645", u"\u0645\uFEFC\uFEB3"},
    {"LamAlefFinal", u"\u0628\u0644\u0627", u"\uFEFC\uFE91"},
    // Tags come back reversed for drawing; the display path turns them round again.
    {"BoldTag", u"<b>\u0633\u0644\u0627\u0645</b>", u"<b/>\u0645\uFEFC\uFEB3<b>"},
    {"SameTagTwice", u"<b>\u0628</b> <b>\u0628</b>", u"<b/>\u0628<b> <b/>\u0628<b>"},
    {"Parentheses", u"(\u0633\u0644\u0627\u0645)", u")\u0645\uFEFC\uFEB3("},
    {"RunSpacesChangeSides", u"\u0628\u0628  12 \u0628\u0628", u"\uFE90\uFE91 \u0661\u0662  \uFE90\uFE91"},
    {"ColonIsShapedWithTheLine", u"\u0628\u0628: 10", u"\u0661\u0660 :\uFE90\uFE91"},
    {"LatinRunKeepsOrder", u"\u0628\u0628 Hello World", u"Hello World \uFE90\uFE91"},
    {"LinesShapedOneByOne", u"\u0628\u0628\n\u0628\u0628", u"\uFE90\uFE91\n\uFE90\uFE91"},
    {"CarriageReturnsRemoved", u"\u0628\u0628\r\n\u0628\u0628", u"\uFE90\uFE91\n\uFE90\uFE91"},
    {"PlaceholderLookalikeTextSurvives", u"\u0628 ^^ \u0628", u"\u0628 ^^ \u0628"},
    {"Empty", u"", u""},
};

class PersianFixerFix : public ShaperOptions, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(PersianFixerFix, GivesVisualOrder) {
    const VisualCase& c = GetParam();
    EXPECT_EQ(Escaped(PersianFixer::Fix(c.input)), Escaped(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PersianFixerFix, ::testing::ValuesIn(kVisualCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShaperOptions, FixOnUtf8) {
    // beh beh: final then initial in drawing order.
    EXPECT_EQ(PersianFixer::Fix(std::string("\xD8\xA8\xD8\xA8")), "\xEF\xBA\x90\xEF\xBA\x91");
}

TEST_F(ShaperOptions, OldFixStoresItsOptionsForLaterCalls) {
    PersianFixer::OldFix(u"\u0628", true, false);
    EXPECT_TRUE(PersianFixerTool::ShowTashkeel);
    EXPECT_FALSE(PersianFixerTool::UseHinduNumbers);
    PersianFixer::OldFix(u"\u0628", false, false, true);
    EXPECT_FALSE(PersianFixerTool::ShowTashkeel);
    EXPECT_FALSE(PersianFixerTool::CombineTashkeel);
    EXPECT_TRUE(PersianFixerTool::UseHinduNumbers);
    // The one-argument form is the display form: no diacritics, Arabic-Indic digits.
    EXPECT_EQ(Escaped(PersianFixer::OldFix(u"12 \u0628\u064E")), Escaped(u"\u0628 \u0661\u0662"));
    EXPECT_FALSE(PersianFixerTool::ShowTashkeel);
    EXPECT_TRUE(PersianFixerTool::UseHinduNumbers);
}

TEST_F(ShaperOptions, DigitsFollowUseHinduNumbers) {
    EXPECT_EQ(Escaped(PersianFixer::OldFix(u"\u0628 12", false, false)), Escaped(u"12 \u0628"));
    EXPECT_EQ(Escaped(PersianFixer::OldFix(u"\u0628 12", false, true)), Escaped(u"\u0661\u0662 \u0628"));
}

struct TashkeelCase {
    const char* name;
    std::u16string input;
    bool combine;
    std::u16string expected;
};

// beh \u0628, fatha \u064E, kasra \u0650, shadda \u0651; the letters are shaped as if the
// marks were not there, then the marks are put back after their letters.
const TashkeelCase kTashkeelCases[] = {
    {"MarkAfterLetter", u"\u0628\u064E\u0628", true, u"\uFE90\u064E\uFE91"},
    {"FathaShaddaCombined", u"\u0628\u064E\u0651\u0628", true, u"\uFE90\uFC60\uFE91"},
    {"ShaddaKasraCombined", u"\u0628\u0651\u0650\u0628", true, u"\uFE90\uFC62\uFE91"},
    {"NotCombined", u"\u0628\u064E\u0651\u0628", false, u"\uFE90\u0651\u064E\uFE91"},
    // A mark after a combined pair keeps its place: nothing is lost, nothing is added.
    {"MarkAfterCombinedPair", u"\u0628\u064E\u0651\u0628\u0650", true, u"\u0650\uFE90\uFC60\uFE91"},
    {"MarkAfterPairNotCombined", u"\u0628\u064E\u0651\u0628\u0650", false, u"\u0650\uFE90\u0651\u064E\uFE91"},
    // A line may start with a mark: it is kept, before the first letter.
    {"LeadingMark", u"\u064E\u0628", true, u"\u0628\u064E"},
};

class ShownTashkeel : public ShaperOptions, public ::testing::WithParamInterface<TashkeelCase> {};

TEST_P(ShownTashkeel, PutsMarksBack) {
    const TashkeelCase& c = GetParam();
    EXPECT_EQ(Escaped(PersianFixer::OldFix(c.input, true, c.combine, false)), Escaped(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownTashkeel, ::testing::ValuesIn(kTashkeelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShaperOptions, RemoveAndReturnTashkeelRoundTrip) {
    // Whatever the marks, taking them out and putting them back gives the line again.
    PersianFixerTool::CombineTashkeel = false;
    const std::u16string line = u"\u064B\u0628\u064C\u064D\u0628\u0652\u0653 \u0628\u0651";
    std::vector<TashkeelLocation> locations;
    const std::u16string letters = PersianFixerTool::RemoveTashkeel(line, locations);
    EXPECT_EQ(Escaped(letters), Escaped(u"\u0628\u0628 \u0628"));
    ASSERT_EQ(locations.size(), 6u);
    EXPECT_EQ(locations[0].Tashkeel, u'\u064B');
    EXPECT_EQ(locations[0].Position, 0);
    EXPECT_EQ(locations[5].Tashkeel, u'\u0651');
    EXPECT_EQ(locations[5].Position, 9);
    EXPECT_EQ(Escaped(PersianFixerTool::ReturnTashkeel(letters, locations)), Escaped(line));
}

TEST_F(ShaperOptions, RtlFalseShapesOnlyNonLatinWords) {
    // Latin words are kept as they are, each followed by a space; the words before one are
    // shaped together (with their spaces) and put in front of it.
    EXPECT_EQ(Escaped(PersianFixer::OldFix(u"Hello \u0628\u0628 world", false)),
              Escaped(u"Hello  \uFE90\uFE91world "));
    EXPECT_EQ(Escaped(PersianFixer::OldFix(u"\u0628\u0628", true)), Escaped(u"\uFE90\uFE91"));
}

TEST(PersianFixerAscii, IsAllAscii) {
    EXPECT_TRUE(PersianFixer::IsAllAscii(u"Hello 1,234 <b>"));
    EXPECT_TRUE(PersianFixer::IsAllAscii(u""));
    EXPECT_FALSE(PersianFixer::IsAllAscii(u"caf\u00E9"));
    EXPECT_TRUE(PersianFixer::IsAllAscii(std::string("Hello")));
    EXPECT_FALSE(PersianFixer::IsAllAscii(std::string("\xD8\xA8")));
}

struct LetterCase {
    const char* name;
    std::u16string letters;  // already through the letter table
    int index;
    bool middle;
    bool finishing;
    bool leading;
};

// beh \uFE8F joins both ways, alef \uFE8D joins only the letter before it, hamza \uFE80 none.
const LetterCase kLetterCases[] = {
    {"BetweenTwoJoiners", u"\uFE8F\uFE8F\uFE8F", 1, true, true, false},
    {"First", u"\uFE8F\uFE8F", 0, false, false, true},
    {"Last", u"\uFE8F\uFE8F", 1, false, true, false},
    {"AfterNonJoiner", u"\uFE8D\uFE8F\uFE8F", 1, false, false, true},
    {"AfterSpace", u" \uFE8F\uFE8F", 1, false, false, true},
    {"AfterAngle", u">\uFE8F\uFE8F", 1, false, false, true},
    {"AfterPunctuation", u"!\uFE8F\uFE8F", 1, false, false, true},
    {"AfterSymbol", u"+\uFE8F\uFE8F", 1, true, false, false},
    {"BeforeSpace", u"\uFE8F\uFE8F ", 1, false, true, false},
    {"BeforeHamza", u"\uFE8F\uFE8F\uFE80", 1, false, true, false},
    {"BeforeDigit", u"\uFE8F\uFE8F1", 1, false, true, false},
    {"BeforeLatinLetter", u"\uFE8F\uFE8Fa", 1, true, true, false},
    {"NeverLeadingBeforeLatinLetter", u" \uFE8Fa", 1, false, false, false},
    {"BeforeCarriageReturn", u"\uFE8F\uFE8F\r", 1, false, true, false},
    {"NonJoinerBetweenJoiners", u"\uFE8F\uFE8D\uFE8F", 1, false, true, false},
    {"HamzaNeverFinal", u"\uFE8F\uFE80", 1, false, false, false},
};

class LetterTests : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterTests, ClassifyByNeighbours) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(PersianFixerTool::IsMiddleLetter(c.letters, c.index), c.middle);
    EXPECT_EQ(PersianFixerTool::IsFinishingLetter(c.letters, c.index), c.finishing);
    EXPECT_EQ(PersianFixerTool::IsLeadingLetter(c.letters, c.index), c.leading);
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterTests, ::testing::ValuesIn(kLetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterTestsIgnored, OnlyPresentationFormLettersAreShaped) {
    for (const char16_t c : {u'\uFE8F', u'\uFEDD', u'\uFB56', u'\uFB7A', u'\uFB8A', u'\uFB8E', u'\uFB92', u'\uFBFC'})
        EXPECT_FALSE(PersianFixerTool::IsIgnoredCharacter(c)) << std::hex << static_cast<int>(c);
    for (const char16_t c : {u'a', u'Z', u'5', u'\u0661', u'!', u'+', u' ', u'\u0628', u'\uFB57', u'\u06C0'})
        EXPECT_TRUE(PersianFixerTool::IsIgnoredCharacter(c)) << std::hex << static_cast<int>(c);
}

}  // namespace
