#pragma once
// The client's one voice session: every page that talks by voice (the lobby room, the main
// menu's game road, the tables and their footers, the search and live-games hand-overs) goes
// through it and never drives the network manager itself.
//
//   session->Connect({host, port}, {.connected = [] { /* in the room */ },
//                                   .dropped = [] { /* ask for the address again */ }});
//   ...
//   session->Stop([] { /* the client is down: go on */ });
//
// One connection has one owner: a Connect replaces the listeners of the one before it, so a
// hand-over never answers the next road's connection.

#include "Scripts/Services/Network/NetworkAddress.hpp"
#include "engine/Event.hpp"

#include <functional>

namespace Mafia::Services::Network {

class IVoiceSessionService {
public:
    using Action = std::function<void()>;

    // The pause before a dropped connection is answered: the first, doubled by every drop in
    // a row up to the last; a connection the server accepts starts again from the first.
    static constexpr float kFirstRetryDelay = 1.0f;  // seconds of game time
    static constexpr float kMaxRetryDelay = 8.0f;
    // Logged on every drop.
    static constexpr const char* VoiceErrorText = "Voice Error";

    // What the owner of one connection hears.
    struct Listeners {
        // Once, on the first accepted connection after the Connect; then it removes itself.
        Action connected;
        // After the pause, for a drop: the connection lost, or an attempt that ended before the
        // server accepted it. One pause waits at a time; drops meanwhile add nothing.
        Action dropped;
    };

    virtual ~IVoiceSessionService() = default;

    // Accepted by the voice server.
    virtual bool isConnected() = 0;
    // Starting or connected.
    virtual bool isActive() = 0;

    // Aims the client at the address and starts it: a running client is stopped first (that
    // stop is nobody's drop) and the listeners of the connection before are dropped unrun.
    virtual void Connect(const NetworkAddress& address, Listeners listeners) = 0;
    // Ends the connection and its listeners, with no drop to answer. `then` runs exactly once:
    // after the client has stopped, or at once when none was running.
    virtual void Stop(Action then = nullptr) = 0;

    // A listener of every accepted connection, whoever made it, for as long as the guard lives.
    [[nodiscard]] virtual engine::ScopedSubscription OnEveryConnect(Action listener) = 0;
    // The home page's closing: every connect listener goes (the connection's own included).
    virtual void RemoveConnectListeners() = 0;
    // The end the disconnected player's restart shares: every listener of the client's events
    // goes, then the client stops.
    virtual void Reset() = 0;

    // The pause the next drop will wait.
    virtual float retryDelay() const = 0;
};

}  // namespace Mafia::Services::Network
