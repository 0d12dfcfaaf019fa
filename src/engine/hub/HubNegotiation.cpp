/*
 * Checks HTTP header names and values and turns a negotiation reply into one step: fail, negotiate
 * again elsewhere, or connect. A redirect changes the redirect count and possibly the headers kept
 * in the object, so one object has to serve a whole start. The next request has to take its
 * headers after the reply was handled, or it would miss a new token.
 */
#include "engine/hub/HubNegotiation.hpp"

#include <algorithm>
#include <cctype>

namespace engine::hub::detail {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The kind stays at its default, Fail, so only the reason is set.
NegotiationStep Failed(std::string reason) {
    NegotiationStep out;
    out.reason = std::move(reason);
    return out;
}

}  // namespace

bool IsHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool IsHeaderValue(std::string_view value) {
    for (char c : value) {
        // Compared as unsigned, so bytes from 0x80 up pass instead of counting as negative where
        // char is signed.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) return false;
    }
    return true;
}

void SetHeader(Headers& headers, std::string name, std::string value) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) {
            n = std::move(name);
            v = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

NegotiationStep Negotiation::OnReply(const HubUrl& from, unsigned status, std::string_view body) {
    if (status < 200 || status > 299) return Failed("the negotiation failed with HTTP status " + std::to_string(status));
    auto reply = ParseNegotiateReply(body);
    if (reply.error) return Failed(*reply.error);
    if (reply.redirectUrl) {
        // Counted before the comparison: with a maximum of 5 the fifth redirect is followed and
        // the sixth fails.
        if (++_redirects > _maximumRedirects) return Failed("the negotiation was redirected too many times");
        auto target = ParseHubUrl(*reply.redirectUrl);
        if (!target) return Failed("the negotiation redirected to an address that is not http or https");
        if (reply.accessToken) {
            // Checked before it is stored, as a line break in the token would end the header line
            // early.
            if (!IsHeaderValue(*reply.accessToken)) return Failed("the negotiation redirect carries an invalid token");
            SetHeader(_headers, "Authorization", "Bearer " + *reply.accessToken);
        }
        NegotiationStep out;
        out.kind = NegotiationStep::Kind::Redirect;
        out.url = std::move(*target);
        return out;
    }
    NegotiationStep out;
    out.kind = NegotiationStep::Kind::Connect;
    out.url = from;
    out.connectionId = std::move(reply.connectionId);
    out.connectionToken = std::move(reply.connectionToken);
    return out;
}

}  // namespace engine::hub::detail
