#pragma once
// What the device says about its network: the source the reachability test reads. The engine's
// device facts implement it; tests give their own.

namespace Mafia::Services::Infrastructure {

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    // True when the device has any network at all (carrier data or a local network). It says
    // nothing about whether the game server can be reached.
    virtual bool IsReachable() = 0;
};

}  // namespace Mafia::Services::Infrastructure
