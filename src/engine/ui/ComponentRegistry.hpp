#pragma once
// The component types layout files may use: a type name, how to add the component to an
// object, and its properties by name (setters that take a layout value).
//
//   registry.Register<Button>("Button")
//       .Extends("Selectable")                     // the base type's properties
//       .Property("interactable", &Selectable::set_interactable);
//   registry.EnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft}, ...});
//
// A setter's parameter type decides the accepted values: bool; numbers (integers for
// integral types); strings; [x, y] (or {"x":..,"y":..}) for Vector2, [x, y, z] for
// Vector3, [x, y, z, w] for Vector4; "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] (0..1) for
// Color; [left, right, top, bottom] or an object for RectOffset; an enum by its registered
// name or by number; an array for std::vector; and for a pointer to a component (or a
// GameObject*), a reference "@name" or "@path/to/object" resolved in the layout where it
// is written, as FindInLayout does from the layout's root ("@" alone: the root), or null.
// The application registers its own view components the same way.

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/LayoutValue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine::ui {

class ComponentRegistry;

// What a property setter can use besides the value.
struct LayoutContext {
    const ComponentRegistry* registry = nullptr;
    // Resolves an object reference (the text after '@'); null with `error` set when it fails.
    std::function<GameObject*(std::string_view reference, std::string& error)> resolve;
};

// A setter: empty string on success, else what was wrong with the value.
using PropertySetter = std::function<std::string(Component&, const LayoutValue&, const LayoutContext&)>;

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> add;        // adds one; null when it cannot be made from a layout
    std::function<Component*(const GameObject&)> find; // the object's component of this type, or null
    // A new one on no object, to read what a fresh one of the type holds (what it is, its
    // defaults); null when it cannot be made from a layout.
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, PropertySetter, std::less<>> properties;
};

// --- value conversion ---------------------------------------------------------------------

template <class T, class = void>
struct LayoutConvert;  // From(const LayoutValue&, const LayoutContext&, T&) -> error text

std::string ConvertNumber(const LayoutValue& v, double& out);
std::string ConvertInteger(const LayoutValue& v, long long& out);
std::string ConvertEnum(const LayoutValue& v, const LayoutContext& ctx, std::type_index type, long long& out);
std::string ResolveObject(const LayoutValue& v, const LayoutContext& ctx, GameObject*& out);
std::string ComponentListOf(const GameObject& object);

template <>
struct LayoutConvert<bool> {
    static std::string From(const LayoutValue& v, const LayoutContext&, bool& out) {
        if (!v.isBool()) return "expected true or false, got " + v.Describe();
        out = v.asBool();
        return {};
    }
};
template <class T>
struct LayoutConvert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char32_t>>> {
    static std::string From(const LayoutValue& v, const LayoutContext&, T& out) {
        long long n = 0;
        if (auto e = ConvertInteger(v, n); !e.empty()) return e;
        out = static_cast<T>(n);
        return {};
    }
};
template <class T>
struct LayoutConvert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string From(const LayoutValue& v, const LayoutContext&, T& out) {
        double d = 0;
        if (auto e = ConvertNumber(v, d); !e.empty()) return e;
        out = static_cast<T>(d);
        return {};
    }
};
template <class T>
struct LayoutConvert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string From(const LayoutValue& v, const LayoutContext& ctx, T& out) {
        long long n = 0;
        if (auto e = ConvertEnum(v, ctx, typeid(T), n); !e.empty()) return e;
        out = static_cast<T>(n);
        return {};
    }
};
template <>
struct LayoutConvert<std::string> {
    static std::string From(const LayoutValue& v, const LayoutContext&, std::string& out) {
        if (!v.isString()) return "expected a string, got " + v.Describe();
        out = v.asString();
        return {};
    }
};
// One code point, written as a one-character string.
template <>
struct LayoutConvert<char32_t> {
    static std::string From(const LayoutValue& v, const LayoutContext&, char32_t& out);
};
template <>
struct LayoutConvert<Vector2> {
    static std::string From(const LayoutValue& v, const LayoutContext&, Vector2& out);
};
template <>
struct LayoutConvert<Vector3> {
    static std::string From(const LayoutValue& v, const LayoutContext&, Vector3& out);
};
template <>
struct LayoutConvert<Vector4> {
    static std::string From(const LayoutValue& v, const LayoutContext&, Vector4& out);
};
template <>
struct LayoutConvert<Color> {
    static std::string From(const LayoutValue& v, const LayoutContext&, Color& out);
};
template <>
struct LayoutConvert<RectOffset> {
    static std::string From(const LayoutValue& v, const LayoutContext&, RectOffset& out);
};
template <class T>
struct LayoutConvert<std::vector<T>> {
    static std::string From(const LayoutValue& v, const LayoutContext& ctx, std::vector<T>& out) {
        if (!v.isArray()) return "expected an array, got " + v.Describe();
        out.clear();
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            T item{};
            if (auto e = LayoutConvert<T>::From(v.asArray()[i], ctx, item); !e.empty())
                return "item " + std::to_string(i) + ": " + e;
            out.push_back(std::move(item));
        }
        return {};
    }
};
template <>
struct LayoutConvert<GameObject*> {
    static std::string From(const LayoutValue& v, const LayoutContext& ctx, GameObject*& out) { return ResolveObject(v, ctx, out); }
};
template <class T>
struct LayoutConvert<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string From(const LayoutValue& v, const LayoutContext& ctx, T*& out) {
        GameObject* object = nullptr;
        if (auto e = ResolveObject(v, ctx, object); !e.empty()) return e;
        out = nullptr;
        if (!object) return {};
        out = object->GetComponent<T>();
        if (!out)
            return "'" + object->path() + "' has no " + ShortName() + " (it has " + ComponentListOf(*object) + ")";
        return {};
    }
    static std::string ShortName();
};

std::string ShortTypeNameOf(const std::type_info& type);
template <class T>
std::string LayoutConvert<T*, std::enable_if_t<std::is_base_of_v<Component, T>>>::ShortName() {
    return ShortTypeNameOf(typeid(T));
}

// --- registration --------------------------------------------------------------------------

template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentTypeInfo& info, ComponentRegistry& registry) : _info(info), _registry(registry) {}

    // A property set through a member setter of T or of one of its bases.
    template <class C, class V>
        requires std::is_base_of_v<C, T>
    ComponentType& Property(std::string name, void (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        _info.properties[std::move(name)] = [setter](Component& c, const LayoutValue& v, const LayoutContext& ctx) {
            Value value{};
            if (auto e = LayoutConvert<Value>::From(v, ctx, value); !e.empty()) return e;
            (dynamic_cast<C&>(c).*setter)(std::move(value));
            return std::string();
        };
        return *this;
    }
    // A property set by a function of (T&, value).
    template <class V>
    ComponentType& Property(std::string name, std::function<void(T&, V)> setter) {
        using Value = std::remove_cvref_t<V>;
        _info.properties[std::move(name)] = [setter](Component& c, const LayoutValue& v, const LayoutContext& ctx) {
            Value value{};
            if (auto e = LayoutConvert<Value>::From(v, ctx, value); !e.empty()) return e;
            setter(dynamic_cast<T&>(c), std::move(value));
            return std::string();
        };
        return *this;
    }
    // A property written straight into a data member of T or of one of its bases.
    template <class C, class V>
        requires std::is_base_of_v<C, T>
    ComponentType& Field(std::string name, V C::*member) {
        return Property<V>(std::move(name), std::function<void(T&, V)>([member](T& c, V v) { c.*member = std::move(v); }));
    }
    // A property that reads the raw value itself: f(T&, value, context) -> error text.
    ComponentType& Custom(std::string name, std::function<std::string(T&, const LayoutValue&, const LayoutContext&)> f) {
        _info.properties[std::move(name)] = [f](Component& c, const LayoutValue& v, const LayoutContext& ctx) {
            return f(dynamic_cast<T&>(c), v, ctx);
        };
        return *this;
    }
    // Copies the properties of a registered base type.
    ComponentType& Extends(std::string_view baseTypeName);

private:
    ComponentTypeInfo& _info;
    ComponentRegistry& _registry;
};

class ComponentRegistry {
public:
    // Registers (or re-registers) a type by name; components are added with AddComponent<T>().
    template <class T>
        requires std::is_base_of_v<Component, T>
    ComponentType<T> Register(std::string name) {
        auto& info = _types[name];
        info.name = name;
        info.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T>) {
            info.add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
            info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        } else {
            info.add = nullptr;
            info.make = nullptr;
        }
        info.find = [](const GameObject& o) -> Component* { return o.GetComponent<T>(); };
        auto [known, added] = _names.emplace(std::type_index(typeid(T)), name);
        if (!added && name < known->second) known->second = name;
        return ComponentType<T>(info, *this);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    std::vector<std::string> typeNames() const;
    // The first name (in name order) a type is registered under; null when it has none.
    const std::string* NameOf(std::type_index type) const;

    // Enum values by name, for properties of that enum type.
    template <class E>
        requires std::is_enum_v<E>
    void EnumNames(std::vector<std::pair<std::string, E>> names) {
        auto& table = _enums[typeid(E)];
        table.clear();
        for (auto& [n, e] : names) table.emplace_back(std::move(n), static_cast<long long>(e));
    }
    const std::vector<std::pair<std::string, long long>>* EnumTable(std::type_index type) const;

private:
    std::map<std::string, ComponentTypeInfo, std::less<>> _types;
    std::map<std::type_index, std::vector<std::pair<std::string, long long>>> _enums;
    std::map<std::type_index, std::string> _names;  // each type's first registered name
};

// A registry with every widget of the UI layer (RectTransform, Image, Text, Button, ...).
std::shared_ptr<ComponentRegistry> MakeEngineComponentRegistry();
// Adds the UI layer's widgets to a registry.
void RegisterEngineWidgets(ComponentRegistry& registry);

template <class T>
ComponentType<T>& ComponentType<T>::Extends(std::string_view baseTypeName) {
    if (const auto* base = _registry.Find(baseTypeName))
        for (const auto& [name, setter] : base->properties) _info.properties.emplace(name, setter);
    return *this;
}

}  // namespace engine::ui
