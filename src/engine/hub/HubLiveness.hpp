#pragma once
// When an open connection sends its keep-alive Ping and when it counts the server as silent,
// from the times of its last write and its last read, on a clock given to it (steady time by
// default). The connection arms its timers at these times and asks again when they fire, as
// a write or a read in between moves them. Only the hub's .cpp files include this.

#include <chrono>
#include <functional>
#include <utility>

namespace engine::hub::detail {

class Liveness {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // An interval or time-out of zero or less turns that check off.
    Liveness(std::chrono::milliseconds keepAliveInterval, std::chrono::milliseconds serverTimeout,
             Now now = &Clock::now)
        : _keepAliveInterval(keepAliveInterval), _serverTimeout(serverTimeout), _now(std::move(now)) {}

    // Something was written, or read, just now.
    void Sent() { _lastSent = _now(); }
    void Received() { _lastReceived = _now(); }

    bool keepsAlive() const { return _keepAliveInterval.count() > 0; }
    bool watchesServer() const { return _serverTimeout.count() > 0; }

    // When a Ping is due if nothing else is written; and whether it is due now.
    Clock::time_point PingDueAt() const { return _lastSent + _keepAliveInterval; }
    bool PingDue() const { return keepsAlive() && _now() - _lastSent >= _keepAliveInterval; }

    // When the server counts as silent if nothing is read; and whether it is now.
    Clock::time_point SilentAt() const { return _lastReceived + _serverTimeout; }
    bool ServerSilent() const { return watchesServer() && _now() - _lastReceived >= _serverTimeout; }

    std::chrono::milliseconds serverTimeout() const { return _serverTimeout; }

private:
    std::chrono::milliseconds _keepAliveInterval;
    std::chrono::milliseconds _serverTimeout;
    Now _now;
    Clock::time_point _lastSent{};
    Clock::time_point _lastReceived{};
};

}  // namespace engine::hub::detail
