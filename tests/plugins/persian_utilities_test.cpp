// String helpers of the shaper.

#include "Plugins/PersianSupport/IntExtensions.hpp"
#include "Plugins/PersianSupport/PersianUtilities.hpp"
#include "plugins/Utf16Print.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Plugins::PersianSupport;
using pluginstest::Escaped;

TEST(PersianUtilitiesReverse, ReversesCharactersKeepingSurrogatePairs) {
    EXPECT_EQ(Escaped(PersianUtilities::Reverse(u"abc")), Escaped(u"cba"));
    EXPECT_EQ(Escaped(PersianUtilities::Reverse(u"")), Escaped(u""));
    EXPECT_EQ(Escaped(PersianUtilities::Reverse(u"a\U0001F600b\U0001F44D")), Escaped(u"\U0001F44Db\U0001F600a"));
    // A lone surrogate is one character like any other.
    EXPECT_EQ(Escaped(PersianUtilities::Reverse(u"a\xD83D" u"b")), Escaped(u"b\xD83D" u"a"));
    // Low before high is not a pair, so each half moves by itself and together they come out as
    // the valid pair U+1F600. Reversing that result again would keep it, so Reverse does not undo
    // itself on such text.
    EXPECT_EQ(Escaped(PersianUtilities::Reverse(u"\xDE00\xD83D")), Escaped(u"\xD83D\xDE00"));
}

TEST(PersianUtilitiesReverse, BySeparatorReversesThePieces) {
    // The pieces are a, bc, an empty one and d. The empty one keeps its place in the reversed
    // order, hence the two line breaks after d.
    EXPECT_EQ(Escaped(PersianUtilities::ReverseBySeparator(u"a\nbc\n\nd", u"\n")), Escaped(u"d\n\nbc\na"));
    EXPECT_EQ(Escaped(PersianUtilities::ReverseBySeparator(u"abc", u"\n")), Escaped(u"abc"));
    EXPECT_EQ(Escaped(PersianUtilities::ReverseBySeparator(u"a--b", u"--")), Escaped(u"b--a"));
}

TEST(PersianUtilitiesSwap, SwapsBothWays) {
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"(a)(b", u"(", u")")), Escaped(u")a()b"));
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"<<x>>", u"<<", u">>")), Escaped(u">>x<<"));
    // The first pattern wins where both could start: its occurrences are taken first.
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"abb", u"b", u"ab")), Escaped(u"aabab"));
    // Text that happens to look like a temporary marker is left alone.
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"$-$TempStringToReplace$-$ (", u"(", u")")),
              Escaped(u"$-$TempStringToReplace$-$ )"));
    // Each e becomes a and each a becomes e in one go; two plain replacements in a row would turn
    // the swapped letters back.
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"Replace a", u"e", u"a")), Escaped(u"Rapleca e"));
    // An empty pattern turns the whole swap off, so the b stays as well.
    EXPECT_EQ(Escaped(PersianUtilities::ReplaceWithEachOtherInString(u"abc", u"", u"b")), Escaped(u"abc"));
}

TEST(PersianUtilitiesBrackets, SwapsEveryPair) {
    EXPECT_EQ(Escaped(PersianUtilities::FixBrackets(u"<a>[b]\u00ABc\u00BB{d}(e) )(")),
              Escaped(u">a<]b[\u00BBc\u00AB}d{)e( ()"));
}

TEST(PersianUtilitiesNumbers, AsciiDigitsOnly) {
    // The digits 0 to 9 map in order to U+0660 to U+0669, while the extended digit U+06F1 passes
    // through unchanged.
    EXPECT_EQ(Escaped(PersianUtilities::FixNumbers(u"0123456789 x\u06F1")),
              Escaped(u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669 x\u06F1"));
}

TEST(PersianUtilitiesZwnj, ShapesPiecesByThemselvesLastFirst) {
    std::vector<std::u16string> seen;
    const auto fixer = [&](std::u16string_view piece) {
        seen.emplace_back(piece);
        return u"[" + std::u16string(piece) + u"]";
    };
    // CR LF, a lone CR and a lone LF each count as one break and come out as LF. The last line is
    // a lone U+200C, which splits into two empty pieces; both still go to the fixer and give [][].
    const std::u16string out = PersianUtilities::FixZWNJ(u"a\u200Cb\u200Cc\r\nd\re\n\u200C", fixer);
    EXPECT_EQ(Escaped(out), Escaped(u"[c][b][a]\n[d]\n[e]\n[][]"));
    // Pieces are shaped last first, line by line.
    const std::vector<std::u16string> expected = {u"c", u"b", u"a", u"d", u"e", u"", u""};
    EXPECT_EQ(seen, expected);
}

TEST(IntExtensionsToChar, RepeatsOrGivesEmpty) {
    EXPECT_EQ(Escaped(IntExtensions::ToChar(3, u'+')), Escaped(u"+++"));
    EXPECT_EQ(Escaped(IntExtensions::ToChar(0, u'+')), Escaped(u""));
    // A negative count gives the empty text as zero does, and must not turn into a huge unsigned
    // length.
    EXPECT_EQ(Escaped(IntExtensions::ToChar(-2, u'+')), Escaped(u""));
}

}  // namespace
