// The hub transport's WebSocket upgrade over TLS (wss).

#include "engine/hub/HubWebSocketOperations.ipp"

namespace engine::hub::detail {

void UpgradeWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws, const std::string& target,
                      const Headers& headers, const WebSocketSettings& settings, UpgradeDone done) {
    UpgradeOn(impl, s, ws, target, headers, settings, std::move(done));
}

}  // namespace engine::hub::detail
