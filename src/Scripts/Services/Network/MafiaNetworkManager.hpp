#pragma once
// The one voice connection of the scene: the networking client, its wait box while
// connecting, and three plain events.
//
//   manager.set_NetworkAddress({"10.0.0.5", 7777});
//   manager.onClientConnect.Subscribe([] { ... });   // accepted by the voice server
//   manager.StartClient();
//   ...
//   manager.StopClient();                              // raises onStopClient
//
// Starting shows the wait box "در حال اتصال صدا..."; the connection, a drop or a stop hides
// it. An attempt that the server does not accept within the client's time-out stops the
// client, so the box never stays. Each event is written to the engine log.

#include "Scripts/Services/Network/NetworkAddress.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/net/NetworkClient.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Services::HubService {
class IConnectionProgressBox;
}

namespace Mafia::Services::Network {

class MafiaNetworkManager : public engine::Component {
public:
    static constexpr const char* ConnectingText = "در حال اتصال صدا...";
    static constexpr const char* ConnectingCaption = "لطفا صبر کنید";

    MafiaNetworkManager();
    ~MafiaNetworkManager() override;

    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(std::shared_ptr<HubService::IConnectionProgressBox> progressDialog);

    const Network::NetworkAddress& NetworkAddress() const { return _networkAddress; }
    // Stores the address and aims the client at its host; the port goes to the transport when
    // there is one. Throws std::logic_error when the transport is not the reliable-UDP one.
    void set_NetworkAddress(const Network::NetworkAddress& address);

    void StartClient();
    void StopClient();
    bool isNetworkActive() const;
    bool clientIsConnected() const;

    // The networking client (made with the manager's transport, the reliable-UDP one, and the
    // authenticator beside the manager, if any).
    const std::shared_ptr<engine::net::NetworkClient>& client();

    engine::Event<> onClientConnect;
    engine::Event<> onClientDisconnect;
    engine::Event<> onStopClient;
    // The resets of every page's listeners, at the ends the pages share: the application's
    // restart and the end of the voice client (all three events), the home page's closing
    // (the connect listeners). Listeners are otherwise added and removed by their owners.
    void RemoveAllListeners();
    void RemoveConnectListeners();

protected:
    void OnDestroy() override;

private:
    void OnStartClient();
    void OnClientConnect();
    void OnClientDisconnect();
    void OnStopClient();
    void OnClientError(const std::string& message);
    void HideProgress();
    void Release();

    Network::NetworkAddress _networkAddress;
    std::shared_ptr<HubService::IConnectionProgressBox> _progressDialog;
    std::function<void()> _startingProgress;  // closes the wait box; empty when none
    std::shared_ptr<engine::net::NetworkClient> _client;
    std::vector<engine::SubscriptionToken> _clientEvents;
    engine::SubscriptionToken _errorEvent;
};

}  // namespace Mafia::Services::Network
