/*
 * Turns single values into compact JSON text at the end of the caller's string. Values, keys and
 * opening brackets first go through Separate, which decides on a comma from the last character
 * already written, so no stack of open levels is kept. Pairing each Begin with its End, and
 * writing a Key before each member's value, is left to the caller.
 */
#include "Scripts/Services/Serialization/JsonWriter.hpp"

#include <charconv>
#include <cmath>

namespace Mafia::Services::Serialization {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    // Plain char may be signed, and then 0xC2 would compare as a negative number.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    const std::size_t left = s.size() - i;
    const auto cont = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
    // 0xC0 and 0xC1 could only start overlong forms, so the range begins at 0xC2. The length test
    // comes first so that cont never reads past the end.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !cont(i + 1) || !cont(i + 2)) return 0;
        const unsigned char c1 = byte(i + 1);
        if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
        if (c == 0xED && c1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        const unsigned char c1 = byte(i + 1);
        if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

void AppendNumber(std::string& out, auto value) {
    // Negative zero as "-0.0": "-0" reads back as the integer 0 and would lose its sign.
    if (value == 0 && std::signbit(value)) {
        out.append("-0.0", 4);
        return;
    }
    // 40 bytes hold the longest result: 20 characters for a 64-bit integer, 24 for a double such
    // as -2.2250738585072014e-308. The error code is therefore not tested.
    char buf[40];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

}  // namespace

void JsonWriter::Null() {
    Separate();
    _out.append("null", 4);
}

void JsonWriter::Bool(bool value) {
    Separate();
    if (value)
        _out.append("true", 4);
    else
        _out.append("false", 5);
}

void JsonWriter::Int(std::int64_t value) {
    Separate();
    AppendNumber(_out, value);
}

void JsonWriter::UInt(std::uint64_t value) {
    Separate();
    AppendNumber(_out, value);
}

void JsonWriter::Double(double value) {
    Separate();
    if (!std::isfinite(value)) {
        _out.append("null", 4);
        return;
    }
    AppendNumber(_out, value);
}

// Kept apart from Double so that to_chars sees a float: 0.1f gives 0.1, but widened to double it
// would give 0.10000000149011612.
void JsonWriter::Float(float value) {
    Separate();
    if (!std::isfinite(value)) {
        _out.append("null", 4);
        return;
    }
    AppendNumber(_out, value);
}

void JsonWriter::String(std::string_view s) {
    Separate();
    static constexpr char hex[] = "0123456789abcdef";
    _out.push_back('"');
    std::size_t i = 0;
    std::size_t run = 0;  // start of the bytes that need no escape
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A valid sequence stays in the run and is copied unchanged; a bad byte falls through
            // to be replaced.
            if (const std::size_t n = Utf8SequenceLength(s, i)) {
                i += n;
                continue;
            }
        }
        _out.append(s.data() + run, i - run);
        switch (c) {
            case '"': _out.append("\\\"", 2); break;
            case '\\': _out.append("\\\\", 2); break;
            case '\b': _out.append("\\b", 2); break;
            case '\f': _out.append("\\f", 2); break;
            case '\n': _out.append("\\n", 2); break;
            case '\r': _out.append("\\r", 2); break;
            case '\t': _out.append("\\t", 2); break;
            default:
                if (c < 0x20) {
                    const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                    _out.append(esc, 6);
                } else {
                    _out.append("\xEF\xBF\xBD", 3);  // U+FFFD in place of a byte that is not UTF-8
                }
        }
        // Only one byte is passed over, so the bytes after a broken lead are checked afresh: E2 82
        // 41 gives U+FFFD twice, then A.
        ++i;
        run = i;
    }
    _out.append(s.data() + run, s.size() - run);
    _out.push_back('"');
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    _out.append(json);
}

void JsonWriter::BeginObject() {
    Separate();
    _out.push_back('{');
}

// String places any comma before the name, and the colon left at the end keeps Separate from
// putting one before the value.
void JsonWriter::Key(std::string_view name) {
    String(name);
    _out.push_back(':');
}

void JsonWriter::BeginArray() {
    Separate();
    _out.push_back('[');
}

}  // namespace Mafia::Services::Serialization
