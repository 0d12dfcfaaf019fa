#include "Scripts/Services/Network/VoiceSessionService.hpp"

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"

#include <algorithm>
#include <utility>

namespace Mafia::Services::Network {

VoiceSessionService::VoiceSessionService(std::shared_ptr<INetworkService> networkService,
                                         std::shared_ptr<SceneExecutor::ISceneExecutorService> sceneExecutorService,
                                         std::shared_ptr<Debugger::IDebuggerService> debuggerService)
    : _networkService(std::move(networkService)),
      _sceneExecutorService(std::move(sceneExecutorService)),
      _debuggerService(std::move(debuggerService)) {}

MafiaNetworkManager* VoiceSessionService::manager() {
    return _networkService ? _networkService->mafiaNetworkManager() : nullptr;
}

bool VoiceSessionService::isConnected() { return _networkService && _networkService->clientIsConnected(); }

bool VoiceSessionService::isActive() {
    auto* m = manager();
    return m && m->isNetworkActive();
}

void VoiceSessionService::Forget() {
    _connected.Reset();
    _disconnected.Reset();
    _stopped.Reset();
    _listeners = {};
    _dropSeen = false;
    _retryPending = false;
    ++_generation;
}

void VoiceSessionService::Connect(const NetworkAddress& address, Listeners listeners) {
    auto* m = manager();
    if (!m) return;
    Forget();
    m->StopClient();
    m->set_NetworkAddress(address);
    _listeners = std::move(listeners);
    // Runs once and removes itself: a later connection of the client calls nobody back.
    _connected = m->onClientConnect.SubscribeOnce([this] { OnConnect(); });
    _disconnected = m->onClientDisconnect.SubscribeScoped([this] { OnDrop(); });
    // Every stop heard here is a drop (this service's own stops drop the listeners first): an
    // attempt the server never accepts ends in a stop without a disconnect.
    _stopped = m->onStopClient.SubscribeScoped([this] { OnDrop(); });
    m->StartClient();
}

void VoiceSessionService::OnConnect() {
    _dropSeen = false;
    _retryDelay = kFirstRetryDelay;
    if (auto connected = std::exchange(_listeners.connected, nullptr)) connected();
}

void VoiceSessionService::OnDrop() {
    // A disconnect is followed by the client's stop: one drop.
    if (std::exchange(_dropSeen, true)) return;
    if (_debuggerService) _debuggerService->LogError(VoiceErrorText);
    if (_retryPending || !_sceneExecutorService) return;
    _retryPending = true;
    const float delay = _retryDelay;
    _retryDelay = std::min(_retryDelay * 2, kMaxRetryDelay);
    _sceneExecutorService->DelayedRun(
        [weak = weak_from_this(), generation = _generation] {
            auto self = weak.lock();
            if (!self || generation != self->_generation) return;
            self->_retryPending = false;
            // A copy: the owner's answer may connect again, which replaces the listeners.
            if (auto dropped = self->_listeners.dropped) dropped();
        },
        delay);
}

void VoiceSessionService::Stop(Action then) {
    Forget();
    _retryDelay = kFirstRetryDelay;
    // The client's stop is raised inside the call.
    if (auto* m = manager()) m->StopClient();
    if (then) then();
}

engine::ScopedSubscription VoiceSessionService::OnEveryConnect(Action listener) {
    auto* m = manager();
    if (!m || !listener) return {};
    return m->onClientConnect.SubscribeScoped(std::move(listener));
}

void VoiceSessionService::RemoveConnectListeners() {
    _listeners.connected = nullptr;
    _connected.Reset();
    if (auto* m = manager()) m->RemoveConnectListeners();
}

void VoiceSessionService::Reset() {
    Forget();
    _retryDelay = kFirstRetryDelay;
    if (auto* m = manager()) {
        m->RemoveAllListeners();
        m->StopClient();
    }
}

}  // namespace Mafia::Services::Network
