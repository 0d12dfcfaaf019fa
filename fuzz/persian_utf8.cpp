// Texts from the server and from players, shaped for drawing from UTF-8 as the text components
// shape them: the decision whether to shape, then both shapers.

#include "FuzzSupport.hpp"

#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianTextShaping.hpp"

namespace Persian = Plugins::PersianSupport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The longest texts the server sends are a few kilobytes.
    if (size > 8192) return 0;
    const auto text = Fuzz::AsText(data, size);
    (void)Persian::PersianFixer::IsAllAscii(text);
    (void)Persian::PersianTextShaping::AreAllCharactersNumbers(text);
    if (Persian::PersianTextShaping::ShouldConvert(text)) (void)Persian::PersianTextShaping::Fix(text);
    (void)Persian::PersianFixer::Fix(text);
    return 0;
}
