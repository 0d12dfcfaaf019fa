// The hub transport's WebSocket reads and writes over TLS (wss).

#include "engine/hub/HubWebSocketOperations.ipp"

namespace engine::hub::detail {

void ReadWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws,
                   std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended) {
    ReadOn(impl, s, ws, std::move(received), std::move(ended));
}

void WriteWebSocket(HubTransport::Impl& impl, const StepPointer& s, TlsWebSocket& ws,
                    std::function<void(std::optional<std::string>)> done) {
    WriteOn(impl, s, ws, std::move(done));
}

}  // namespace engine::hub::detail
