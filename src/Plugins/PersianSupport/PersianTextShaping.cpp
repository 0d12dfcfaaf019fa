/*
 * Chains the shaping steps and holds the content tests that decide whether a text needs them. The
 * work is done on UTF-16; the UTF-8 overloads convert, call their UTF-16 twin and, for Fix,
 * convert back.
 */
#include "Plugins/PersianSupport/PersianTextShaping.hpp"

#include "Plugins/PersianSupport/CharacterClass.hpp"
#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianUtilities.hpp"
#include "Plugins/PersianSupport/TextPatterns.hpp"
#include "Plugins/PersianSupport/Utf16.hpp"

#include <algorithm>

namespace Plugins::PersianSupport::PersianTextShaping {

std::u16string Fix(std::u16string_view t) {
    std::u16string s = PersianUtilities::FixZWNJ(t, [](std::u16string_view piece) { return PersianFixer::Fix(piece); });
    // Brackets are swapped because drawing from the right mirrors their sides. The two reversals
    // that follow cancel out for the lines only: "ab\ncd" becomes "cd\nab", then "ba\ndc".
    s = PersianUtilities::FixBrackets(s);
    // Each line's characters reversed, the lines kept in their order.
    s = PersianUtilities::Reverse(PersianUtilities::ReverseBySeparator(s, u"\n"));
    // Appended after the reversal, which would otherwise move it to the front.
    s += u"\u200B ";
    return s;
}

std::string Fix(std::string_view utf8) { return ToUtf8(Fix(std::u16string_view(ToUtf16(utf8)))); }

bool AreAllCharactersNumbers(std::u16string_view s) {
    // all_of is true for an empty range, hence the separate test.
    return !s.empty() && std::all_of(s.begin(), s.end(), CharacterClass::IsDigit);
}

bool AreAllCharactersNumbers(std::string_view utf8) { return AreAllCharactersNumbers(std::u16string_view(ToUtf16(utf8))); }

bool ContainsPersianCharacter(std::u16string_view s) {
    return !s.empty() && TextPatterns::Find(TextPatterns::Pattern::PersianCharacter, s);
}

bool ContainsPersianCharacter(std::string_view utf8) {
    return ContainsPersianCharacter(std::u16string_view(ToUtf16(utf8)));
}

bool ShouldConvert(std::u16string_view s) { return AreAllCharactersNumbers(s) || ContainsPersianCharacter(s); }

bool ShouldConvert(std::string_view utf8) { return ShouldConvert(std::u16string_view(ToUtf16(utf8))); }

}  // namespace Plugins::PersianSupport::PersianTextShaping
