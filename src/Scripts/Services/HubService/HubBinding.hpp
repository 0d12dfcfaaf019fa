#pragma once
// Binding a server message to a hub's event, with the arguments decoded into the event's
// types. Include it only in the .cpp files of hub classes (it brings in the JSON codec).

#include "Scripts/Services/HubService/Hub.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/array.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mafia::Services::HubService {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A JSON null where a whole argument of a number, a flag or a text is expected makes the
// message unreadable. A null inside an argument's model, where a number, flag, enum or time is
// expected, keeps that value's default and is noted in `nulls` (argument index first): one
// such slot does not cost the whole message.
template <class T>
bool ReadArgument(const boost::json::value& json, T& out, std::size_t index, std::string& error,
                  std::vector<std::string>& nulls) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            error = "null where a value is expected";
            return false;
        }
    }
    std::vector<std::string> places;
    if (!Serialization::ReadJson(json, out, &error, &places)) return false;
    for (auto& place : places) nulls.push_back("[" + std::to_string(index) + "]" + place.substr(1));
    return true;
}

template <class... Args, std::size_t... I>
bool ReadArguments(const boost::json::array& arguments, std::tuple<Args...>& out, std::string& error,
                   std::vector<std::string>& nulls, std::index_sequence<I...>) {
    if (arguments.size() != sizeof...(Args)) {
        error = "expected " + std::to_string(sizeof...(Args)) + " arguments, got " + std::to_string(arguments.size());
        return false;
    }
    return (ReadArgument(arguments[I], std::get<I>(out), I, error, nulls) && ...);
}
}  // namespace detail

template <class THub>
template <class... Args>
void Hub<THub>::BindEvent(HubEvent event, HubMessageEvent<Args...>& target) {
    AddRoute(event, [event, core = target.core()](const boost::json::array& arguments, HubRouteContext& context) {
        std::tuple<std::decay_t<Args>...> decoded;
        std::string error;
        std::vector<std::string> nulls;
        if (!detail::ReadArguments(arguments, decoded, error, nulls, std::index_sequence_for<Args...>{})) {
            context.LogUnreadable(event, error);
            return;
        }
        if (!nulls.empty()) context.LogNullsReadAsDefault(event, nulls);
        if (event.PrintEventReceived) context.LogReceived(event, arguments);
        auto slots = core->Get();
        if (slots->empty()) return;
        auto shared = std::make_shared<const std::tuple<std::decay_t<Args>...>>(std::move(decoded));
        for (const auto& slot : *slots)
            context.HandOff([slots, &slot, shared] { std::apply(slot.handler, *shared); });
    });
}

}  // namespace Mafia::Services::HubService
