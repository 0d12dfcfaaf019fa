#pragma once
// The text form of a logged value, as the engine writes any object: texts unchanged,
// booleans as True/False, numbers in their shortest form, empty optionals and null
// pointers as Null, and objects through their ToString() or stream operator.

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Mafia::Services::Debugger {

template <class T>
std::string LogText(const T& value);

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace detail

template <class T>
std::string LogText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::NumberText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? LogText(*value) : std::string("Null");
    } else if constexpr (detail::IsSharedPtr<T>::value || std::is_pointer_v<T>) {
        return value ? LogText(*value) : std::string("Null");
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace Mafia::Services::Debugger
