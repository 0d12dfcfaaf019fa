#pragma once
// A hub declared as data: its table of server messages, in the hub's declaration order, each
// row a message's exact name and the service event it raises. The event's argument types are
// the message's, so the row says everything the binding needs.
//
//   constexpr auto kMessages = std::tuple{
//       HubMessage("OnlineMemberCountChanges", &IGroupHubService::onlineMemberCountChanges),
//       HubMessage("OnGroupDeleted", &IGroupHubService::groupDeleted),
//   };
//   class GroupHub final : public TableHub<GroupHub, kMessages> {
//   public:
//       using TableHub::TableHub;
//   };
//
//   // CreateHub of the service:
//   auto hub = std::make_shared<GroupHub>(address, deviceId, std::move(token), base.hubDependencies());
//   RaiseServiceEvents(kMessages, hub->events, *this);
//
// Include it only in the .cpp files of hub services (it brings in the JSON codec).

#include "Scripts/Services/HubService/HubBinding.hpp"
#include "engine/Event.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Mafia::Services::HubService {

template <class Owner, class... Args>
struct HubMessageRow {
    using HubEventType = HubMessageEvent<Args...>;
    const char* name;
    engine::Event<Args...> Owner::*event;  // of the service's interface, or of the service itself
    bool replacesLast = false;             // a whole state (see HubEvent)
};

template <class Owner, class... Args>
constexpr HubMessageRow<Owner, Args...> HubMessage(const char* name, engine::Event<Args...> Owner::*event) {
    return {name, event};
}
// The row of a message that carries a whole state replacing the one before.
template <class Owner, class... Args>
constexpr HubMessageRow<Owner, Args...> HubState(const char* name, engine::Event<Args...> Owner::*event) {
    return {name, event, true};
}

template <class Rows>
struct HubEventsOf;
template <class... Rows>
struct HubEventsOf<std::tuple<Rows...>> {
    using type = std::tuple<typename Rows::HubEventType...>;
};

// Calls f(row, hub event) for every row, in table order.
template <class Rows, class Events, class F>
void ForEachHubMessage(const Rows& rows, Events& events, F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::get<I>(rows), std::get<I>(events)), ...);
    }(std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

// The hub class of a table: one event per row, bound to the message of the row's name.
template <class THub, const auto& Rows>
class TableHub : public Hub<THub> {
    using RowsType = std::remove_cvref_t<decltype(Rows)>;

public:
    TableHub(std::string address, std::string deviceId, AccessTokenSource accessToken, HubDependencies dependencies)
        : Hub<THub>(std::move(address), std::move(deviceId), std::move(accessToken), std::move(dependencies)) {
        ForEachHubMessage(Rows, events,
                          [this](const auto& row, auto& event) {
                              this->BindEvent(HubEvent{row.name, true, row.replacesLast}, event);
                          });
    }

    typename HubEventsOf<RowsType>::type events;
};

// One subscriber on the hub's event that raises the service's event with the same arguments.
template <class Owner, class... Args, class Service>
void RaiseServiceEvent(const HubMessageRow<Owner, Args...>& row, HubMessageEvent<Args...>& event, Service& service,
                       std::weak_ptr<const void> lifetime) {
    auto& target = static_cast<Owner&>(service).*row.event;
    event.Subscribe([&target, lifetime = std::move(lifetime)](Args... args) {
        if (lifetime.lock()) target.Invoke(args...);
    });
}

// Every row's subscriber, made before the hub starts.
template <class Rows, class Events, class Service>
void RaiseServiceEvents(const Rows& rows, Events& events, Service& service, const std::weak_ptr<const void>& lifetime) {
    ForEachHubMessage(rows, events, [&](const auto& row, auto& event) { RaiseServiceEvent(row, event, service, lifetime); });
}

}  // namespace Mafia::Services::HubService
