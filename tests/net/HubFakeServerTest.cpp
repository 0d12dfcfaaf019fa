// The fake server's hub endpoints as plain HTTP sees them: the negotiation and what it refuses.
// (Everything over the WebSocket is exercised by the hub client's tests.)

#include "net/NetSupport.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <gmock/gmock.h>

namespace nettest {
namespace {

using ::testing::StartsWith;

using HubFakeServerTest = ServerTest;

// The steps share one server and run in order: its closing totals cover all that came before, so a
// request added or dropped here changes the expected count.
TEST_F(HubFakeServerTest, NegotiatesWithTheRightTokenAndRefusesWhatIsNoUpgrade) {
    server.AddHub("/signalr/main", {.requiredAuthorization = "Bearer t"});
    // This path begins with the hub's own, so matching by prefix would answer it as the hub.
    server.AddRoute("GET", "/signalr/mainly", {.body = "a route, not the hub"});

    EXPECT_EQ(Fetch(client, WebRequest::Post(Url("/signalr/main/negotiate?negotiateVersion=1"), ""))->responseCode(), 401);

    auto negotiate = WebRequest::Post(Url("/signalr/main/negotiate?negotiateVersion=1"), "");
    negotiate->SetRequestHeader("Authorization", "Bearer t");
    Fetch(client, negotiate);
    ASSERT_EQ(negotiate->responseCode(), 200);
    const auto reply = boost::json::parse(negotiate->downloadText());
    EXPECT_EQ(reply.at("negotiateVersion").as_int64(), 1);
    EXPECT_THAT(std::string(reply.at("connectionToken").as_string()), StartsWith("token-"));
    EXPECT_EQ(reply.at("availableTransports").at(0).at("transport").as_string(), "WebSockets");

    // The token is right here, so 400 can only be about the missing upgrade.
    auto get = WebRequest::Get(Url("/signalr/main"));
    get->SetRequestHeader("Authorization", "Bearer t");
    EXPECT_EQ(Fetch(client, get)->responseCode(), 400);

    // An upgrade with an id the server never gave.
    auto stranger = WebRequest::Get(Url("/signalr/main?id=forged"));
    // A full set of upgrade headers and the right token leave only the id to refuse, hence 404 and
    // not 400 or 401. The first element names std::pair to fix the type that the other braces
    // convert to.
    for (auto [name, value] : {std::pair{"Authorization", "Bearer t"}, {"Connection", "Upgrade"}, {"Upgrade", "websocket"},
                               {"Sec-WebSocket-Version", "13"}, {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}}) {
        stranger->SetRequestHeader(name, value);
    }
    EXPECT_EQ(Fetch(client, stranger)->responseCode(), 404);

    EXPECT_EQ(Fetch(client, WebRequest::Get(Url("/signalr/mainly")))->downloadText(), "a route, not the hub");
    // Refused requests count too: 401, 200, 400, 404 and the plain route make five.
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_EQ(server.HubClientCount("/signalr/main"), 0u);
    EXPECT_FALSE(server.HubInvoke("/signalr/main", "Nobody"));
    EXPECT_FALSE(server.HubDrop("/signalr/unknown"));
}

}  // namespace
}  // namespace nettest
