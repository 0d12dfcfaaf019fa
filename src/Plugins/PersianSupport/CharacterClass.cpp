/*
 * Asks ICU for the category of each code unit once and packs the answers into flag bytes, which
 * later tests only mask.
 */
#include "Plugins/PersianSupport/CharacterClass.hpp"

#include <unicode/uchar.h>

#include <array>

namespace Plugins::PersianSupport::CharacterClass {

namespace {

using FlagTable = std::array<std::uint8_t, 0x10000>;

FlagTable Build() {
    FlagTable table{};
    // The counter is wider than 16 bits, as a char16_t would wrap to 0 and never end the loop.
    for (UChar32 c = 0; c < 0x10000; ++c) {
        const std::uint32_t mask = U_GET_GC_MASK(c);
        std::uint8_t flags = 0;
        if (mask & U_GC_P_MASK) flags |= Punctuation;
        if (mask & U_GC_N_MASK) flags |= Number;
        // Flags add up: '5' is in both the N and Nd masks and gets 2 | 4 = 6.
        if (mask & U_GC_ND_MASK) flags |= Digit;
        if (mask & U_GC_S_MASK) flags |= Symbol;
        if (mask & U_GC_LL_MASK) flags |= Lower;
        if (mask & U_GC_LU_MASK) flags |= Upper;
        table[static_cast<std::size_t>(c)] = flags;
    }
    return table;
}

}  // namespace

const std::array<std::uint8_t, 0x10000>& Table() {
    static const FlagTable table = Build();
    return table;
}

}  // namespace Plugins::PersianSupport::CharacterClass
