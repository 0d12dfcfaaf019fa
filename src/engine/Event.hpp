#pragma once
// Multicast events with subscription tokens.
//
//   engine::Event<int, int> changed;
//   auto token = changed.Subscribe([](int oldValue, int newValue) { ... });
//   changed.Invoke(1, 2);
//   changed.Unsubscribe(token);
//
// Every subscription gets its own token, so the same handler may be added twice and each
// copy removed on its own. Dispatch runs over a snapshot: handlers added during a dispatch
// are first called by the next one; handlers removed during a dispatch are not called
// any more, not even later in the same dispatch. A ScopedSubscription removes its
// subscription when it goes away; it may outlive the event. SubscribeOnce hears one call.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class SubscriptionToken {
public:
    SubscriptionToken() = default;
    explicit SubscriptionToken(std::uint64_t id) : _id(id) {}
    std::uint64_t id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    friend bool operator==(SubscriptionToken, SubscriptionToken) = default;

private:
    std::uint64_t _id = 0;
};

namespace detail {
inline std::uint64_t NextSubscriptionId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// What a ScopedSubscription needs of an event, whatever its arguments.
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual bool Remove(SubscriptionToken token) = 0;
    virtual bool Contains(SubscriptionToken token) const = 0;
};
}  // namespace detail

class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<detail::EventStateBase> state, SubscriptionToken token)
        : _state(std::move(state)), _token(token) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept { *this = std::move(other); }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _token = std::exchange(other._token, SubscriptionToken{});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (auto state = _state.lock(); state && _token) state->Remove(_token);
        _state.reset();
        _token = SubscriptionToken{};
    }
    SubscriptionToken token() const { return _token; }
    // Still subscribed: not reset, its event alive, and (a one-shot) not yet called.
    bool active() const {
        auto state = _state.lock();
        return state && _token && state->Contains(_token);
    }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    SubscriptionToken _token;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionToken Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->token = SubscriptionToken(detail::NextSubscriptionId());
        slot->handler = std::move(handler);
        _state->slots.push_back(slot);
        return slot->token;
    }

    // Subscribes and returns a guard that unsubscribes when it is destroyed.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Handler handler) {
        auto token = Subscribe(std::move(handler));
        return ScopedSubscription(std::weak_ptr<detail::EventStateBase>(_state), token);
    }

    // Subscribes for one call: the handler is removed before it runs, so it runs at most once
    // even when it raises the event again. The guard removes it unrun.
    [[nodiscard]] ScopedSubscription SubscribeOnce(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->token = SubscriptionToken(detail::NextSubscriptionId());
        std::weak_ptr<State> state = _state;
        slot->handler = [state, token = slot->token, handler = std::move(handler)](Args... args) {
            auto owner = state.lock();
            // The dispatch's snapshot keeps the slot, and so this handler, alive while it runs.
            if (!owner || !owner->Remove(token)) return;
            handler(args...);
        };
        _state->slots.push_back(slot);
        return ScopedSubscription(std::weak_ptr<detail::EventStateBase>(_state), slot->token);
    }
    // Removes one subscription; false when the token is not (or no longer) subscribed here.
    bool Unsubscribe(SubscriptionToken token) { return _state->Remove(token); }

    void UnsubscribeAll() {
        for (auto& slot : _state->slots) slot->alive = false;
        _state->slots.clear();
    }

    void Invoke(Args... args) const {
        if (_state->slots.empty()) return;
        auto snapshot = _state->slots;
        for (auto& slot : snapshot)
            if (slot->alive) slot->handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    std::size_t count() const { return _state->slots.size(); }
    bool empty() const { return _state->slots.empty(); }

private:
    struct Slot {
        SubscriptionToken token;
        Handler handler;
        bool alive = true;
    };
    struct State final : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;
        bool Remove(SubscriptionToken token) override {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if ((*it)->token == token) {
                    (*it)->alive = false;
                    slots.erase(it);
                    return true;
                }
            }
            return false;
        }
        bool Contains(SubscriptionToken token) const override {
            for (const auto& slot : slots)
                if (slot->token == token) return true;
            return false;
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine
