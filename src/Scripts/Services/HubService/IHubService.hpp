#pragma once
// What every hub service offers besides its messages and calls: start and stop of its one
// connection, and the connection notifications. Everything runs on the main thread.

#include "Scripts/Services/HubService/HubCall.hpp"
#include "engine/Event.hpp"
#include "engine/Task.hpp"

#include <functional>

namespace Mafia::Services::HubService {

class IHubService : public IHubCaller {
public:
    virtual ~IHubService() = default;

    // A stop asked for by the client ended the connection.
    virtual engine::Event<>& onClosedPurposefully() = 0;
    // The connection ended any other way (server close, lost network, transport error).
    virtual engine::Event<>& onFailedPurposefully() = 0;
    virtual engine::Event<>& onConnected() = 0;
    // Offered, never raised: no connection reconnects on its own.
    virtual engine::Event<>& onReconnected() = 0;
    virtual engine::Event<>& onReconnecting() = 0;

    // When no connection exists and the player is signed in: connects (with a wait box) and,
    // once connected, calls onStarted on the main thread. Otherwise does nothing and calls
    // nothing. onStarted may be empty.
    virtual void StartHub(std::function<void()> onStarted) = 0;
    virtual engine::Task StartHubAsync() = 0;
    // When a connection exists: stops it and, once stopped, drops it and calls onStopped on the
    // main thread. With no connection: calls onStopped at once, inside the call. May be empty.
    virtual void StopHub(std::function<void()> onStopped) = 0;
    virtual engine::Task StopHubAsync() = 0;
};

}  // namespace Mafia::Services::HubService
