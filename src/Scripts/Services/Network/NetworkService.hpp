#pragma once

#include "Scripts/Services/Application/IApplicationRestartHook.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "engine/Container.hpp"
#include "engine/FoundObject.hpp"

#include <memory>

namespace Mafia::Services::Network {

// Finds the scene's network manager (and again after its scene was replaced). Before a
// restart it removes every listener of the manager's three events, then stops a running
// client, so the old connection neither talks on after the reload nor calls into it.
class NetworkService final : public INetworkService, public Application::IApplicationRestartHook {
public:
    using Inject = engine::Inject<engine::Engine>;
    explicit NetworkService(std::shared_ptr<engine::Engine> engine);

    bool clientIsConnected() override;
    MafiaNetworkManager* mafiaNetworkManager() override;

    void OnBeforeRestart() override;

private:
    std::shared_ptr<engine::Engine> _engine;
    engine::FoundObject<MafiaNetworkManager> _manager;
};

}  // namespace Mafia::Services::Network
