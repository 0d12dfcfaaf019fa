#pragma once
// What the Persian text component does to a text, without the component: the decision
// whether to shape, and the full shaping for a right-to-left component.
//
// Fix gives logical order with every letter already in its presentation form: a component
// that draws each line's characters from right to left (and wraps from the right) shows it
// correctly. Every shaped text ends with U+200B and a space.

#include <string>
#include <string_view>

namespace Plugins::PersianSupport::PersianTextShaping {

std::u16string Fix(std::u16string_view t);
std::string Fix(std::string_view utf8);

// False for an empty text; else whether every UTF-16 code unit is a decimal digit (Nd:
// ASCII, Arabic-Indic, Persian and the other decimal digits).
bool AreAllCharactersNumbers(std::u16string_view s);
bool AreAllCharactersNumbers(std::string_view utf8);

// False for an empty text; else whether it holds a character in U+0600..U+06FF, U+FB8A,
// U+200C (zero-width non-joiner) or U+200F (right-to-left mark).
bool ContainsPersianCharacter(std::u16string_view s);
bool ContainsPersianCharacter(std::string_view utf8);

// Whether a text is shaped and drawn right to left: digits only, or anything Persian.
bool ShouldConvert(std::u16string_view s);
bool ShouldConvert(std::string_view utf8);

}  // namespace Plugins::PersianSupport::PersianTextShaping
