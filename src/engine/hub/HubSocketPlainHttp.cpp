// The hub transport's negotiation request over plain sockets (http).

#include "engine/hub/HubHttpOperations.ipp"

namespace engine::hub::detail {

void SendNegotiationRequest(HubTransport::Impl& impl, const StepPointer& s, beast::tcp_stream& stream,
                            std::function<void(NegotiationResponse)> done) {
    SendRequestOn(impl, s, stream, std::move(done));
}

}  // namespace engine::hub::detail
