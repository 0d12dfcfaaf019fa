/*
 * Cleans user texts of characters that cannot be shown and fills numbered placeholders in format
 * texts. The functions share no state and work on single bytes, so they rely on the UTF-8 layout
 * without decoding code points.
 */
#include "Scripts/Core/Utilities/StringUtils.hpp"

#include <cstddef>

namespace Mafia::Core::Utilities {

namespace {

// In UTF-8, every byte after the lead byte has 10 as its top two bits: 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> StringUtils::StripSurrogatePairs(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    const std::string& text = *value;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool fourByteLead = byte >= 0xF0 && byte <= 0xF7;
        // The second byte decides: ED 9F BF is the valid U+D7FF and stays, while ED A0 80 is the
        // surrogate U+D800 and goes.
        const bool surrogate = byte == 0xED && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA0 &&
                               IsContinuation(static_cast<unsigned char>(text[i + 1]));
        if (fourByteLead || surrogate) {
            // Skip the lead byte and the continuation bytes that belong to it (also when the
            // sequence is cut short).
            const std::size_t length = fourByteLead ? 4 : 3;
            std::size_t end = i + 1;
            // Stopping at the first byte that is no continuation keeps the text after a truncated
            // sequence: F0 9F 41 loses two bytes and keeps the 'A'.
            while (end < text.size() && end < i + length && IsContinuation(static_cast<unsigned char>(text[end])))
                ++end;
            i = end;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string StringUtils::Format(std::string format, std::string_view value) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

std::string StringUtils::Format(std::string format, std::initializer_list<std::string_view> values) {
    std::size_t index = 0;
    for (const auto value : values) {
        std::string key(1, '{');
        key.append(std::to_string(index++)).push_back('}');
        const auto at = format.find(key);
        // The index has already advanced, so a missing placeholder uses up its value: "{1}" with
        // values a and b gives "b".
        if (at == std::string::npos) continue;
        std::string out = format.substr(0, at);
        out.append(value).append(format, at + key.size());
        format = std::move(out);
    }
    return format;
}

}  // namespace Mafia::Core::Utilities
