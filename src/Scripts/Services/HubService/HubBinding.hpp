#pragma once
// Binding a server message to a hub's event, with the arguments decoded into the event's
// types. Include it only in the .cpp files of hub classes (it brings in the JSON codec).

#include "Scripts/Services/HubService/Hub.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/array.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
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
    for (auto& place : places) {
        std::string where = "[";
        where += std::to_string(index);
        where += "]";
        where.append(place, 1);
        nulls.push_back(std::move(where));
    }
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
// The whole state of a message that replaces the one before, waiting for the main thread: a
// newer one that arrives while nothing else was handed over after it takes its place (its
// log line kept), so a burst of states costs the main thread the last alone.
template <class TSlots, class... TValues>
class LatestState {
public:
    using Values = std::tuple<TValues...>;
    using Slots = TSlots;

    void Take(HubRouteContext& context, const HubEvent& event, const boost::json::array& arguments, Values values,
              Slots slots) {
        std::optional<std::string> line;
        if (event.PrintEventReceived) line = context.ReceivedLine(event, arguments);
        auto& waiting = _waiting;
        const bool replaced = waiting && context.WhileLast(_place, [&] {
            std::lock_guard lock(waiting->mutex);
            if (waiting->taken) return false;
            waiting->values = std::move(values);
            waiting->slots = std::move(slots);
            if (line) waiting->lines.push_back(std::move(*line));
            return true;
        });
        if (replaced) return;
        auto next = std::make_shared<Waiting>();
        next->values = std::move(values);
        next->slots = std::move(slots);
        if (line) next->lines.push_back(std::move(*line));
        _waiting = next;
        _place = context.HandOff([next, write = context.LineWriter()] { next->Run(write); });
    }

private:
    struct Waiting {
        std::mutex mutex;
        bool taken = false;
        Values values;
        Slots slots;
        std::vector<std::string> lines;

        // The main thread: the lines, then every subscriber with the last values.
        void Run(const std::function<void(const std::string&)>& write) {
            std::unique_lock lock(mutex);
            taken = true;
            auto mine = std::move(values);
            auto subscribers = std::move(slots);
            auto written = std::move(lines);
            lock.unlock();
            for (const auto& text : written) write(text);
            if (!subscribers) return;
            for (const auto& slot : *subscribers) std::apply(slot.handler, mine);
        }
    };

    // The receive thread's own: one route's messages come on one thread.
    std::shared_ptr<Waiting> _waiting;
    std::uint64_t _place = 0;
};
}  // namespace detail

template <class THub>
template <class... Args>
void Hub<THub>::BindEvent(HubEvent event, HubMessageEvent<Args...>& target) {
    auto latest =
        std::make_shared<detail::LatestState<typename HubMessageEvent<Args...>::Snapshot, std::decay_t<Args>...>>();
    AddRoute(event, [event, core = target.core(), latest](const boost::json::array& arguments,
                                                           HubRouteContext& context) {
        std::tuple<std::decay_t<Args>...> decoded;
        std::string error;
        std::vector<std::string> nulls;
        if (!detail::ReadArguments(arguments, decoded, error, nulls, std::index_sequence_for<Args...>{})) {
            context.LogUnreadable(event, error);
            return;
        }
        if (!nulls.empty()) context.LogNullsReadAsDefault(event, nulls);
        if (event.replacesLast) return latest->Take(context, event, arguments, std::move(decoded), core->Get());
        if (event.PrintEventReceived) context.LogReceived(event, arguments);
        auto slots = core->Get();
        if (slots->empty()) return;
        auto shared = std::make_shared<const std::tuple<std::decay_t<Args>...>>(std::move(decoded));
        for (const auto& slot : *slots)
            context.HandOff([slots, &slot, shared] { std::apply(slot.handler, *shared); });
    });
}

}  // namespace Mafia::Services::HubService
