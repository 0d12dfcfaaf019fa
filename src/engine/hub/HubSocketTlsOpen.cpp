// The hub transport's WebSocket upgrade and close over TLS (wss).

#include "engine/hub/HubSocketOperations.ipp"

namespace engine::hub::detail {

void UpgradeWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws, const std::string& target,
                      const Headers& headers, const WebSocketSettings& settings, UpgradeDone done) {
    UpgradeOn(impl, s, ws, target, headers, settings, std::move(done));
}

void CloseWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws, std::function<void()> done) {
    CloseOn(impl, s, ws, std::move(done));
}

}  // namespace engine::hub::detail
