/*
 * Converts layout values into the types that property setters take, and looks up registered
 * component types, their names and enum tables. A converter returns an empty string on success,
 * otherwise a message saying what was wrong. The vector, colour and offset converters build on the
 * number and integer ones and put the failing item or member in front of the message. Object
 * references go through the context's resolver, enum names through its registry.
 */
#include "engine/ui/ComponentRegistry.hpp"

#include "engine/Container.hpp"
#include "engine/ui/Text.hpp"

#include <cctype>
#include <cmath>

namespace engine::ui {

std::string ShortTypeNameOf(const std::type_info& type) { return ShortTypeName(type); }

std::string ComponentListOf(const GameObject& object) {
    std::string out;
    // typeid of the dereferenced pointer gives the dynamic type, so a derived component is listed
    // under its own type.
    for (auto* c : object.components()) out += (out.empty() ? "" : ", ") + ShortTypeName(typeid(*c));
    return out.empty() ? "no components" : out;
}

std::string ConvertNumber(const LayoutValue& v, double& out) {
    if (!v.isNumber()) return "expected a number, got " + v.Describe();
    out = v.asNumber();
    return {};
}

std::string ConvertInteger(const LayoutValue& v, long long& out) {
    if (!v.isNumber()) return "expected an integer, got " + v.Describe();
    const double d = v.asNumber();
    // Numbers arrive as doubles: 2.0 passes as 2, while 2.5 differs from its floor and is refused.
    if (d != std::floor(d)) return "expected an integer, got " + std::to_string(d);
    out = static_cast<long long>(d);
    return {};
}

// A string is looked up by exact name when the enum has a table, and a miss lists the names that
// would work. A number is accepted with or without a table and is not checked against it.
std::string ConvertEnum(const LayoutValue& v, const LayoutContext& ctx, std::type_index type, long long& out) {
    const auto* table = ctx.registry ? ctx.registry->EnumTable(type) : nullptr;
    if (v.isString() && table) {
        for (const auto& [name, value] : *table) {
            if (name == v.asString()) {
                out = value;
                return {};
            }
        }
        std::string names;
        for (const auto& [name, value] : *table) names += (names.empty() ? "" : ", ") + name;
        return "unknown value \"" + v.asString() + "\" (one of: " + names + ")";
    }
    if (v.isNumber()) return ConvertInteger(v, out);
    return table ? "expected a name or a number, got " + v.Describe() : "expected a number, got " + v.Describe();
}

// A null value succeeds with a null object, so callers must judge failure by the message and not
// by the pointer.
std::string ResolveObject(const LayoutValue& v, const LayoutContext& ctx, GameObject*& out) {
    out = nullptr;
    if (v.isNull()) return {};
    if (!v.isString() || v.asString().empty() || v.asString()[0] != '@')
        return "expected a reference \"@name\" or \"@path\", got " + v.Describe();
    if (!ctx.resolve) return "references cannot be resolved here";
    std::string error;
    // Drops the '@'; a lone "@" hands the resolver an empty reference.
    out = ctx.resolve(std::string_view(v.asString()).substr(1), error);
    return out ? std::string() : error;
}

std::string LayoutConvert<char32_t>::From(const LayoutValue& v, const LayoutContext&, char32_t& out) {
    if (!v.isString()) return "expected a one-character string, got " + v.Describe();
    const auto cps = DecodeUtf8(v.asString());
    // Counts code points, not bytes, so a letter that takes two bytes in UTF-8 is still one
    // character.
    if (cps.size() != 1) return "expected exactly one character, got " + v.Describe();
    out = cps[0];
    return {};
}

namespace {
// Fills n floats from an array of exactly n numbers, or from an object whose one-letter keys are
// looked up in names. Members an object leaves out keep what the caller put in out: {"y": 5} over
// (1, 2) gives (1, 5). An error can leave out partly written, so the callers work on a local array
// and copy it only on success.
std::string Floats(const LayoutValue& v, std::size_t n, const char* names, float* out) {
    if (v.isArray()) {
        const auto& a = v.asArray();
        if (a.size() != n) return "expected an array of " + std::to_string(n) + " numbers, got " + v.Describe();
        for (std::size_t i = 0; i < n; ++i) {
            double d = 0;
            if (auto e = ConvertNumber(a[i], d); !e.empty()) return "item " + std::to_string(i) + ": " + e;
            out[i] = static_cast<float>(d);
        }
        return {};
    }
    if (v.isObject()) {
        for (const auto& [key, value] : v.asObject()) {
            // The letter's position in names is its slot: "z" in "xyz" writes out[2].
            const auto at = std::string_view(names).find(key.size() == 1 ? key[0] : '\0');
            if (key.size() != 1 || at == std::string_view::npos || at >= n) return "unknown member \"" + key + "\"";
            double d = 0;
            if (auto e = ConvertNumber(value, d); !e.empty()) return key + ": " + e;
            out[at] = static_cast<float>(d);
        }
        return {};
    }
    return "expected an array of " + std::to_string(n) + " numbers, got " + v.Describe();
}

// Value of one hex digit in either case ('F' gives 15), or -1 for any other character.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::string LayoutConvert<Vector2>::From(const LayoutValue& v, const LayoutContext&, Vector2& out) {
    float f[2] = {out.x, out.y};
    if (auto e = Floats(v, 2, "xy", f); !e.empty()) return e;
    out = {f[0], f[1]};
    return {};
}

std::string LayoutConvert<Vector3>::From(const LayoutValue& v, const LayoutContext&, Vector3& out) {
    float f[3] = {out.x, out.y, out.z};
    if (auto e = Floats(v, 3, "xyz", f); !e.empty()) return e;
    out = {f[0], f[1], f[2]};
    return {};
}

std::string LayoutConvert<Vector4>::From(const LayoutValue& v, const LayoutContext&, Vector4& out) {
    float f[4] = {out.x, out.y, out.z, out.w};
    if (auto e = Floats(v, 4, "xyzw", f); !e.empty()) return e;
    out = {f[0], f[1], f[2], f[3]};
    return {};
}

std::string LayoutConvert<Color>::From(const LayoutValue& v, const LayoutContext&, Color& out) {
    if (v.isString()) {
        const std::string& s = v.asString();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.Describe();
        // Alpha starts at 255, so "#RRGGBB" is opaque.
        int bytes[4] = {0, 0, 0, 255};
        // Each step reads one digit pair after the '#'. For "#FF8000", i = 2 reads '8' and '0' and
        // stores 8 * 16 + 0 = 128 in bytes[1]. The length check above guarantees that every pair
        // is complete.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
            if (hi < 0 || lo < 0) return "not a hex colour: " + v.Describe();
            bytes[i / 2] = hi * 16 + lo;
        }
        out = Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                               static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
        return {};
    }
    if (v.isArray() && (v.asArray().size() == 3 || v.asArray().size() == 4)) {
        // The fourth value stays 1 when only three are given. The numbers are used as they are,
        // with no scaling from 0..255 and no clamping.
        float f[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            double d = 0;
            if (auto e = ConvertNumber(v.asArray()[i], d); !e.empty()) return "item " + std::to_string(i) + ": " + e;
            f[i] = static_cast<float>(d);
        }
        out = {f[0], f[1], f[2], f[3]};
        return {};
    }
    return "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " + v.Describe();
}

std::string LayoutConvert<RectOffset>::From(const LayoutValue& v, const LayoutContext&, RectOffset& out) {
    // Same order as kNames, so one index serves both the array and the object form. Values go
    // straight into out: members left out keep their old value, and those read before an error
    // stay written.
    int* fields[4] = {&out.left, &out.right, &out.top, &out.bottom};
    static constexpr const char* kNames[4] = {"left", "right", "top", "bottom"};
    if (v.isArray()) {
        if (v.asArray().size() != 4) return "expected [left, right, top, bottom], got " + v.Describe();
        for (std::size_t i = 0; i < 4; ++i) {
            long long n = 0;
            if (auto e = ConvertInteger(v.asArray()[i], n); !e.empty()) return kNames[i] + std::string(": ") + e;
            *fields[i] = static_cast<int>(n);
        }
        return {};
    }
    if (v.isObject()) {
        for (const auto& [key, value] : v.asObject()) {
            int index = -1;
            for (int i = 0; i < 4; ++i)
                if (key == kNames[i]) index = i;
            if (index < 0) return "unknown member \"" + key + "\" (left, right, top, bottom)";
            long long n = 0;
            if (auto e = ConvertInteger(value, n); !e.empty()) return key + ": " + e;
            *fields[index] = static_cast<int>(n);
        }
        return {};
    }
    return "expected [left, right, top, bottom] or an object, got " + v.Describe();
}

// The map's transparent comparison takes the string_view without building a string. Map nodes do
// not move, so the pointer stays valid when more types are registered.
const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

// Names come out sorted, as the map holds them.
std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : _types) out.push_back(name);
    return out;
}

const std::string* ComponentRegistry::NameOf(std::type_index type) const {
    if (auto it = _names.find(type); it != _names.end()) {
        // The remembered name may since have gone to another type. If A and then B register as
        // "x", _names still maps A to "x" but _types["x"] holds B, so the entry is not used for A.
        if (const auto* info = Find(it->second); info && info->type == type) return &it->second;
    }
    // A name registered again for another type: look through every name.
    for (const auto& [name, info] : _types)
        if (info.type == type) return &name;
    return nullptr;
}

// Null means no names were registered for the enum; ConvertEnum then takes numbers only.
const std::vector<std::pair<std::string, long long>>* ComponentRegistry::EnumTable(std::type_index type) const {
    auto it = _enums.find(type);
    return it == _enums.end() ? nullptr : &it->second;
}

// Each call builds a separate registry, so types added to one do not show up in another.
std::shared_ptr<ComponentRegistry> MakeEngineComponentRegistry() {
    auto registry = std::make_shared<ComponentRegistry>();
    RegisterEngineWidgets(*registry);
    return registry;
}

}  // namespace engine::ui
