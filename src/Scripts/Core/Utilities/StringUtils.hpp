#pragma once
// Text helpers for user texts before display.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Core::Utilities {

class StringUtils {
public:
    StringUtils() = delete;

    // `value` without the characters outside the basic multilingual plane (emoji and the
    // like), which the chat views cannot draw: every code point above U+FFFF is dropped, and
    // so is a lone surrogate written as three bytes (ED A0..BF xx). All other bytes are copied
    // unchanged, malformed ones included. nullopt for an absent or empty text; a text made only
    // of such characters gives an empty text.
    static std::optional<std::string> StripSurrogatePairs(const std::optional<std::string>& value);

    // `format` with its first "{0}" replaced by `value` (unchanged when it has none).
    static std::string Format(std::string format, std::string_view value);
    // `format` with the first "{i}" of each index replaced by values[i].
    static std::string Format(std::string format, std::initializer_list<std::string_view> values);
};

}  // namespace Mafia::Core::Utilities
