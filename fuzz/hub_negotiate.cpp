// The hub's negotiation reply, and the redirect address it may carry, read as the connection
// reads them before it upgrades to a WebSocket.

#include "FuzzSupport.hpp"

#include "engine/hub/HubProtocol.hpp"

namespace hub = engine::hub::detail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::AsText(data, size);
    const hub::NegotiateReply reply = hub::ParseNegotiateReply(text);
    if (reply.redirectUrl) {
        if (const auto url = hub::ParseHubUrl(*reply.redirectUrl)) {
            FUZZ_CHECK(!url->port.empty());
            (void)url->HostHeader();
            (void)url->NegotiateTarget();
            (void)url->ForLog();
        }
    }
    if (!reply.error && !reply.redirectUrl) {
        const std::string encoded = hub::PercentEncode(reply.connectionToken);
        FUZZ_CHECK(encoded.find_first_of(" \r\n&?#") == std::string::npos);
    }
    // The address form alone, as a redirect may give any text.
    if (const auto url = hub::ParseHubUrl(text)) (void)url->WebSocketTarget(text);
    return 0;
}
