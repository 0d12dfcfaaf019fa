// The UTF-16 forms of the shapers, unpaired surrogates included, with every option the text
// components pass.
//
// Input: the first byte holds the options (show tashkeel, combine tashkeel, Hindu digits,
// right to left); the rest is the text as little-endian UTF-16 code units.

#include "FuzzSupport.hpp"

#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianTextShaping.hpp"

#include <string>

namespace Persian = Plugins::PersianSupport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The longest texts the server sends are a few kilobytes.
    if (size == 0 || size > 8193) return 0;
    const std::uint8_t options = data[0];
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const bool showTashkeel = (options & 1) != 0;
    const bool combineTashkeel = (options & 2) != 0;
    const bool hinduNumbers = (options & 4) != 0;
    const bool rtl = (options & 8) != 0;
    (void)Persian::PersianFixer::IsAllAscii(text);
    if (Persian::PersianTextShaping::ShouldConvert(text)) (void)Persian::PersianTextShaping::Fix(text);
    (void)Persian::PersianFixer::Fix(text);
    (void)Persian::PersianFixer::OldFix(text, showTashkeel, combineTashkeel, hinduNumbers);
    (void)Persian::PersianFixer::OldFix(text, rtl);
    return 0;
}
