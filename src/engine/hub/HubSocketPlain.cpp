// The hub transport's operations on plain sockets (http and ws).

#include "engine/hub/HubSocketOperations.ipp"

namespace engine::hub::detail {

// Binds the shared socket templates to the unencrypted stream types, so overload resolution on the
// stream the transport holds picks these versions for http and ws. Each function passes on the
// step pointer, which keeps the stream and its buffers alive while an operation is pending.
void SendNegotiationRequest(HubTransport::Impl& impl, const StepPointer& s, beast::tcp_stream& stream,
                            std::function<void(NegotiationResponse)> done) {
    SendRequestOn(impl, s, stream, std::move(done));
}

void UpgradeWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws, const std::string& target,
                      const Headers& headers, const WebSocketSettings& settings, UpgradeDone done) {
    UpgradeOn(impl, s, ws, target, headers, settings, std::move(done));
}

void ReadWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws,
                   std::function<void(std::string_view)> received, std::function<void(TransportEnd)> ended) {
    ReadOn(impl, s, ws, std::move(received), std::move(ended));
}

// No text parameter: HubTransport::Write has already moved the message into the step's inFlight,
// which must stay unchanged until done.
void WriteWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws,
                    std::function<void(std::optional<std::string>)> done) {
    WriteOn(impl, s, ws, std::move(done));
}

void CloseWebSocket(HubTransport::Impl& impl, const StepPointer& s, PlainWebSocket& ws, std::function<void()> done) {
    CloseOn(impl, s, ws, std::move(done));
}

}  // namespace engine::hub::detail
