#pragma once
// The player's realtime channel outside any game. Only its start and stop are declared so far.

#include <functional>

namespace Mafia::Services::HubService {

class IMainHubService {
public:
    virtual ~IMainHubService() = default;

    // When no connection exists and the player is signed in: connects (with a wait box) and,
    // once the start has ended whatever its outcome, calls onStarted on the main thread.
    // Otherwise does nothing and calls nothing. onStarted may be empty.
    virtual void StartHub(std::function<void()> onStarted) = 0;
    // When a connection exists: stops it and, once stopped, drops it and calls onStopped on the
    // main thread. With no connection: calls onStopped at once, inside the call. May be empty.
    virtual void StopHub(std::function<void()> onStopped) = 0;
};

}  // namespace Mafia::Services::HubService
