#pragma once
// The per-line shaper. FixLine turns one line of logical-order text into presentation forms
// and puts it in visual (left-to-right drawing) order:
//   - each known letter becomes its isolated, final, initial or medial form by its
//     neighbours (letters outside the table, and letters with no joining neighbour, keep
//     the code point they were typed with);
//   - lam followed by an alef becomes one lam-alef ligature;
//   - diacritics are taken out first, and put back only with ShowTashkeel;
//   - with UseHinduNumbers, ASCII digits become Arabic-Indic digits;
//   - the line is reversed, except that runs of Latin letters, numbers, symbols and
//     punctuation (with single spaces between two letters or numbers) keep their order.
//
// All work is on UTF-16 code units. The options are process-wide and every OldFix call of
// PersianFixer rewrites ShowTashkeel and UseHinduNumbers: main thread only, not reentrant.

#include "Plugins/PersianSupport/TashkeelLocation.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Plugins::PersianSupport {

class PersianFixerTool {
public:
    PersianFixerTool() = delete;

    static inline bool ShowTashkeel = true;
    static inline bool CombineTashkeel = true;
    static inline bool UseHinduNumbers = false;

    static std::u16string FixLine(std::u16string_view str);

    // Removes the diacritics (U+064B..U+0653, U+FC60..U+FC62) and records each one. With
    // CombineTashkeel a shadda next to a fatha, damma or kasra is recorded as one shadda
    // ligature. Positions count the text as ReturnTashkeel rebuilds it: the letters and one
    // slot per record, so a combined pair takes one position.
    static std::u16string RemoveTashkeel(std::u16string_view str, std::vector<TashkeelLocation>& tashkeelLocation);
    // Puts recorded diacritics back among the letters at their positions.
    static std::u16string ReturnTashkeel(std::u16string_view letters,
                                         const std::vector<TashkeelLocation>& tashkeelLocation);

    // The letter tests, on a line already passed through the letter table.
    static bool IsIgnoredCharacter(char16_t ch);
    static bool IsMiddleLetter(std::u16string_view letters, int index);
    static bool IsFinishingLetter(std::u16string_view letters, int index);
    static bool IsLeadingLetter(std::u16string_view letters, int index);
};

}  // namespace Plugins::PersianSupport
