// The only place of the UI layer that sees the JSON library.
#include "engine/ui/LayoutValue.hpp"

#include <boost/json.hpp>

namespace engine::ui {

LayoutValue LayoutValue::FromBool(bool b) {
    LayoutValue v;
    v._value = b;
    return v;
}
// Integers are stored as double too, so beyond 2^53 they can lose exactness; the flag keeps the
// fact that the number was an integer.
LayoutValue LayoutValue::FromNumber(double d, bool integer) {
    LayoutValue v;
    v._value = d;
    v._integer = integer;
    return v;
}
LayoutValue LayoutValue::FromString(std::string s) {
    LayoutValue v;
    v._value = std::move(s);
    return v;
}
LayoutValue LayoutValue::FromArray(Array a) {
    LayoutValue v;
    v._value = std::move(a);
    return v;
}
LayoutValue LayoutValue::FromObject(Object o) {
    LayoutValue v;
    v._value = std::move(o);
    return v;
}

// Searches linearly and returns the first match. The pointer refers into this value, so it must
// not outlive it or a change to its members.
const LayoutValue* LayoutValue::Find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [k, v] : asObject())
        if (k == key) return &v;
    return nullptr;
}

std::string LayoutValue::Describe() const {
    // kind() is the variant's index cast to Kind, so the enumerators and the variant's
    // alternatives must stay in the same order. Each case reads just its own alternative, as
    // std::get throws on a mismatch.
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return asBool() ? "true" : "false";
    case Kind::Number: return "a number";
    case Kind::String: return "the string \"" + asString() + "\"";
    case Kind::Array: return "an array of " + std::to_string(asArray().size());
    case Kind::Object: return "an object";
    }
    return "a value";
}

namespace {
// Copies the parsed tree recursively, so the result keeps no tie to the JSON document.
LayoutValue Convert(const boost::json::value& j) {
    switch (j.kind()) {
    case boost::json::kind::null: return {};
    case boost::json::kind::bool_: return LayoutValue::FromBool(j.get_bool());
    // 3 arrives here and counts as an integer, while 3.0 takes the double case and does not. The
    // unsigned case takes values too large for int64.
    case boost::json::kind::int64: return LayoutValue::FromNumber(static_cast<double>(j.get_int64()), true);
    case boost::json::kind::uint64: return LayoutValue::FromNumber(static_cast<double>(j.get_uint64()), true);
    case boost::json::kind::double_: return LayoutValue::FromNumber(j.get_double(), false);
    case boost::json::kind::string: return LayoutValue::FromString(std::string(j.get_string()));
    case boost::json::kind::array: {
        LayoutValue::Array a;
        for (const auto& e : j.get_array()) a.push_back(Convert(e));
        return LayoutValue::FromArray(std::move(a));
    }
    case boost::json::kind::object: {
        LayoutValue::Object o;
        for (const auto& m : j.get_object()) o.emplace_back(std::string(m.key()), Convert(m.value()));
        return LayoutValue::FromObject(std::move(o));
    }
    }
    return {};
}
}  // namespace

bool ParseLayoutText(std::string_view text, LayoutValue& out, std::string& error) {
    boost::system::error_code ec;
    boost::json::parse_options options;
    // Goes beyond standard JSON: [1, 2,] parses, with or without comments.
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    // With an error code passed in, bad syntax is reported through it instead of being thrown.
    const boost::json::value parsed = boost::json::parse(text, ec, {}, options);
    if (ec) {
        error = ec.message();
        return false;
    }
    // Written on success only, so a failed parse leaves the caller's value as it was.
    out = Convert(parsed);
    return true;
}

}  // namespace engine::ui
