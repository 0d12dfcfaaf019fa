// The full display shaping of a text, and the decision whether a text is shaped at all.

#include "Plugins/PersianSupport/PersianTextShaping.hpp"
#include "Plugins/PersianSupport/PersianFixerTool.hpp"
#include "plugins/Utf16Print.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Plugins::PersianSupport;
using pluginstest::Escaped;

struct FixCase {
    // Ends up in the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores, as googletest demands of parameter names.
    const char* name;
    std::u16string input;
    // Persian letters stay in reading order while Latin words and numbers come reversed: 123 is
    // expected as U+0663 U+0662 U+0661, the digits 3, 2, 1. Each row ends in U+200B and a space,
    // the empty text included, so a new row needs that ending too.
    std::u16string expected;  // what the right-to-left component receives
};

// Letters used below: seen \u0633, lam \u0644, alef \u0627, meem \u0645 (salam), beh \u0628,
// dal \u062F, noon \u0646, farsi yeh \u06CC, sheen \u0634, waw \u0648, ain \u0639,
// Arabic yeh \u064A, hamza \u0621.
const FixCase kFixCases[] = {
    {"WordJoinsWithLamAlefLigature", u"\u0633\u0644\u0627\u0645", u"\uFEB3\uFEFC\u0645\u200B "},
    {"LamAlefAloneIsIsolatedLigature", u"\u0644\u0627", u"\uFEFB\u200B "},
    {"LamAlefAfterLetterIsFinalLigature", u"\u0628\u0644\u0627", u"\uFE91\uFEFC\u200B "},
    {"LamAlefMadda", u"\u0644\u0622", u"\uFEF5\u200B "},
    {"LamAlefHamzaAbove", u"\u0644\u0623", u"\uFEF7\u200B "},
    {"LamAlefHamzaBelow", u"\u0644\u0625", u"\uFEF9\u200B "},
    {"LamAlefHamzaAboveFinal", u"\u0628\u0644\u0623", u"\uFE91\uFEF8\u200B "},
    {"LoneLetterKeepsBaseCodePoint", u"\u0628", u"\u0628\u200B "},
    {"InitialMedialFinal", u"\u0628\u0628\u0628", u"\uFE91\uFE92\uFE90\u200B "},
    {"NonJoiningLetterStartsAnew", u"\u062F\u0628", u"\u062F\u0628\u200B "},
    {"FinalBeforeHamzaWhichStaysBase", u"\u0634\u06CC\u0621", u"\uFEB7\uFBFD\u0621\u200B "},
    {"AsciiDigitsBecomeArabicIndic", u"123", u"\u0663\u0662\u0661\u200B "},
    {"ArabicIndicDigitsStay", u"\u0661\u0662\u0663", u"\u0663\u0662\u0661\u200B "},
    {"ParenthesesAroundWord", u"(\u0633\u0644\u0627\u0645)", u")\uFEB3\uFEFC\u0645(\u200B "},
    {"GuillemetsAroundWord", u"\u00AB\u0633\u0644\u0627\u0645\u00BB", u"\u00BB\uFEB3\uFEFC\u0645\u00AB\u200B "},
    {"BoldTagStaysAroundWord", u"<b>\u0633\u0644\u0627\u0645</b>", u"<b>\uFEB3\uFEFC\u0645</b>\u200B "},
    {"TagDigitsStayAscii", u"<color=#FF0000>\u0633\u0644\u0627\u0645</color>",
     u"<color=#FF0000>\uFEB3\uFEFC\u0645</color>\u200B "},
    {"TagInsideSentence", u"\u0633\u0644\u0627\u0645 <b>\u0628\u0628</b> \u0628",
     u"\uFEB3\uFEFC\u0645 <b>\uFE91\uFE90</b> \u0628\u200B "},
    {"LatinWordsInsidePersian", u"\u0633\u0644\u0627\u0645 Hello World", u"\uFEB3\uFEFC\u0645 dlroW olleH\u200B "},
    {"NumberAfterWord", u"\u0633\u0644\u0627\u0645 123", u"\uFEB3\uFEFC\u0645 \u0663\u0662\u0661\u200B "},
    {"NumberWithSeparatorAfterWord", u"\u0633\u0644\u0627\u0645 1,234",
     u"\uFEB3\uFEFC\u0645 \u0664\u0663\u0662,\u0661\u200B "},
    {"BracketedNumberAfterWord", u"\u0633\u0644\u0627\u0645 (123)",
     u"\uFEB3\uFEFC\u0645 )\u0663\u0662\u0661(\u200B "},
    {"ZeroWidthNonJoinerSplitsAndIsDropped", u"\u0645\u06CC\u200C\u0634\u0648\u062F",
     u"\uFEE3\uFBFD\uFEB7\uFEEE\u062F\u200B "},
    {"DiacriticsDroppedAndDoNotBreakJoins",
     u"\u0628\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0653\uFC60\uFC61\uFC62\u0628",
     u"\uFE91\uFE90\u200B "},
    {"FathaInsideWord", u"\u0633\u064E\u0644\u0627\u0645", u"\uFEB3\uFEFC\u0645\u200B "},
    {"ArabicYehDrawnAsFarsiYeh", u"\u0639\u0644\u064A", u"\uFECB\uFEE0\uFBFD\u200B "},
    {"ArabicYehIsolatedFormDrawnAsFarsiYeh", u"\uFEF1", u"\uFBFC\u200B "},
    {"LinesKeepTheirOrder", u"\u0633\u0644\u0627\u0645\n\u062F\u0646\u06CC\u0627",
     u"\uFEB3\uFEFC\u0645\n\u062F\uFEE7\uFBFF\uFE8E\u200B "},
    {"CrLfIsOneLineBreak", u"\u0633\u0644\u0627\u0645\r\n\u062F\u0646\u06CC\u0627",
     u"\uFEB3\uFEFC\u0645\n\u062F\uFEE7\uFBFF\uFE8E\u200B "},
    {"LoneCrIsLineBreak", u"\u0628\u0628\r\u0628\u0628", u"\uFE91\uFE90\n\uFE91\uFE90\u200B "},
    {"SurrogatePairStaysInOrder", u"\u0633\u0644\u0627\u0645 \U0001F600", u"\uFEB3\uFEFC\u0645 \U0001F600\u200B "},
    {"EmptyText", u"", u"\u200B "},
};

class PersianTextFix : public ::testing::TestWithParam<FixCase> {};

// The whole string is compared, so a wrong joining form, a lost tag or a missing ending fails the
// row.
TEST_P(PersianTextFix, GivesTheComponentExactCodeUnits) {
    const FixCase& c = GetParam();
    EXPECT_EQ(Escaped(PersianTextShaping::Fix(c.input)), Escaped(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PersianTextFix, ::testing::ValuesIn(kFixCases),
                         [](const auto& info) { return std::string(info.param.name); });

// PersianFixerTool keeps its options in statics shared by whoever shapes a text. Both are set to
// the opposite of what the display path wants, so the test passes only if Fix writes them itself
// before shaping.
TEST(PersianTextFixOptions, DoesNotDependOnEarlierShaperOptions) {
    // Another caller left diacritics shown and digits Latin: the display path sets its own.
    PersianFixerTool::ShowTashkeel = true;
    PersianFixerTool::UseHinduNumbers = false;
    // Both options show in one text: the 1 between the tags comes out as U+0661, and the fatha
    // U+064E is gone, so seen joins the lam-alef ligature as U+FEB3 U+FEFC.
    EXPECT_EQ(Escaped(PersianTextShaping::Fix(u"<b>1</b>\u0633\u064E\u0644\u0627\u0645")),
              Escaped(u"<b>\u0661</b>\uFEB3\uFEFC\u0645\u200B "));
    // Fix leaves its own values in the statics and does not put the caller's back, so code that
    // shapes with other options has to set them again afterwards.
    EXPECT_FALSE(PersianFixerTool::ShowTashkeel);
    EXPECT_TRUE(PersianFixerTool::UseHinduNumbers);
}

// Covers the overload that takes and returns UTF-8. The expected bytes spell U+FEB3, U+FEFC,
// U+0645, a space and the emoji, then E2 80 8B for U+200B and a space. The lone lead byte D8 gives
// EF BF BD, which is U+FFFD, with the same ending.
TEST(PersianTextFixUtf8, ConvertsAtTheEdges) {
    // salam followed by an emoji; the emoji must come out as the same four bytes.
    EXPECT_EQ(PersianTextShaping::Fix(std::string("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xF0\x9F\x98\x80")),
              "\xEF\xBA\xB3\xEF\xBB\xBC\xD9\x85 \xF0\x9F\x98\x80\xE2\x80\x8B ");
    // Malformed bytes are replaced, never passed on.
    EXPECT_EQ(PersianTextShaping::Fix(std::string("\xD8")), "\xEF\xBF\xBD\xE2\x80\x8B ");
}

// The two flags are judged apart, so a row may set both, as the Arabic-Indic digits do, or
// neither. ShouldConvert has no column because its answer follows from them.
struct ConvertCase {
    const char* name;
    std::u16string input;
    bool allNumbers;
    bool persian;
};

// To count as all numbers a text must not be empty and must hold nothing but decimal digits, of
// whatever script: the comma in 1,234 or the space in 12 34 is enough to fail. One Persian
// character anywhere makes a text Persian, and U+200C and U+200F count as such.
const ConvertCase kConvertCases[] = {
    {"PersianWord", u"\u0633\u0644\u0627\u0645", false, true},
    {"AsciiDigits", u"123", true, false},
    {"ArabicIndicDigits", u"\u0661\u0662", true, true},
    {"ExtendedPersianDigits", u"\u06F1\u06F2", true, true},
    {"OtherDecimalDigits", u"\u0967\u0968", true, false},  // Devanagari
    {"LatinWord", u"Hello", false, false},
    {"NumberWithSeparator", u"1,234", false, false},
    {"DigitsWithSpace", u"12 34", false, false},
    {"Empty", u"", false, false},
    {"ZeroWidthNonJoinerAlone", u"\u200C", false, true},
    {"RightToLeftMarkAlone", u"\u200F", false, true},
    {"JehIsolatedForm", u"\uFB8A", false, true},
    {"OtherPresentationFormIsNotPersian", u"\uFEB3", false, false},
    {"LatinWithOnePersianLetter", u"Level \u0628", false, true},
};

class PersianTextConvert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(PersianTextConvert, DecidesByContent) {
    const ConvertCase& c = GetParam();
    EXPECT_EQ(PersianTextShaping::AreAllCharactersNumbers(c.input), c.allNumbers);
    EXPECT_EQ(PersianTextShaping::ContainsPersianCharacter(c.input), c.persian);
    // Either reason is enough: 123 converts for its digits, a lone U+200C for its character, and
    // Hello has neither.
    EXPECT_EQ(PersianTextShaping::ShouldConvert(c.input), c.allNumbers || c.persian);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersianTextConvert, ::testing::ValuesIn(kConvertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The UTF-8 overload must decide as the UTF-16 one does; D8 B3 is the letter seen.
TEST(PersianTextConvertUtf8, DecidesOnUtf8Texts) {
    EXPECT_TRUE(PersianTextShaping::ShouldConvert(std::string("\xD8\xB3")));
    EXPECT_TRUE(PersianTextShaping::ShouldConvert(std::string("42")));
    EXPECT_FALSE(PersianTextShaping::ShouldConvert(std::string("1,234")));
    EXPECT_FALSE(PersianTextShaping::ShouldConvert(std::string("Hello")));
    EXPECT_FALSE(PersianTextShaping::ShouldConvert(std::string()));
}

}  // namespace
