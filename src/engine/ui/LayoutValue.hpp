#pragma once
// A parsed value of a layout file: null, bool, number, string, array or object (members
// in the order they were written). Light on purpose: property setters get these, so the
// application can add its own components without seeing the JSON library.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::ui {

class LayoutValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<LayoutValue>;
    using Member = std::pair<std::string, LayoutValue>;
    using Object = std::vector<Member>;

    LayoutValue() = default;
    static LayoutValue FromBool(bool b);
    static LayoutValue FromNumber(double d, bool integer);
    static LayoutValue FromString(std::string s);
    static LayoutValue FromArray(Array a);
    static LayoutValue FromObject(Object o);

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    // A number written without a fraction or exponent.
    bool isInteger() const { return isNumber() && _integer; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    bool asBool() const { return std::get<bool>(_value); }
    double asNumber() const { return std::get<double>(_value); }
    const std::string& asString() const { return std::get<std::string>(_value); }
    const Array& asArray() const { return std::get<Array>(_value); }
    const Object& asObject() const { return std::get<Object>(_value); }
    // An object's member by key, or null.
    const LayoutValue* Find(std::string_view key) const;

    // "a string", "an array of 3", ... for error texts.
    std::string Describe() const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> _value;
    bool _integer = false;
};

// Parses layout text (JSON). On failure returns false and sets `error`.
bool ParseLayoutText(std::string_view text, LayoutValue& out, std::string& error);

}  // namespace engine::ui
