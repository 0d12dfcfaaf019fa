#pragma once
// The isolated presentation form of each letter of GeneralArabicLetters, same names and
// order. The final, initial and medial forms follow at +1, +2 and +3 where the letter has
// them. Alef maksura is drawn as farsi yeh.

namespace Plugins::PersianSupport {

enum class IsolatedPersianLetters : char16_t {
    Hamza = 0xFE80,
    Alef = 0xFE8D,
    AlefHamzaAbove = 0xFE83,
    WawHamzaAbove = 0xFE85,
    AlefHamzaBelow = 0xFE87,
    AlefMaksura = 0xFBFC,
    YehHamzaAbove = 0xFE89,
    Beh = 0xFE8F,
    Teh = 0xFE95,
    Theh = 0xFE99,
    Jeem = 0xFE9D,
    Hah = 0xFEA1,
    Khah = 0xFEA5,
    Dal = 0xFEA9,
    Thal = 0xFEAB,
    Reh = 0xFEAD,
    Zain = 0xFEAF,
    Seen = 0xFEB1,
    Sheen = 0xFEB5,
    Sad = 0xFEB9,
    Dad = 0xFEBD,
    Tah = 0xFEC1,
    Zah = 0xFEC5,
    Ain = 0xFEC9,
    Ghain = 0xFECD,
    Feh = 0xFED1,
    Qaf = 0xFED5,
    Kaf = 0xFED9,
    Lam = 0xFEDD,
    Meem = 0xFEE1,
    Noon = 0xFEE5,
    Heh = 0xFEE9,
    Waw = 0xFEED,
    FarsiYeh = 0xFBFC,
    AlefMaddaAbove = 0xFE81,
    TehMarbuta = 0xFE93,
    Peh = 0xFB56,
    Tcheh = 0xFB7A,
    Jeh = 0xFB8A,
    Gaf = 0xFB92,
    Keheh = 0xFB8E,
};

}  // namespace Plugins::PersianSupport
