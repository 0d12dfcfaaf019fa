/*
 * Wraps a networking client that is created on first use and turns its events into wait-box
 * changes, log lines and the manager's own public events. Control runs from set_NetworkAddress and
 * StartClient into the client, then back through the private handlers. The wait box is held as a
 * closing function those handlers share, so whichever comes first closes it. Release cuts the ties
 * to the client.
 */
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"

#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/Network/AuthenticationMessages.hpp"
#include "Scripts/Services/Network/MafiaNetworkAuthenticator.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

#include <stdexcept>

namespace Mafia::Services::Network {

MafiaNetworkManager::MafiaNetworkManager() = default;

MafiaNetworkManager::~MafiaNetworkManager() { Release(); }

void MafiaNetworkManager::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &MafiaNetworkManager::Construct);
}

void MafiaNetworkManager::Construct(std::shared_ptr<HubService::IConnectionProgressBox> progressDialog) {
    _progressDialog = std::move(progressDialog);
}

// Creates the client on the first call and returns the same one until Release. The result is a
// reference to the member, which Release empties, so a caller that keeps the client must copy the
// pointer.
const std::shared_ptr<engine::net::NetworkClient>& MafiaNetworkManager::client() {
    if (_client) return _client;
    _client = std::make_shared<engine::net::NetworkClient>(engine());
    _client->set_transport(std::make_unique<engine::net::ReliableUdpTransport>());
    if (auto* authenticator = GetComponent<MafiaNetworkAuthenticator>()) _client->set_authenticator(authenticator);
    // Release unsubscribes by position, so the order here must match its indexes: 0 starting, 1
    // connected, 2 disconnected, 3 stopped.
    _clientEvents = {
        _client->starting.Subscribe([this] { OnStartClient(); }),
        _client->connected.Subscribe([this] { OnClientConnect(); }),
        _client->disconnected.Subscribe([this] { OnClientDisconnect(); }),
        _client->stopped.Subscribe([this] { OnStopClient(); }),
    };
    _errorEvent = _client->error.Subscribe([this](const std::string& message) { OnClientError(message); });
    return _client;
}

void MafiaNetworkManager::set_NetworkAddress(const Network::NetworkAddress& address) {
    _networkAddress = address;
    // Creates the client when there is none yet, so an address can be set before the first start.
    auto& c = *client();
    c.set_networkAddress(address.host);
    auto* transport = c.transport();
    if (!transport) return;
    auto* udp = dynamic_cast<engine::net::ReliableUdpTransport*>(transport);
    if (!udp)
        throw std::logic_error(std::string("The voice network manager must use the ReliableUdpTransport, not ") +
                               transport->kind());
    udp->port = address.port;
}

void MafiaNetworkManager::StartClient() { client()->Start(); }
// Does not go through client(), so a stop before any start creates nothing.
void MafiaNetworkManager::StopClient() {
    if (_client) _client->Stop();
}
bool MafiaNetworkManager::isNetworkActive() const { return _client && _client->isActive(); }
bool MafiaNetworkManager::clientIsConnected() const { return _client && _client->isConnected(); }

void MafiaNetworkManager::HideProgress() {
    // Emptied before it is called: when a disconnect is followed by a stop, the box is closed once
    // and the second call finds nothing.
    if (auto close = std::exchange(_startingProgress, {})) close();
}

void MafiaNetworkManager::OnStartClient() {
    // Closes a box left from an earlier start before its closing function is overwritten.
    HideProgress();
    if (_progressDialog) _startingProgress = _progressDialog->Show(ConnectingText, ConnectingCaption);
    engine().log().Info("OnStartClient");
}

void MafiaNetworkManager::OnClientConnect() {
    HideProgress();
    onClientConnect();
    engine().log().Info("OnClientConnect");
}

void MafiaNetworkManager::OnClientDisconnect() {
    HideProgress();
    onClientDisconnect();
    engine().log().Info("OnClientDisconnect");
}

void MafiaNetworkManager::OnStopClient() {
    HideProgress();
    onStopClient();
    engine().log().Info("OnStopClient");
}

void MafiaNetworkManager::OnClientError(const std::string& message) {
    engine().log().Error("OnClientError\n" + message);
}

void MafiaNetworkManager::Release() {
    // OnDestroy and the destructor both call this; whichever comes second finds no client and
    // returns.
    if (!_client) return;
    // The client may outlive the manager (the voice system holds it too): it must not call
    // back into it. It lets go of its connection without a word to anyone.
    _client->starting.Unsubscribe(_clientEvents.at(0));
    _client->connected.Unsubscribe(_clientEvents.at(1));
    _client->disconnected.Unsubscribe(_clientEvents.at(2));
    _client->stopped.Unsubscribe(_clientEvents.at(3));
    _client->error.Unsubscribe(_errorEvent);
    // The authenticator may be gone already: the client forgets it and its handler.
    _client->set_authenticator(nullptr);
    _client->UnregisterHandler<AuthenticationResponseMessage>();
    // With the subscriptions above gone, this stop raises none of the manager's own events.
    _client->Stop();
    _client.reset();
    _startingProgress = {};
}

void MafiaNetworkManager::OnDestroy() { Release(); }

// Clears only the public events. The manager's own subscriptions to the client stay, so a later
// stop still hides the box and is logged.
void MafiaNetworkManager::RemoveAllListeners() {
    onStopClient.UnsubscribeAll();
    RemoveConnectListeners();
    onClientDisconnect.UnsubscribeAll();
}

void MafiaNetworkManager::RemoveConnectListeners() { onClientConnect.UnsubscribeAll(); }

}  // namespace Mafia::Services::Network
