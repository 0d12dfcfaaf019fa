/*
 * Gives each province a fixed number, a Latin-letter name and the Persian text shown for it. The
 * enum holds the numbers and EnumMembers the texts, one row per member in the same order. Since
 * the numbers start at 1, a value and the position of its row differ by one, unlike in the enums
 * that start at 0.
 */
#pragma once
// A group's province, 1 to 31. There is no 0: a group without a province carries none.
// Travels as its integer; the display names are the texts the pages show for a value.

#include "Scripts/Core/Extensions/EnumMember.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace Mafia::Domain::Enums {

// The members are in alphabetical order of their Latin names, and the numbers follow that order
// without a gap. A later addition should take 32 at the end rather than its alphabetical place,
// because renumbering would make numbers already stored or sent name another province.
enum class Province : std::int32_t {
    // As the first value is 1, a value-initialised Province{} holds 0 and equals no member. An
    // absent province is therefore better held as an empty optional than as a default value, and a
    // cast from an integer does not check the range 1 to 31.
    Alborz = 1,
    Ardabil = 2,
    AzerbaijanEast = 3,
    AzerbaijanWest = 4,
    Bushehr = 5,
    ChaharMahaalAndBakhtiari = 6,
    Fars = 7,
    Gilan = 8,
    Golestan = 9,
    Hamadan = 10,
    Hormozgan = 11,
    Ilam = 12,
    Isfahan = 13,
    Kerman = 14,
    Kermanshah = 15,
    KhorasanNorth = 16,
    KhorasanRazavi = 17,
    KhorasanSouth = 18,
    Khuzestan = 19,
    KohgiluyehAndBoyerAhmad = 20,
    Kurdistan = 21,
    Lorestan = 22,
    Markazi = 23,
    Mazandaran = 24,
    Qazvin = 25,
    Qom = 26,
    Semnan = 27,
    SistanAndBaluchestan = 28,
    Tehran = 29,
    Yazd = 30,
    Zanjan = 31,
};

// The members with their names and display names (read by DisplayNameAttributeExtentions).
constexpr std::array<Core::Extensions::EnumMember<Province>, 31> EnumMembers(Province) {
    using Core::Extensions::DisplayNameAttribute;
    // The row of a value is at index value - 1: Tehran = 29 is at index 28, and Zanjan = 31 is at
    // index 30, the last. Indexing with the value itself would give the next province, and for
    // Zanjan would run past the end. The rows are not in Persian alphabetical order, so a list
    // sorted for display has to be sorted separately.
    return {{
        {Province::Alborz, "Alborz", DisplayNameAttribute("البرز")},
        {Province::Ardabil, "Ardabil", DisplayNameAttribute("اردبیل")},
        {Province::AzerbaijanEast, "AzerbaijanEast", DisplayNameAttribute("آذربایجان شرقی")},
        {Province::AzerbaijanWest, "AzerbaijanWest", DisplayNameAttribute("آذربایجان غربی")},
        {Province::Bushehr, "Bushehr", DisplayNameAttribute("بوشهر")},
        {Province::ChaharMahaalAndBakhtiari, "ChaharMahaalAndBakhtiari", DisplayNameAttribute("چهارمحال و بختیاری")},
        {Province::Fars, "Fars", DisplayNameAttribute("فارس")},
        {Province::Gilan, "Gilan", DisplayNameAttribute("گیلان")},
        {Province::Golestan, "Golestan", DisplayNameAttribute("گلستان")},
        {Province::Hamadan, "Hamadan", DisplayNameAttribute("همدان")},
        {Province::Hormozgan, "Hormozgan", DisplayNameAttribute("هرمزگان")},
        {Province::Ilam, "Ilam", DisplayNameAttribute("ایلام")},
        {Province::Isfahan, "Isfahan", DisplayNameAttribute("اصفهان")},
        {Province::Kerman, "Kerman", DisplayNameAttribute("کرمان")},
        {Province::Kermanshah, "Kermanshah", DisplayNameAttribute("کرمانشاه")},
        {Province::KhorasanNorth, "KhorasanNorth", DisplayNameAttribute("خراسان شمالی")},
        {Province::KhorasanRazavi, "KhorasanRazavi", DisplayNameAttribute("خراسان رضوی")},
        {Province::KhorasanSouth, "KhorasanSouth", DisplayNameAttribute("خراسان جنوبی")},
        {Province::Khuzestan, "Khuzestan", DisplayNameAttribute("خوزستان")},
        {Province::KohgiluyehAndBoyerAhmad, "KohgiluyehAndBoyerAhmad", DisplayNameAttribute("کهگیلویه و بویراحمد")},
        {Province::Kurdistan, "Kurdistan", DisplayNameAttribute("کردستان")},
        {Province::Lorestan, "Lorestan", DisplayNameAttribute("لرستان")},
        {Province::Markazi, "Markazi", DisplayNameAttribute("مرکزی")},
        {Province::Mazandaran, "Mazandaran", DisplayNameAttribute("مازندران")},
        {Province::Qazvin, "Qazvin", DisplayNameAttribute("قزوین")},
        {Province::Qom, "Qom", DisplayNameAttribute("قم")},
        {Province::Semnan, "Semnan", DisplayNameAttribute("سمنان")},
        {Province::SistanAndBaluchestan, "SistanAndBaluchestan", DisplayNameAttribute("سیستان و بلوچستان")},
        {Province::Tehran, "Tehran", DisplayNameAttribute("تهران")},
        {Province::Yazd, "Yazd", DisplayNameAttribute("یزد")},
        {Province::Zanjan, "Zanjan", DisplayNameAttribute("زنجان")},
    }};
}

}  // namespace Mafia::Domain::Enums
