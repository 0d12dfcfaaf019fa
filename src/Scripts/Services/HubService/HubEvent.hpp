#pragma once
// The message events of a hub class and how a server message is bound to one.
//
// A hub class declares one HubMessageEvent per server message it listens to, with the
// message's argument types in order, and registers each under the message's exact name
// (see HubBinding.hpp):
//
//   HubMessageEvent<std::string, std::string> lobbyRemoved;
//   ...
//   BindEvent(*this, HubEvent{"LobbyRemoved"}, lobbyRemoved);
//
// The receive thread reads the subscriber list while the main thread may change it, so the
// list is replaced as a whole on every change and readers work on the list they took.

#include "engine/Event.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Mafia::Services::HubService {

// The binding of one server message to an event: the message's name, whether a received
// message is written to the debug log, and whether it carries a whole state that replaces the
// one before (a game's state: consecutive ones still waiting for the main thread are taken as
// the last alone; never a per-action message).
struct HubEvent {
    std::string name;
    bool PrintEventReceived = true;
    bool replacesLast = false;
};

template <class... Args>
class HubMessageEvent {
public:
    using Handler = std::function<void(Args...)>;
    struct Slot {
        engine::SubscriptionToken token;
        Handler handler;
    };
    using Snapshot = std::shared_ptr<const std::vector<Slot>>;

    HubMessageEvent() : _core(std::make_shared<Core>()) {}
    HubMessageEvent(const HubMessageEvent&) = delete;
    HubMessageEvent& operator=(const HubMessageEvent&) = delete;

    engine::SubscriptionToken Subscribe(Handler handler) {
        engine::SubscriptionToken token(engine::detail::NextSubscriptionId());
        std::lock_guard lock(_core->mutex);
        auto next = std::make_shared<std::vector<Slot>>(*_core->slots);
        next->push_back(Slot{token, std::move(handler)});
        _core->slots = std::move(next);
        return token;
    }
    bool Unsubscribe(engine::SubscriptionToken token) {
        std::lock_guard lock(_core->mutex);
        auto next = std::make_shared<std::vector<Slot>>(*_core->slots);
        const auto before = next->size();
        std::erase_if(*next, [token](const Slot& slot) { return slot.token == token; });
        if (next->size() == before) return false;
        _core->slots = std::move(next);
        return true;
    }
    std::size_t count() const { return snapshot()->size(); }

    // The subscribers at this moment, in the order added.
    Snapshot snapshot() const { return _core->Get(); }

    // Calls every subscriber of the moment on the calling thread.
    void Invoke(Args... args) const {
        auto slots = snapshot();
        for (const auto& slot : *slots) slot.handler(args...);
    }

    // What the receive thread holds: the list outlives the hub object that declared it.
    struct Core {
        mutable std::mutex mutex;
        Snapshot slots = std::make_shared<const std::vector<Slot>>();
        Snapshot Get() const {
            std::lock_guard lock(mutex);
            return slots;
        }
    };
    std::shared_ptr<const Core> core() const { return _core; }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Mafia::Services::HubService
