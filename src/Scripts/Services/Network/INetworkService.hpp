#pragma once
// How the rest of the client reaches the voice connection.

namespace Mafia::Services::Network {

class MafiaNetworkManager;

class INetworkService {
public:
    virtual ~INetworkService() = default;
    // Whether the voice client is connected (accepted by the voice server).
    virtual bool clientIsConnected() = 0;
    // The scene's one network manager; null when the scene has none.
    virtual MafiaNetworkManager* mafiaNetworkManager() = 0;
};

}  // namespace Mafia::Services::Network
