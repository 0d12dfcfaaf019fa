// The letter table, checked against the standard's presentation forms as ICU's own Arabic
// shaping gives them.

#include "Plugins/PersianSupport/ArabicTable.hpp"
#include "Plugins/PersianSupport/GeneralArabicLetters.hpp"
#include "Plugins/PersianSupport/IsolatedPersianLetters.hpp"
#include "Plugins/PersianSupport/PersianTextShaping.hpp"
#include "plugins/Utf16Print.hpp"

#include <gtest/gtest.h>
#include <unicode/ushape.h>

#include <set>
#include <string>

namespace {

using namespace Plugins::PersianSupport;
using pluginstest::Escaped;

// Both sides are compared with unjoined letters in their isolated form: the shaper keeps the
// typed code point of a letter that joins nothing, ICU does so for hamza.
std::u16string Isolated(std::u16string s) {
    // Characters without a row come back unchanged: U+0628 becomes U+FE8F, while a U+FE8F already
    // there stays, so both sides end up with the same code point.
    for (char16_t& c : s) c = ArabicTable::ArabicMapper().Convert(c);
    return s;
}

std::u16string IcuShape(const std::u16string& logical) {
    char16_t out[64];
    UErrorCode status = U_ZERO_ERROR;
    // The lam-alef resize option writes a pair as one unit, so n can be smaller than the input
    // length and has to set the length of the result.
    const int32_t n = u_shapeArabic(logical.data(), static_cast<int32_t>(logical.size()), out, 64,
                                    U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LAMALEF_RESIZE,
                                    &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return Isolated(std::u16string(out, static_cast<std::size_t>(n)));
}

// The display shaping of a word, in logical order.
std::u16string OurShape(const std::u16string& logical) {
    std::u16string s = PersianTextShaping::Fix(logical);
    // Relies on Fix having added that two-character tail; on a shorter result the unsigned
    // subtraction would wrap to a huge size.
    s.resize(s.size() - 2);  // the zero-width space and the space
    return Isolated(s);
}

TEST(ArabicTableRows, FortyOneLettersInOrder) {
    const auto& rows = ArabicTable::ArabicMapper().mappings();
    // Asserted, not just expected, because front(), back() and rows[5] below need the rows to
    // exist.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows.front().From, 0x0621);
    EXPECT_EQ(rows.front().To, 0xFE80);
    EXPECT_EQ(rows[5].From, 0x0649);  // alef maksura, drawn as farsi yeh
    EXPECT_EQ(rows[5].To, 0xFBFC);
    EXPECT_EQ(rows.back().From, 0x06A9);
    EXPECT_EQ(rows.back().To, 0xFB8E);
    // The set drops repeated keys, so 41 entries at the end prove that no letter has two rows; the
    // Convert check alone would miss two identical ones.
    std::set<std::int32_t> from;
    for (const auto& row : rows) {
        from.insert(row.From);
        EXPECT_EQ(ArabicTable::ArabicMapper().Convert(static_cast<char16_t>(row.From)), row.To);
    }
    EXPECT_EQ(from.size(), 41u);
}

TEST(ArabicTableRows, OtherCharactersUnchanged) {
    // U+0600 and U+06FF are the ends of the Arabic block and U+0700 lies just past it. U+FE8F is
    // itself a table result, so converting twice does no harm.
    for (const char16_t c : {u'a', u' ', u'\u064A', u'\u0600', u'\u06FF', u'\u06C0', u'\uFE8F', u'\u0700'})
        EXPECT_EQ(ArabicTable::ArabicMapper().Convert(c), c);
}

TEST(ArabicTableRows, IsSingleInstance) { EXPECT_EQ(&ArabicTable::ArabicMapper(), &ArabicTable::ArabicMapper()); }

// Beh joins on both sides, so placing it before, after or around a letter asks for the final,
// initial or medial form; the letter alone gives the isolated one.
TEST(ArabicTableForms, EveryLetterInEveryPositionMatchesTheStandard) {
    const char16_t beh = 0x0628;
    for (const auto& row : ArabicTable::ArabicMapper().mappings()) {
        if (row.From == static_cast<std::int32_t>(GeneralArabicLetters::AlefMaksura)) continue;  // drawn as farsi yeh
        const char16_t letter = static_cast<char16_t>(row.From);
        for (const std::u16string& word : {std::u16string{letter}, std::u16string{beh, letter},
                                           std::u16string{letter, beh}, std::u16string{beh, letter, beh}}) {
            EXPECT_EQ(Escaped(OurShape(word)), Escaped(IcuShape(word))) << "word " << Escaped(word);
        }
    }
}

TEST(ArabicTableForms, AlefMaksuraTakesFarsiYehForms) {
    const char16_t maksura = static_cast<char16_t>(GeneralArabicLetters::AlefMaksura);
    const char16_t farsiYeh = static_cast<char16_t>(GeneralArabicLetters::FarsiYeh);
    for (const std::u16string& word : {u"\u0628" + std::u16string{maksura}, std::u16string{maksura} + u"\u0628",
                                       u"\u0628" + std::u16string{maksura} + u"\u0628"}) {
        std::u16string asFarsiYeh = word;
        // ICU has separate forms for U+0649, so the expected word gets farsi yeh before ICU shapes
        // it.
        for (char16_t& c : asFarsiYeh)
            if (c == maksura) c = farsiYeh;
        EXPECT_EQ(Escaped(OurShape(word)), Escaped(IcuShape(asFarsiYeh)));
    }
    EXPECT_EQ(static_cast<char16_t>(IsolatedPersianLetters::AlefMaksura), u'\uFBFC');
}

TEST(ArabicTableForms, LamAlefLigaturesMatchTheStandard) {
    // Alone the pair gives the isolated ligature, after beh the final one. Alef does not join
    // forward, so a beh after it stays isolated.
    for (const char16_t alef : {u'\u0622', u'\u0623', u'\u0625', u'\u0627'}) {
        for (const std::u16string& word : {u"\u0644" + std::u16string{alef}, u"\u0628\u0644" + std::u16string{alef},
                                           u"\u0644" + std::u16string{alef} + u"\u0628"}) {
            EXPECT_EQ(Escaped(OurShape(word)), Escaped(IcuShape(word))) << "word " << Escaped(word);
        }
    }
}

}  // namespace
