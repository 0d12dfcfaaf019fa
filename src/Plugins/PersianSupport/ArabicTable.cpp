/*
 * Builds a 256-entry array from the letter rows, so that a conversion is a subtraction and a
 * lookup instead of a search. Rows pairs the two letter enums by name, the constructor spreads the
 * pairs over the array, and Convert reads the result.
 */
#include "Plugins/PersianSupport/ArabicTable.hpp"

#include "Plugins/PersianSupport/GeneralArabicLetters.hpp"
#include "Plugins/PersianSupport/IsolatedPersianLetters.hpp"

namespace Plugins::PersianSupport {

namespace {

constexpr char16_t kBlockStart = 0x0600;

template <class E>
constexpr std::int32_t Code(E e) {
    return static_cast<std::int32_t>(e);
}

// One name selects the enumerator in both enums, so a letter missing from either one fails to
// compile.
#define MAFIA_ARABIC_ROW(name) ArabicMapping{Code(GeneralArabicLetters::name), Code(IsolatedPersianLetters::name)}

std::vector<ArabicMapping> Rows() {
    return {
        MAFIA_ARABIC_ROW(Hamza),          MAFIA_ARABIC_ROW(Alef),       MAFIA_ARABIC_ROW(AlefHamzaAbove),
        MAFIA_ARABIC_ROW(WawHamzaAbove),  MAFIA_ARABIC_ROW(AlefHamzaBelow), MAFIA_ARABIC_ROW(AlefMaksura),
        MAFIA_ARABIC_ROW(YehHamzaAbove),  MAFIA_ARABIC_ROW(Beh),        MAFIA_ARABIC_ROW(Teh),
        MAFIA_ARABIC_ROW(Theh),           MAFIA_ARABIC_ROW(Jeem),       MAFIA_ARABIC_ROW(Hah),
        MAFIA_ARABIC_ROW(Khah),           MAFIA_ARABIC_ROW(Dal),        MAFIA_ARABIC_ROW(Thal),
        MAFIA_ARABIC_ROW(Reh),            MAFIA_ARABIC_ROW(Zain),       MAFIA_ARABIC_ROW(Seen),
        MAFIA_ARABIC_ROW(Sheen),          MAFIA_ARABIC_ROW(Sad),        MAFIA_ARABIC_ROW(Dad),
        MAFIA_ARABIC_ROW(Tah),            MAFIA_ARABIC_ROW(Zah),        MAFIA_ARABIC_ROW(Ain),
        MAFIA_ARABIC_ROW(Ghain),          MAFIA_ARABIC_ROW(Feh),        MAFIA_ARABIC_ROW(Qaf),
        MAFIA_ARABIC_ROW(Kaf),            MAFIA_ARABIC_ROW(Lam),        MAFIA_ARABIC_ROW(Meem),
        MAFIA_ARABIC_ROW(Noon),           MAFIA_ARABIC_ROW(Heh),        MAFIA_ARABIC_ROW(Waw),
        MAFIA_ARABIC_ROW(FarsiYeh),       MAFIA_ARABIC_ROW(AlefMaddaAbove), MAFIA_ARABIC_ROW(TehMarbuta),
        MAFIA_ARABIC_ROW(Peh),            MAFIA_ARABIC_ROW(Tcheh),      MAFIA_ARABIC_ROW(Jeh),
        MAFIA_ARABIC_ROW(Gaf),            MAFIA_ARABIC_ROW(Keheh),
    };
}

#undef MAFIA_ARABIC_ROW

}  // namespace

const ArabicTable& ArabicTable::ArabicMapper() {
    static const ArabicTable instance;
    return instance;
}

// The array index is not checked here, so each From in Rows must lie in the 256 code points from
// kBlockStart.
ArabicTable::ArabicTable() : _mappings(Rows()) {
    // Filled backwards so that the first row of a code point is the one that stays.
    for (auto it = _mappings.rbegin(); it != _mappings.rend(); ++it)
        _arabicBlock[static_cast<std::size_t>(it->From - kBlockStart)] = static_cast<char16_t>(it->To);
}

char16_t ArabicTable::Convert(char16_t c) const {
    // The last index is 0xFF, for U+06FF; U+0700 would be index 0x100 and is returned unchanged,
    // as is anything below U+0600.
    if (c < kBlockStart || c >= kBlockStart + _arabicBlock.size()) return c;
    const char16_t to = _arabicBlock[c - kBlockStart];
    // Zero marks a code point without a row, so no row can map to U+0000.
    return to != 0 ? to : c;
}

}  // namespace Plugins::PersianSupport
