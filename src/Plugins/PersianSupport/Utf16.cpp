#include "Plugins/PersianSupport/Utf16.hpp"

#include <unicode/ustring.h>

#include <climits>

namespace Plugins::PersianSupport {

namespace {
constexpr UChar32 kReplacement = 0xFFFD;
}

std::u16string ToUtf16(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(INT32_MAX)) return {};
    // A UTF-8 text never needs more UTF-16 code units than it has bytes.
    std::u16string out(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacement, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    if (utf16.empty() || utf16.size() > static_cast<std::size_t>(INT32_MAX / 3)) return {};
    // At most three bytes per code unit (a surrogate pair takes four bytes for two units).
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), kReplacement, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace Plugins::PersianSupport
