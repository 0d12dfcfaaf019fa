#pragma once
// The negotiation's decisions, without any networking: the header rules of the connection,
// and what a negotiation reply leads to (fail, negotiate again elsewhere, or open the
// WebSocket). Only the hub's .cpp files include this.

#include "engine/hub/HubProtocol.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace engine::hub::detail {

// An HTTP field name (an RFC 9110 token).
bool IsHeaderName(std::string_view name);
// A field value without control characters (tabs allowed): nothing can be injected with it.
bool IsHeaderValue(std::string_view value);
// Sets a header, replacing one of the same name in any letter case.
void SetHeader(Headers& headers, std::string name, std::string value);

// What to do after a negotiation reply.
struct NegotiationStep {
    enum class Kind : std::uint8_t { Fail, Redirect, Connect };
    Kind kind = Kind::Fail;
    std::string reason;           // with Fail
    HubUrl url;                   // with Redirect: where to negotiate; with Connect: the hub
    std::string connectionId;     // with Connect
    std::string connectionToken;  // with Connect: a secret, never logged
};

// One start's negotiation: the headers it sends (a redirect's token replaces the
// authorization) and the redirects it has followed.
class Negotiation {
public:
    Negotiation(Headers headers, int maximumRedirects)
        : _headers(std::move(headers)), _maximumRedirects(maximumRedirects) {}

    // The reply (HTTP status and body) of the negotiation at from.
    NegotiationStep OnReply(const HubUrl& from, unsigned status, std::string_view body);

    const Headers& headers() const { return _headers; }

private:
    Headers _headers;
    int _maximumRedirects;
    int _redirects = 0;
};

}  // namespace engine::hub::detail
