// The negotiation's decisions without a socket: what each reply leads to, and the headers a
// redirect leaves for the next request.

#include "engine/hub/HubNegotiation.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::hub::detail::Headers;
using engine::hub::detail::HubUrl;
using engine::hub::detail::Negotiation;
using engine::hub::detail::NegotiationStep;
using engine::hub::detail::ParseHubUrl;
using ::testing::HasSubstr;
using Kind = NegotiationStep::Kind;

// The token holds a slash, a space and a plus on purpose: all three must be escaped in a query,
// which the test of the WebSocket target relies on.
const char* const kOffer =
    R"({"negotiateVersion":1,"connectionId":"c-1","connectionToken":"t/1 +",)"
    R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Text","Binary"]}]})";

// The result is not checked before it is dereferenced, so this is only for literals that are known
// to parse.
HubUrl Url(const char* text) { return *ParseHubUrl(text); }

TEST(HubNegotiationTest, EachReplyLeadsToItsStep) {
    struct Case {
        const char* name;
        unsigned status;
        std::string body;
        Kind kind;
        const char* reasonPart;  // with Fail
    };
    // The 401 and 302 rows carry a good offer, so the status alone must refuse them. The "no
    // websockets" row does name the transport, but without the Text format. In the broken token
    // the \r\n are JSON escapes and become a real line break only once the body is parsed, so the
    // check has to look at the parsed token.
    const std::vector<Case> cases = {
        {"offer", 200, kOffer, Kind::Connect, ""},
        {"other success status", 204, kOffer, Kind::Connect, ""},
        {"refused", 401, kOffer, Kind::Fail, "HTTP status 401"},
        {"redirected status", 302, kOffer, Kind::Fail, "HTTP status 302"},
        {"server error", 200, R"({"error":"hub disabled"})", Kind::Fail, "hub disabled"},
        {"not json", 200, "<html>", Kind::Fail, "not a JSON object"},
        {"old server", 200, R"({"ProtocolVersion":"1.5"})", Kind::Fail, "older protocol"},
        {"no token", 200, R"({"negotiateVersion":1,"connectionId":"c"})", Kind::Fail, "no connection token"},
        {"no websockets", 200,
         R"({"negotiateVersion":1,"connectionId":"c","connectionToken":"t",)"
         R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Binary"]}]})",
         Kind::Fail, "WebSockets"},
        {"redirect", 200, R"({"url":"https://other.example/hub"})", Kind::Redirect, ""},
        {"redirect elsewhere", 200, R"({"url":"ftp://other.example/hub"})", Kind::Fail, "not http or https"},
        {"redirect with a broken token", 200, R"({"url":"http://h/x","accessToken":"a\r\nX: y"})", Kind::Fail,
         "invalid token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A negotiation keeps its headers and its count of redirects from reply to reply, so each
        // case needs a fresh one.
        Negotiation negotiation({}, 5);
        const auto step = negotiation.OnReply(Url("http://game.example/hub?x=1"), c.status, c.body);
        EXPECT_EQ(step.kind, c.kind) << step.reason;
        if (c.kind == Kind::Fail) { EXPECT_THAT(step.reason, HasSubstr(c.reasonPart)); }
        // Holds for the broken token as well: a refused token must leave no header behind.
        EXPECT_TRUE(negotiation.headers().empty());
    }
}

TEST(HubNegotiationTest, AnOfferConnectsToTheNegotiatedHubWithItsToken) {
    Negotiation negotiation({}, 5);
    const auto step = negotiation.OnReply(Url("http://game.example:8080/hub?x=1"), 200, kOffer);
    ASSERT_EQ(step.kind, Kind::Connect);
    EXPECT_EQ(step.connectionId, "c-1");
    EXPECT_EQ(step.url.HostHeader(), "game.example:8080");
    // The connection token, not the connection id, becomes the id parameter. It is joined with &
    // because the hub's URL already has a query, and "t/1 +" turns into t%2F1%20%2B.
    EXPECT_EQ(step.url.WebSocketTarget(step.connectionToken), "/hub?x=1&id=t%2F1%20%2B");
}

TEST(HubNegotiationTest, ARedirectsTokenReplacesTheAuthorizationAndRedirectsAreCounted) {
    // The old header is spelt in lower case, so replacing it takes a comparison that ignores case;
    // otherwise both tokens would be sent. The limit of 2 allows two redirects.
    Negotiation negotiation({{"authorization", "Bearer old"}, {"UniqueId", "device"}}, 2);
    const std::string redirect = R"({"url":"https://b.example/hub","accessToken":"new"})";
    const auto first = negotiation.OnReply(Url("http://a.example/hub"), 200, redirect);
    ASSERT_EQ(first.kind, Kind::Redirect);
    EXPECT_EQ(first.url.ForLog(), "https://b.example/hub");
    EXPECT_EQ(negotiation.headers(), (Headers{{"Authorization", "Bearer new"}, {"UniqueId", "device"}}));

    // Without a token the headers stay; the third redirect is one too many.
    EXPECT_EQ(negotiation.OnReply(first.url, 200, R"({"url":"https://c.example/hub"})").kind, Kind::Redirect);
    EXPECT_EQ(negotiation.headers()[0].second, "Bearer new");
    // The same URL is passed as before: what counts is the number of redirects followed, not which
    // address answered.
    const auto third = negotiation.OnReply(first.url, 200, R"({"url":"https://d.example/hub"})");
    EXPECT_EQ(third.kind, Kind::Fail);
    EXPECT_THAT(third.reason, HasSubstr("too many"));
}

TEST(HubNegotiationTest, HeaderNamesAndValuesCannotCarryAnotherHeader) {
    EXPECT_TRUE(engine::hub::detail::IsHeaderName("X-Device_Id.1"));
    // An empty name, a space, a colon or a line break would each change how the header line is
    // read.
    for (const char* name : {"", "Bad Name", "Colon:", "New\r\nLine"}) {
        EXPECT_FALSE(engine::hub::detail::IsHeaderName(name)) << name;
    }
    EXPECT_TRUE(engine::hub::detail::IsHeaderValue("Bearer a.b-c\tx"));
    // A lone line feed is refused like the full pair, and so is the control character 0x7f, while
    // the tab above is allowed.
    for (const char* value : {"a\r\nInjected: yes", "a\nb", "del\x7f"}) {
        EXPECT_FALSE(engine::hub::detail::IsHeaderValue(value)) << value;
    }
}

}  // namespace
