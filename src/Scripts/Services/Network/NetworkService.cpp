/*
 * Answers for the scene's network manager by asking for it on every call; with no manager the
 * client counts as not connected and a restart has nothing to stop.
 */
#include "Scripts/Services/Network/NetworkService.hpp"

#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Services::Network {

NetworkService::NetworkService(std::shared_ptr<engine::Engine> engine) : _engine(std::move(engine)) {}

MafiaNetworkManager* NetworkService::mafiaNetworkManager() { return _manager.Get(*_engine); }

bool NetworkService::clientIsConnected() {
    auto* manager = mafiaNetworkManager();
    return manager && manager->clientIsConnected();
}

void NetworkService::OnBeforeRestart() {
    auto* manager = mafiaNetworkManager();
    if (!manager) return;
    // Comes first because StopClient raises onStopClient, which listeners would otherwise hear in
    // mid-restart.
    manager->RemoveAllListeners();
    manager->StopClient();
}

}  // namespace Mafia::Services::Network
