#pragma once
// The edge between the UTF-8 texts of the rest of the code and the UTF-16 code units the
// shaper works on. Malformed UTF-8 and unpaired surrogates become U+FFFD; nothing throws.

#include <string>
#include <string_view>

namespace Plugins::PersianSupport {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace Plugins::PersianSupport
