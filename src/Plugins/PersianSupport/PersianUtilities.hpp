#pragma once
// String helpers of the shaper, on UTF-16 code units. A text here is never null: an empty
// text gives an empty result.

#include <functional>
#include <string>
#include <string_view>

namespace Plugins::PersianSupport {

class PersianUtilities {
public:
    PersianUtilities() = delete;

    static constexpr char16_t ZeroWidthNonJointSpace = 0x200C;

    // The characters in reverse order. A surrogate pair is one character here and keeps its
    // two units in order, so the result is still well-formed UTF-16.
    static std::u16string Reverse(std::u16string_view text);
    // The pieces between separators in reverse order, joined with the separator again.
    static std::u16string ReverseBySeparator(std::u16string_view text, std::u16string_view separator);
    // Every occurrence of p1 becomes p2 and every occurrence of p2 becomes p1. Occurrences
    // of p1 are found first (left to right, not overlapping), then those of p2 between them.
    static std::u16string ReplaceWithEachOtherInString(std::u16string_view input, std::u16string_view p1,
                                                       std::u16string_view p2);
    // Swaps the brackets of each pair: < >, [ ], « », { }, ( ).
    static std::u16string FixBrackets(std::u16string_view input);
    // ASCII digits to Arabic-Indic digits (U+0660..U+0669).
    static std::u16string FixNumbers(std::u16string_view input);

    using Fixer = std::function<std::u16string(std::u16string_view)>;
    // Line endings become "\n"; each line is cut at every zero-width non-joiner, each piece is
    // shaped by itself and the shaped pieces are joined last first, without the non-joiner.
    static std::u16string FixZWNJ(std::u16string_view input, const Fixer& fixer);
};

}  // namespace Plugins::PersianSupport
