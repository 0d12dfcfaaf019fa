#pragma once
// Readable UTF-16 in test messages: printable ASCII as is, everything else as \uXXXX.
// Compare Escaped(actual) with Escaped(expected): the escaping is one to one.

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace pluginstest {

inline std::string Escaped(std::u16string_view s) {
    std::string out;
    for (const char16_t c : s) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

}  // namespace pluginstest
