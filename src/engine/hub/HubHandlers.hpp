#pragma once
// The handlers a hub connection calls, by key (a message name; the closed handlers under one
// key of their own): several per key, in the order added, added and removed from any thread at
// any time. The lists are copied on change, so a dispatch walks the list of its moment without
// a lock; a handler removed meanwhile is marked and not called any more.

#include "engine/Event.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::hub::detail {

template <class Handler>
class HandlerRegistry {
public:
    struct Slot {
        std::uint64_t id = 0;
        Handler handler;
        std::atomic<bool> alive{true};
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    engine::SubscriptionToken Add(std::string key, Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->id = engine::detail::NextSubscriptionId();
        slot->handler = std::move(handler);
        std::lock_guard lock(_mutex);
        auto& list = _lists[std::move(key)];
        auto copy = list ? std::make_shared<List>(*list) : std::make_shared<List>();
        copy->push_back(slot);
        list = std::move(copy);
        return engine::SubscriptionToken(slot->id);
    }

    // False when no handler holds the token.
    bool Remove(engine::SubscriptionToken token) {
        std::lock_guard lock(_mutex);
        for (auto it = _lists.begin(); it != _lists.end(); ++it) {
            const List& list = *it->second;
            auto found = std::find_if(list.begin(), list.end(), [&](const auto& slot) { return slot->id == token.id(); });
            if (found == list.end()) continue;
            (*found)->alive.store(false, std::memory_order_release);
            auto copy = std::make_shared<List>();
            for (const auto& slot : list)
                if (slot->id != token.id()) copy->push_back(slot);
            if (copy->empty()) {
                _lists.erase(it);
            } else {
                it->second = std::move(copy);
            }
            return true;
        }
        return false;
    }

    void RemoveAll(std::string_view key) {
        std::lock_guard lock(_mutex);
        auto it = _lists.find(key);
        if (it == _lists.end()) return;
        for (const auto& slot : *it->second) slot->alive.store(false, std::memory_order_release);
        _lists.erase(it);
    }

    // The key's handlers at this moment; null when it has none.
    std::shared_ptr<const List> Find(std::string_view key) const {
        std::lock_guard lock(_mutex);
        auto it = _lists.find(key);
        return it == _lists.end() ? nullptr : it->second;
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const List>, std::less<>> _lists;
};

}  // namespace engine::hub::detail
