/*
 * Turns JSON text into a Boost.JSON document, moves scalar values from that document into C++
 * variables, and writes documents back as compact text. ParseJson drives a parser whose handler,
 * DocumentBuilder, pushes values on a stack and releases the finished tree. The Read functions
 * then check kind and range, and report through a JsonReadContext that all levels of one read
 * share. Paths in that context are collected while the calls return, innermost part first, so they
 * are turned round when printed. The Read functions for scalars assign their output only after
 * every check has passed.
 */
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace Mafia::Services::Serialization {

namespace json = boost::json;

// ---- failure path -----------------------------------------------------------------------

bool JsonReadContext::Fail(std::string message) {
    _message = std::move(message);
    // A new failure starts with an empty path; the callers add their segments afterwards through
    // AtKey and AtIndex. The noted nulls are left alone.
    _path.clear();
    return false;
}


namespace {
std::string KeySegment(std::string_view key) {
    std::string segment;
    segment.reserve(key.size() + 1);
    segment.push_back('.');
    segment.append(key);
    return segment;
}

std::string IndexSegment(std::size_t index) {
    // A 64-bit index has at most 20 digits, so to_chars cannot run out of room and its error code
    // needs no test.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string segment(1, '[');
    segment.append(digits, end);
    segment.push_back(']');
    return segment;
}
}  // namespace

// Called by the enclosing codec after a nested read has failed. It adds one segment and hands the
// false on, so each level must call it exactly once or the printed path loses or repeats a part.
bool JsonReadContext::AtKey(std::string_view key) {
    _path.push_back(KeySegment(key));
    return false;
}

bool JsonReadContext::AtIndex(std::size_t index) {
    _path.push_back(IndexSegment(index));
    return false;
}

// Starts a new entry holding just the innermost segment; the enclosing levels extend it later
// through NullsAtKey and NullsAtIndex.
void JsonReadContext::NullReadAsDefault(std::string_view key) { _nulls.push_back({KeySegment(key)}); }

void JsonReadContext::NullReadAsDefault(std::size_t index) { _nulls.push_back({IndexSegment(index)}); }

// `since` is the null count taken before the nested read. With 2 nulls noted before and 3 after,
// only entry 2 gets this key; the earlier ones belong to siblings or other branches and must not
// be changed.
void JsonReadContext::NullsAtKey(std::size_t since, std::string_view key) {
    for (std::size_t i = since; i < _nulls.size(); ++i) _nulls[i].push_back(KeySegment(key));
}

void JsonReadContext::NullsAtIndex(std::size_t since, std::size_t index) {
    for (std::size_t i = since; i < _nulls.size(); ++i) _nulls[i].push_back(IndexSegment(index));
}

std::vector<std::string> JsonReadContext::NullPaths() const {
    std::vector<std::string> paths;
    paths.reserve(_nulls.size());
    for (const auto& segments : _nulls) {
        std::string path = "$";
        // Segments are stored from the inside out: ".isDead", "[3]", ".players" gives
        // "$.players[3].isDead" when read backwards.
        for (auto it = segments.rbegin(); it != segments.rend(); ++it) path += *it;
        paths.push_back(std::move(path));
    }
    return paths;
}

// Meant for use after a failed read has returned to the top, when the path is complete. A failure
// at the root has no segments and prints as "$: " and the message.
std::string JsonReadContext::Describe() const {
    std::string out = "$";
    for (auto it = _path.rbegin(); it != _path.rend(); ++it) out += *it;
    out += ": ";
    out += _message;
    return out;
}

namespace detail {

namespace {

const char* KindName(const json::value& j) {
    switch (j.kind()) {
        case json::kind::null: return "null";
        case json::kind::bool_: return "a boolean";
        case json::kind::int64:
        case json::kind::uint64: return "an integer";
        case json::kind::double_: return "a number with a fraction";
        case json::kind::string: return "a string";
        case json::kind::array: return "an array";
        case json::kind::object: return "an object";
    }
    // Reached only if the kind is none of the enumerators above; the function still has to return
    // some text.
    return "a value";
}

// Returns the false of Fail, so a reader can end with `return WrongType(...)`.
bool WrongType(const json::value& j, const char* expected, JsonReadContext& c) {
    std::string message = "expected ";
    message += expected;
    message += ", found ";
    message += KindName(j);
    return c.Fail(std::move(message));
}

bool OutOfRange(JsonReadContext& c) { return c.Fail("the number is out of range of its member"); }

// A finite double with no fraction (3.0, 1e3): an integer written in another form.
bool WholeDouble(double d) { return std::isfinite(d) && std::trunc(d) == d; }

bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only A to Z, without the locale: 'Q' is 81, and 81 - 65 + 97 = 113 is 'q'. Bytes
        // of multi-byte UTF-8 characters stay as they are and must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// Accepts all three number kinds, since the same integer can arrive as int64, uint64 or double.
// The caller passes the limits of its own type, so its later narrowing cast cannot lose bits: for
// an 8-bit member 127 passes and 128 fails.
bool ReadSigned(const json::value& j, std::int64_t min, std::int64_t max, std::int64_t& out, JsonReadContext& c) {
    switch (j.kind()) {
        case json::kind::int64: {
            const std::int64_t v = j.get_int64();
            if (v < min || v > max) return OutOfRange(c);
            out = v;
            return true;
        }
        case json::kind::uint64: {
            const std::uint64_t v = j.get_uint64();
            // An unsigned value cannot lie below a `min` of zero or less, so only the upper limit
            // is tested. The cast relies on `max` not being negative; a negative one would turn
            // into a huge limit.
            if (v > static_cast<std::uint64_t>(max)) return OutOfRange(c);
            out = static_cast<std::int64_t>(v);
            return true;
        }
        case json::kind::double_: {
            const double d = j.get_double();
            if (!WholeDouble(d)) return c.Fail("expected an integer, found a number with a fraction");
            // [-2^63, 2^63) holds exactly the doubles that convert to int64
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return OutOfRange(c);
            // The conversion must come after the range test above, because converting a double
            // that does not fit in int64 is undefined behaviour. 1e3 becomes 1000 here and is then
            // held against the member's own limits.
            const auto v = static_cast<std::int64_t>(d);
            if (v < min || v > max) return OutOfRange(c);
            out = v;
            return true;
        }
        default: return WrongType(j, "an integer", c);
    }
}

bool ReadUnsigned(const json::value& j, std::uint64_t max, std::uint64_t& out, JsonReadContext& c) {
    switch (j.kind()) {
        case json::kind::int64: {
            const std::int64_t v = j.get_int64();
            // The sign is tested before the cast: -1 would otherwise become 18446744073709551615
            // and pass for a 64-bit member.
            if (v < 0 || static_cast<std::uint64_t>(v) > max) return OutOfRange(c);
            out = static_cast<std::uint64_t>(v);
            return true;
        }
        case json::kind::uint64: {
            const std::uint64_t v = j.get_uint64();
            if (v > max) return OutOfRange(c);
            out = v;
            return true;
        }
        case json::kind::double_: {
            const double d = j.get_double();
            if (!WholeDouble(d)) return c.Fail("expected an integer, found a number with a fraction");
            // The upper bound is 2^64, the first double too large for uint64. The largest uint64
            // has no exact double, so comparing with it would round up to 2^64. Negative zero is
            // not below 0.0 and reads as 0.
            if (d < 0.0 || d >= 18446744073709551616.0) return OutOfRange(c);
            const auto v = static_cast<std::uint64_t>(d);
            if (v > max) return OutOfRange(c);
            out = v;
            return true;
        }
        default: return WrongType(j, "an integer", c);
    }
}

bool ReadDouble(const json::value& j, double& out, JsonReadContext& c) {
    switch (j.kind()) {
        // Integers beyond 2^53 may be rounded to the nearest double: 9007199254740993 becomes
        // 9007199254740992. This is not treated as an error.
        case json::kind::int64: out = static_cast<double>(j.get_int64()); return true;
        case json::kind::uint64: out = static_cast<double>(j.get_uint64()); return true;
        case json::kind::double_:
            if (!std::isfinite(j.get_double())) return OutOfRange(c);
            out = j.get_double();
            return true;
        default: return WrongType(j, "a number", c);
    }
}

// Reads through a local double, so `out` keeps its value on any failure.
bool ReadFloat(const json::value& j, float& out, JsonReadContext& c) {
    double d = 0;
    if (!ReadDouble(j, d, c)) return false;
    constexpr double max = std::numeric_limits<float>::max();
    // Text that rounds to the largest float ("3.4028235e+38", which is a little above it) is kept.
    constexpr double roundsToMax = max + 0x1p103;
    // The extra 2^103 is half the distance from the largest float to 2^128, the next step. Below
    // that midpoint a value rounds down to the largest float and is clamped to it; from the
    // midpoint on it would round to infinity and is refused, as 3.5e38 is. Without the clamp the
    // cast below would get a value outside the range of float.
    if (std::fabs(d) > max) {
        if (std::fabs(d) >= roundsToMax) return OutOfRange(c);
        d = d > 0 ? max : -max;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadBool(const json::value& j, bool& out, JsonReadContext& c) {
    if (!j.is_bool()) return WrongType(j, "a boolean", c);
    out = j.get_bool();
    return true;
}

bool ReadString(const json::value& j, std::string& out, JsonReadContext& c) {
    if (!j.is_string()) return WrongType(j, "a string", c);
    const auto& s = j.get_string();
    // Copies by length, so a string that contains a NUL character is kept whole.
    out.assign(s.data(), s.size());
    return true;
}

// The kind is tested first because get_string needs a string value. A text that does not parse
// leaves `out` as it was and is quoted in the message.
bool ReadDateTime(const json::value& j, Core::Time::DateTime& out, JsonReadContext& c) {
    if (!j.is_string()) return WrongType(j, "an ISO 8601 date-time string", c);
    const auto& s = j.get_string();
    const auto parsed = Core::Time::DateTime::ParseIso(std::string_view(s.data(), s.size()));
    if (!parsed) return c.Fail("not an ISO 8601 date-time: \"" + std::string(s.data(), s.size()) + "\"");
    out = *parsed;
    return true;
}

bool ReadTimeSpan(const json::value& j, Core::Time::TimeSpan& out, JsonReadContext& c) {
    if (!j.is_string()) return WrongType(j, "a duration string", c);
    const auto& s = j.get_string();
    const auto parsed = Core::Time::TimeSpan::Parse(std::string_view(s.data(), s.size()));
    if (!parsed) return c.Fail("not a duration [-][d.]hh:mm:ss[.fffffff]: \"" + std::string(s.data(), s.size()) + "\"");
    out = *parsed;
    return true;
}

// Takes a value of any kind and cannot fail on its type, so the context goes unused. The text is
// written anew from the document, so the spacing of the input is not kept. Nulls inside the value
// are written out as null.
bool ReadRaw(const json::value& j, RawJson& out, JsonReadContext&) {
    out.json.clear();
    JsonWriter writer(out.json);
    WriteJsonValue(writer, j);
    return true;
}

bool ExpectArray(const json::value& j, JsonReadContext& c) { return j.is_array() || WrongType(j, "an array", c); }

bool ExpectObject(const json::value& j, JsonReadContext& c) { return j.is_object() || WrongType(j, "an object", c); }

void WriteDateTime(JsonWriter& w, const Core::Time::DateTime& v) {
    // Room for the longest ISO text and two quotes. With n = 20 the text fills positions 1 to 20,
    // the closing quote goes to 21, and 22 characters are passed on.
    char text[Core::Time::DateTime::IsoMaxLength + 2];
    text[0] = '"';
    const std::size_t n = v.WriteIso(text + 1);
    text[n + 1] = '"';
    w.Raw(std::string_view(text, n + 2));  // digits, signs and letters only: nothing to escape
}

int FindMember(std::span<const std::string_view> names, std::string_view key, std::size_t hint) {
    // The struct codec passes the index after its last match, so keys in declaration order are
    // found with one comparison. After the last member the hint equals names.size(), hence the
    // bounds test.
    if (hint < names.size() && names[hint] == key) return static_cast<int>(hint);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The length test lets memcmp read key.size() bytes from both sides, and the test for an
        // empty key must come before key[0] is read.
        if (names[i].size() == key.size() && !key.empty() && names[i][0] == key[0] &&
            std::memcmp(names[i].data(), key.data(), key.size()) == 0)
            return static_cast<int>(i);
    }
    // Runs only once no name has matched exactly. With members "id" and "ID", the key "ID" finds
    // its own member, while "Id" gets whichever of the two is declared first.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (AsciiEqualIgnoringCase(names[i], key)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace detail

// ---- parsing ----------------------------------------------------------------------------

namespace {

// The handler of Boost.JSON's parser that builds a document like boost::json::parse, except
// that doubles are converted from their text with std::from_chars (correctly rounded).
struct DocumentBuilder {
    // basic_parser requires these four limits of its handler and stops with an error when an input
    // exceeds one.
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    json::value_stack stack;
    std::string numberParts;  // a number split over several calls (not the case for one buffer)

    DocumentBuilder(json::storage_ptr sp, unsigned char* temp, std::size_t tempSize)
        : stack(std::move(sp), temp, tempSize) {}

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_object_end(std::size_t n, json::error_code&) {
        // Replaces the top n key and value pairs on the stack with one object. When a key occurs
        // twice, Boost.JSON keeps the last value.
        stack.push_object(n);
        return true;
    }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_array_end(std::size_t n, json::error_code&) {
        stack.push_array(n);
        return true;
    }
    bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
        // Pieces of a key or string gather on the stack until push_key or push_string adds the
        // final piece and completes it.
        stack.push_chars(s);
        return true;
    }
    bool on_key(json::string_view s, std::size_t, json::error_code&) {
        stack.push_key(s);
        return true;
    }
    bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
        stack.push_chars(s);
        return true;
    }
    bool on_string(json::string_view s, std::size_t, json::error_code&) {
        stack.push_string(s);
        return true;
    }
    bool on_number_part(json::string_view s, json::error_code&) {
        numberParts.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, json::string_view, json::error_code&) {
        // The parser has already computed the integer, so collected text is dropped; left in
        // place, it would be put in front of the next double.
        numberParts.clear();
        stack.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, json::string_view, json::error_code&) {
        numberParts.clear();
        stack.push_uint64(u);
        return true;
    }
    bool on_double(double d, json::string_view s, json::error_code&) {
        std::string_view text(s.data(), s.size());
        // For a split number `s` is only the last piece: "12." collected earlier and "5" now give
        // "12.5".
        if (!numberParts.empty()) {
            numberParts.append(s.data(), s.size());
            text = numberParts;
        }
        double exact = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), exact);
        // The new value counts only if the conversion succeeded and used the whole text;
        // otherwise, for example when from_chars reports a result out of range, the parser's own
        // value stays.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size()) d = exact;
        numberParts.clear();
        stack.push_double(d);
        return true;
    }
    bool on_bool(bool b, json::error_code&) {
        stack.push_bool(b);
        return true;
    }
    bool on_null(json::error_code&) {
        stack.push_null();
        return true;
    }
    // The parser needs both comment callbacks to compile, though the options used in ParseJson
    // leave comments disallowed.
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }
};

}  // namespace

bool ParseJson(std::string_view text, json::value& out, std::string* error) {
    try {
        if (text.empty()) {
            if (error != nullptr) *error = "the text is empty";
            return false;
        }
        json::parse_options options;
        // Deeper nesting is refused with an error. This also limits how deep WriteJsonValue
        // recurses for a parsed document.
        options.max_depth = 64;
        // First buffer of the value stack, which allocates only when it outgrows this. It is
        // declared before the parser so that it outlives it.
        unsigned char temp[1024];
        json::basic_parser<DocumentBuilder> parser(options, json::storage_ptr(), temp, sizeof temp);
        // Must come before parsing: it makes the stack build the values in the storage of `out`,
        // so the final assignment can take the tree over instead of copying it.
        parser.handler().stack.reset(out.storage());
        json::error_code ec;
        // The false says that no more text follows, so a truncated value is an error rather than a
        // pause. The call stops after one complete value and returns the characters used: for "{}
        // x" that is 3 of 4, which the next test reports as extra data.
        const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
        if (!ec && used < text.size()) {
            // only whitespace may follow the value, and the parser has already skipped it
            ec = json::error::extra_data;
        }
        if (ec) {
            if (error != nullptr) *error = "invalid JSON at offset " + std::to_string(used) + ": " + ec.message();
            return false;
        }
        // The only place where `out` is assigned, so a parse error leaves the caller's document
        // untouched.
        out = parser.handler().stack.release();
        return true;
    } catch (const std::exception& e) {
        // Exceptions such as a failed allocation while the tree is built become an ordinary false
        // return.
        if (error != nullptr) *error = std::string("JSON text could not be read: ") + e.what();
        return false;
    }
}

// Walks the tree recursively, one call level per level of nesting, and writes object entries in
// the order the document holds them.
void WriteJsonValue(JsonWriter& w, const json::value& v) {
    switch (v.kind()) {
        case json::kind::null: w.Null(); break;
        case json::kind::bool_: w.Bool(v.get_bool()); break;
        case json::kind::int64: w.Int(v.get_int64()); break;
        case json::kind::uint64: w.UInt(v.get_uint64()); break;
        case json::kind::double_: w.Double(v.get_double()); break;
        case json::kind::string: w.String(std::string_view(v.get_string().data(), v.get_string().size())); break;
        case json::kind::array:
            w.BeginArray();
            for (const auto& e : v.get_array()) WriteJsonValue(w, e);
            w.EndArray();
            break;
        case json::kind::object:
            w.BeginObject();
            for (const auto& entry : v.get_object()) {
                w.Key(std::string_view(entry.key().data(), entry.key().size()));
                WriteJsonValue(w, entry.value());
            }
            w.EndObject();
            break;
    }
}

// Parses the whole text and writes it anew, so the result is checked JSON without the input's
// spacing: `{ "a" : [1, 2] }` becomes `{"a":[1,2]}`. The reason for a failure is dropped; callers
// who need it can use ParseJson.
std::optional<RawJson> RawJson::Parse(std::string_view text) {
    json::value document;
    if (!ParseJson(text, document)) return std::nullopt;
    RawJson raw;
    JsonWriter writer(raw.json);
    WriteJsonValue(writer, document);
    return raw;
}

}  // namespace Mafia::Services::Serialization
