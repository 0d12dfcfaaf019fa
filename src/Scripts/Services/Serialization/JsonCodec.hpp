#pragma once
// How models travel as JSON: the member walk behind ISerializerService, also usable on its
// own (the hub layer writes message frames with JsonWriter and reads arguments with ReadJson).
// Include this in the .cpp files that serialize; model headers need only Boost.Describe.
//
// Supported member types:
//   bool                      true / false
//   integers of any width     JSON integers, exactly (int64 and uint64 limits included); an
//                             integral JSON number with a fraction of zero (3.0, 1e3) is accepted
//   float, double             written in the shortest text that reads back to the same value
//                             (std::to_chars); read from integers or decimals
//   enums                     as their integer; values with no name are kept, not rejected (give
//                             every enum a fixed underlying type: `enum class X : std::int32_t`)
//   std::string               UTF-8 text; a string holding JSON text is just a string
//   std::optional<T>          null when empty: left out when written, and distinct from 0, false, ""
//   std::vector<T>            JSON arrays (nested vectors too); a null element reads as T{}
//   std::map<std::string, T>  JSON objects with any keys, written in key order
//   Core::Time::DateTime      ISO 8601 text (see DateTime.hpp for the forms)
//   Core::Time::TimeSpan      "[-][d.]hh:mm:ss[.fffffff]"
//   RawJson                   any JSON value, kept as its compact text
//   described structs         JSON objects; public members of described bases come first, in
//                             the order of their own lists (BOOST_DESCRIBE_STRUCT(D, (Base), (...)))
// Anything else fails to compile at the call.
//
// Reading a struct fills the model in place: members the text does not name keep their values,
// nested structs are filled in place too, and vectors and maps are replaced as a whole. A JSON
// null leaves a member as it is (an optional becomes empty); a null where the model holds a
// number, a flag, an enum or a time is noted in the read context (JsonReadContext::NullPaths).

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/Services/Serialization/JsonWriter.hpp"
#include "Scripts/Services/Serialization/RawJson.hpp"

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mafia::Services::Serialization {

// The failure of a read: a message and the path to the value that caused it.
class JsonReadContext {
public:
    // Each returns false, so that a reader can `return context.Fail(...)`.
    bool Fail(std::string message);
    bool AtKey(std::string_view key);       // called on the way out, innermost first
    bool AtIndex(std::size_t index);
    // "$.players[3].role: expected an integer"
    std::string Describe() const;

    // A JSON null where the model holds a number, a flag, an enum or a time: the value keeps
    // its default and the read goes on; the places are kept for the reader's log. Like the
    // failure path, a place is named on the way out: NullAt* adds the enclosing key or index
    // to every null noted since `since` (a count of NullCount()).
    void NullReadAsDefault(std::string_view key);
    void NullReadAsDefault(std::size_t index);
    std::size_t NullCount() const { return _nulls.size(); }
    void NullsAtKey(std::size_t since, std::string_view key);
    void NullsAtIndex(std::size_t since, std::size_t index);
    // "$.game.players[3].isDead", one per null, in the order they were met.
    std::vector<std::string> NullPaths() const;

private:
    std::string _message;
    std::vector<std::string> _path;                // innermost first
    std::vector<std::vector<std::string>> _nulls;  // each innermost first
};

namespace detail {

// Readers shared by the codecs; each fails the context on a wrong type or a value out of range.
bool ReadSigned(const boost::json::value& json, std::int64_t min, std::int64_t max, std::int64_t& out,
                JsonReadContext& context);
bool ReadUnsigned(const boost::json::value& json, std::uint64_t max, std::uint64_t& out, JsonReadContext& context);
bool ReadDouble(const boost::json::value& json, double& out, JsonReadContext& context);
bool ReadFloat(const boost::json::value& json, float& out, JsonReadContext& context);
bool ReadBool(const boost::json::value& json, bool& out, JsonReadContext& context);
bool ReadString(const boost::json::value& json, std::string& out, JsonReadContext& context);
bool ReadDateTime(const boost::json::value& json, Core::Time::DateTime& out, JsonReadContext& context);
bool ReadTimeSpan(const boost::json::value& json, Core::Time::TimeSpan& out, JsonReadContext& context);
bool ReadRaw(const boost::json::value& json, RawJson& out, JsonReadContext& context);
bool ExpectArray(const boost::json::value& json, JsonReadContext& context);
bool ExpectObject(const boost::json::value& json, JsonReadContext& context);
void WriteDateTime(JsonWriter& writer, const Core::Time::DateTime& value);

// The member that a key names: exact match first, then ASCII case-insensitive; -1 for none.
// `hint` is tried first (texts mostly list keys in declaration order).
int FindMember(std::span<const std::string_view> names, std::string_view key, std::size_t hint);

}  // namespace detail

// One specialization per supported type: Write, Read, IsNull.
template <class T>
struct JsonCodec;

namespace detail {
// A slot that holds a value and cannot hold none: a null read into it is noted.
template <class T>
inline constexpr bool IsValueSlot = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                    std::is_same_v<T, Core::Time::DateTime> || std::is_same_v<T, Core::Time::TimeSpan>;
}  // namespace detail

template <>
struct JsonCodec<bool> {
    static bool IsNull(bool) { return false; }
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static bool Read(const boost::json::value& j, bool& v, JsonReadContext& c) { return detail::ReadBool(j, v, c); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static bool IsNull(T) { return false; }
    static void Write(JsonWriter& w, T v) {
        if constexpr (std::is_signed_v<T>)
            w.Int(static_cast<std::int64_t>(v));
        else
            w.UInt(static_cast<std::uint64_t>(v));
    }
    static bool Read(const boost::json::value& j, T& v, JsonReadContext& c) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t x = 0;
            if (!detail::ReadSigned(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), x, c))
                return false;
            v = static_cast<T>(x);
        } else {
            std::uint64_t x = 0;
            if (!detail::ReadUnsigned(j, std::numeric_limits<T>::max(), x, c)) return false;
            v = static_cast<T>(x);
        }
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static bool IsNull(double) { return false; }
    static void Write(JsonWriter& w, double v) { w.Double(v); }
    static bool Read(const boost::json::value& j, double& v, JsonReadContext& c) { return detail::ReadDouble(j, v, c); }
};

template <>
struct JsonCodec<float> {
    static bool IsNull(float) { return false; }
    static void Write(JsonWriter& w, float v) { w.Float(v); }
    static bool Read(const boost::json::value& j, float& v, JsonReadContext& c) { return detail::ReadFloat(j, v, c); }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static bool IsNull(T) { return false; }
    static void Write(JsonWriter& w, T v) { JsonCodec<Underlying>::Write(w, static_cast<Underlying>(v)); }
    static bool Read(const boost::json::value& j, T& v, JsonReadContext& c) {
        Underlying x{};
        if (!JsonCodec<Underlying>::Read(j, x, c)) return false;
        v = static_cast<T>(x);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static bool IsNull(const std::string&) { return false; }
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
    static bool Read(const boost::json::value& j, std::string& v, JsonReadContext& c) {
        return detail::ReadString(j, v, c);
    }
};

template <>
struct JsonCodec<Core::Time::DateTime> {
    static bool IsNull(const Core::Time::DateTime&) { return false; }
    static void Write(JsonWriter& w, const Core::Time::DateTime& v) { detail::WriteDateTime(w, v); }
    static bool Read(const boost::json::value& j, Core::Time::DateTime& v, JsonReadContext& c) {
        return detail::ReadDateTime(j, v, c);
    }
};

template <>
struct JsonCodec<Core::Time::TimeSpan> {
    static bool IsNull(const Core::Time::TimeSpan&) { return false; }
    static void Write(JsonWriter& w, const Core::Time::TimeSpan& v) { w.String(v.ToString()); }
    static bool Read(const boost::json::value& j, Core::Time::TimeSpan& v, JsonReadContext& c) {
        return detail::ReadTimeSpan(j, v, c);
    }
};

template <>
struct JsonCodec<RawJson> {
    static bool IsNull(const RawJson& v) { return v.IsNull(); }
    static void Write(JsonWriter& w, const RawJson& v) {
        if (v.IsNull())
            w.Null();
        else
            w.Raw(v.json);
    }
    static bool Read(const boost::json::value& j, RawJson& v, JsonReadContext& c) { return detail::ReadRaw(j, v, c); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v)
            JsonCodec<T>::Write(w, *v);
        else
            w.Null();
    }
    static bool Read(const boost::json::value& j, std::optional<T>& v, JsonReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        // From a made value rather than emplace(): clang judges a nested model with default
        // member initialisers not default-constructible while its enclosing model is open.
        if (!v) v.emplace(T{});
        return JsonCodec<T>::Read(j, *v, c);
    }
};

template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
    static bool IsNull(const std::vector<T, A>&) { return false; }
    static void Write(JsonWriter& w, const std::vector<T, A>& v) {
        w.BeginArray();
        for (const auto& e : v) JsonCodec<T>::Write(w, e);
        w.EndArray();
    }
    static bool Read(const boost::json::value& j, std::vector<T, A>& v, JsonReadContext& c) {
        if (!detail::ExpectArray(j, c)) return false;
        const auto& array = j.get_array();
        v.clear();
        v.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i].is_null()) {
                v.emplace_back();
                if constexpr (detail::IsValueSlot<T>) c.NullReadAsDefault(i);
                continue;
            }
            const std::size_t nulls = c.NullCount();
            if constexpr (std::is_same_v<T, bool>) {  // vector<bool> hands out no references
                bool e = false;
                if (!JsonCodec<bool>::Read(array[i], e, c)) return c.AtIndex(i);
                v.push_back(e);
            } else {
                T& e = v.emplace_back();
                if (!JsonCodec<T>::Read(array[i], e, c)) return c.AtIndex(i);
            }
            if (c.NullCount() != nulls) c.NullsAtIndex(nulls, i);
        }
        return true;
    }
};

template <class T, class C, class A>
struct JsonCodec<std::map<std::string, T, C, A>> {
    using Map = std::map<std::string, T, C, A>;
    static bool IsNull(const Map&) { return false; }
    static void Write(JsonWriter& w, const Map& v) {
        w.BeginObject();
        for (const auto& [key, value] : v) {
            w.Key(key);
            JsonCodec<T>::Write(w, value);
        }
        w.EndObject();
    }
    static bool Read(const boost::json::value& j, Map& v, JsonReadContext& c) {
        if (!detail::ExpectObject(j, c)) return false;
        v.clear();
        for (const auto& entry : j.get_object()) {
            std::string_view key(entry.key().data(), entry.key().size());
            T& e = v[std::string(key)];
            if (entry.value().is_null()) {
                if constexpr (detail::IsValueSlot<T>) c.NullReadAsDefault(key);
                continue;
            }
            const std::size_t nulls = c.NullCount();
            if (!JsonCodec<T>::Read(entry.value(), e, c)) return c.AtKey(key);
            if (c.NullCount() != nulls) c.NullsAtKey(nulls, key);
        }
        return true;
    }
};

namespace detail {

template <class T>
using DescribedMembers = boost::mp11::mp_rename<
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>,
    boost::mp11::mp_list>;

template <class T>
using MemberReader = bool (*)(const boost::json::value&, T&, JsonReadContext&);

template <class T, class D>
bool ReadMember(const boost::json::value& j, T& model, JsonReadContext& c) {
    auto& member = model.*D::pointer;
    return JsonCodec<std::remove_cvref_t<decltype(member)>>::Read(j, member, c);
}

template <class T, class L>
struct MemberTable;
template <class T, class D>
inline constexpr bool IsValueMember = IsValueSlot<std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>>;

template <class T, class... D>
struct MemberTable<T, boost::mp11::mp_list<D...>> {
    static constexpr std::array<std::string_view, sizeof...(D)> names{std::string_view(D::name)...};
    static constexpr std::array<MemberReader<T>, sizeof...(D)> readers{&ReadMember<T, D>...};
    static constexpr std::array<bool, sizeof...(D)> valueSlots{IsValueMember<T, D>...};
};

// "name": as one piece of text, made at compile time.
template <class D>
struct QuotedKey {
    static constexpr std::size_t length = std::string_view(D::name).size();
    static constexpr std::array<char, length + 3> text = [] {
        std::array<char, length + 3> a{};
        a[0] = '"';
        for (std::size_t i = 0; i < length; ++i) a[i + 1] = D::name[i];
        a[length + 1] = '"';
        a[length + 2] = ':';
        return a;
    }();
    static constexpr std::string_view view{text.data(), text.size()};
};

}  // namespace detail

template <class T>
    requires(std::is_class_v<T> && boost::describe::has_describe_members<T>::value)
struct JsonCodec<T> {
    using Members = detail::DescribedMembers<T>;
    using Table = detail::MemberTable<T, Members>;

    static bool IsNull(const T&) { return false; }

    static void Write(JsonWriter& w, const T& model) {
        w.BeginObject();
        boost::mp11::mp_for_each<Members>([&](auto D) {
            const auto& member = model.*D.pointer;
            using M = std::remove_cvref_t<decltype(member)>;
            if (JsonCodec<M>::IsNull(member)) return;
            w.QuotedKey(detail::QuotedKey<decltype(D)>::view);
            JsonCodec<M>::Write(w, member);
        });
        w.EndObject();
    }

    static bool Read(const boost::json::value& j, T& model, JsonReadContext& c) {
        if (!detail::ExpectObject(j, c)) return false;
        std::size_t hint = 0;
        for (const auto& entry : j.get_object()) {
            const std::string_view key(entry.key().data(), entry.key().size());
            const int found = detail::FindMember(Table::names, key, hint);
            if (found < 0) continue;  // no such member
            const auto index = static_cast<std::size_t>(found);
            hint = index + 1;
            if (entry.value().is_null()) {  // a null leaves the member as it is
                if (Table::valueSlots[index]) c.NullReadAsDefault(key);
                continue;
            }
            const std::size_t nulls = c.NullCount();
            if (!Table::readers[index](entry.value(), model, c)) return c.AtKey(key);
            if (c.NullCount() != nulls) c.NullsAtKey(nulls, key);
        }
        return true;
    }
};

namespace detail {
template <class T>
struct JsonTypeOpsOf {
    static void Write(JsonWriter& w, const void* model) { JsonCodec<T>::Write(w, *static_cast<const T*>(model)); }
    static bool Read(const boost::json::value& j, void* model, JsonReadContext& c) {
        return JsonCodec<T>::Read(j, *static_cast<T*>(model), c);
    }
    static constexpr JsonTypeOps ops{&Write, &Read};
};
}  // namespace detail

// Parses JSON text into a document. Doubles are read exactly (the nearest double to the text).
// Fails, with a message in `error` when given, on malformed, truncated or non-UTF-8 text and on
// text after the value. Never throws. The document is made in `out`'s storage
// (boost::json::value out(&arena) to keep it in an arena).
bool ParseJson(std::string_view text, boost::json::value& out, std::string* error = nullptr);

// Writes a document compactly, numbers as JsonWriter writes them.
void WriteJsonValue(JsonWriter& writer, const boost::json::value& value);

template <class T>
void WriteJson(JsonWriter& writer, const T& model) {
    JsonCodec<T>::Write(writer, model);
}

template <class T>
std::string ToJson(const T& model) {
    std::string out;
    JsonWriter writer(out);
    JsonCodec<T>::Write(writer, model);
    return out;
}

// Reads a document value into `model` by the rules above (a null fails). On failure `model`
// may be partly filled and `error` says why. `nullsReadAsDefault`, when given, receives the
// places where a null met a number, flag, enum or time, which kept its default.
template <class T>
bool ReadJson(const boost::json::value& json, T& model, std::string* error = nullptr,
              std::vector<std::string>* nullsReadAsDefault = nullptr) {
    JsonReadContext context;
    bool ok = false;
    if (json.is_null())
        ok = context.Fail("the value is null");
    else
        ok = JsonCodec<T>::Read(json, model, context);
    if (!ok && error != nullptr) *error = context.Describe();
    if (ok && nullsReadAsDefault != nullptr) *nullsReadAsDefault = context.NullPaths();
    return ok;
}

}  // namespace Mafia::Services::Serialization
