#pragma once
// The voice session over the scene's network manager (found again after a restart replaced
// the scene). The listeners of one connection are held as guards on the manager's events and
// go with the next Connect or Stop; the pause after a drop runs on the scene executor and a
// generation makes a pause of an earlier connection do nothing.

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <memory>

namespace Mafia::Services::Network {

class MafiaNetworkManager;

class VoiceSessionService final : public IVoiceSessionService,
                                  public std::enable_shared_from_this<VoiceSessionService> {
public:
    using Inject = engine::Inject<INetworkService, SceneExecutor::ISceneExecutorService, Debugger::IDebuggerService>;
    VoiceSessionService(std::shared_ptr<INetworkService> networkService,
                        std::shared_ptr<SceneExecutor::ISceneExecutorService> sceneExecutorService,
                        std::shared_ptr<Debugger::IDebuggerService> debuggerService);

    bool isConnected() override;
    bool isActive() override;
    void Connect(const NetworkAddress& address, Listeners listeners) override;
    void Stop(Action then = nullptr) override;
    engine::ScopedSubscription OnEveryConnect(Action listener) override;
    void RemoveConnectListeners() override;
    void Reset() override;
    float retryDelay() const override { return _retryDelay; }

private:
    MafiaNetworkManager* manager();
    // The connection's listeners and its waiting pause go; the pause length stays.
    void Forget();
    void OnConnect();
    void OnDrop();

    std::shared_ptr<INetworkService> _networkService;
    std::shared_ptr<SceneExecutor::ISceneExecutorService> _sceneExecutorService;
    std::shared_ptr<Debugger::IDebuggerService> _debuggerService;

    Listeners _listeners;
    engine::ScopedSubscription _connected;
    engine::ScopedSubscription _disconnected;
    engine::ScopedSubscription _stopped;
    bool _dropSeen = false;  // the current connection's drop was heard
    bool _retryPending = false;
    std::uint64_t _generation = 0;
    float _retryDelay = kFirstRetryDelay;
};

}  // namespace Mafia::Services::Network
