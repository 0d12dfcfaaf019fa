#pragma once
// Unicode general categories of single UTF-16 code units, as the shaper tests them (from
// ICU's character data, looked up once per code unit into a table). A surrogate code unit
// has its own category (Cs) and is none of the classes below.
//
//   punctuation: Pc Pd Ps Pe Pi Pf Po    number: Nd Nl No    digit: Nd
//   symbol:      Sm Sc Sk So             lower-case: Ll      upper-case: Lu

#include <array>
#include <cstdint>

namespace Plugins::PersianSupport::CharacterClass {

enum Flag : std::uint8_t {
    Punctuation = 1,
    Number = 2,
    Digit = 4,
    Symbol = 8,
    Lower = 16,
    Upper = 32,
};

// The flags of every code unit, built on first use.
const std::array<std::uint8_t, 0x10000>& Table();

// The flags of a code unit.
inline std::uint8_t Flags(char16_t c) {
    static const std::array<std::uint8_t, 0x10000>& table = Table();
    return table[c];
}

inline bool IsPunctuation(char16_t c) { return (Flags(c) & Punctuation) != 0; }
inline bool IsNumber(char16_t c) { return (Flags(c) & Number) != 0; }
inline bool IsDigit(char16_t c) { return (Flags(c) & Digit) != 0; }
inline bool IsSymbol(char16_t c) { return (Flags(c) & Symbol) != 0; }
inline bool IsLower(char16_t c) { return (Flags(c) & Lower) != 0; }
inline bool IsUpper(char16_t c) { return (Flags(c) & Upper) != 0; }
inline bool IsLetterOrNumber(char16_t c) { return (Flags(c) & (Lower | Upper | Number)) != 0; }
inline bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
inline bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace Plugins::PersianSupport::CharacterClass
