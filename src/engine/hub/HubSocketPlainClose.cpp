// The hub transport's WebSocket close over plain sockets (ws).

#include "engine/hub/HubWebSocketOperations.ipp"

namespace engine::hub::detail {

void CloseWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws, std::function<void()> done) {
    CloseOn(impl, s, ws, std::move(done));
}

}  // namespace engine::hub::detail
