// The hub client's connection life over real sockets: negotiation, upgrade, handshake, stop
// and destruction, against the fake server's hub.

#include "net/HubSupport.hpp"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace hubtest {
namespace {

using engine::TaskStatus;
using fakeserver::HubOptions;
using fakeserver::Reply;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Bad settings are reported by exception before any socket is opened, so no server is needed.
// Headers and the transport are checked in their own With call, the URL only in Build, which is
// also where a missing URL is noticed.
TEST(HubConnectionBuilderTest, RefusesWhatItCannotSpeak) {
    EXPECT_THROW(HubConnectionBuilder().Build(), std::invalid_argument);
    for (const char* url : {"ws://127.0.0.1:1/hub", "ftp://host/hub", "http://", "http://host:0/x", "http://host:99999/",
                            "http://user@host/hub", "http://[::1/hub", "http://host/a b"}) {
        EXPECT_THROW(HubConnectionBuilder().WithUrl(url).Build(), std::invalid_argument) << url;
    }
    EXPECT_THROW(HubConnectionBuilder().WithHeader("Bad Name", "x"), std::invalid_argument);
    EXPECT_THROW(HubConnectionBuilder().WithHeader("UniqueId", "a\r\nInjected: yes"), std::invalid_argument);
    EXPECT_THROW(HubConnectionBuilder().WithTransport(engine::hub::TransportType::LongPolling), std::invalid_argument);
    EXPECT_NO_THROW(HubConnectionBuilder().WithUrl("https://[::1]:8443/signalr/main?x=1").Build());

    // Names are matched without regard to case and the later value wins, so "a" is replaced by "b"
    // and one header remains.
    auto builder = HubConnectionBuilder().WithHeader("Authorization", "a").WithHeader("authorization", "b");
    ASSERT_EQ(builder.options().headers.size(), 1u);
    EXPECT_EQ(builder.options().headers[0].second, "b");
}

using HubConnectionThreadedTest = HubFixture;

TEST_F(HubConnectionThreadedTest, NegotiatesAndUpgradesWithTheHeadersAndNeverLogsSecrets) {
    // The hub turns away a request without this exact value, so a successful Connect already shows
    // that the header was sent.
    server.AddHub(kHub, HubOptions{.requiredAuthorization = "Bearer secret-access-token"});
    auto connection = Connect(Builder());
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    EXPECT_THAT(connection->connectionId(), StartsWith("connection-"));

    const auto requests = server.requests();
    // A start without a redirect costs two requests: the negotiation POST, then the GET that is
    // upgraded to a WebSocket.
    ASSERT_EQ(requests.size(), 2u);
    const auto& negotiate = requests[0];
    const auto& upgrade = requests[1];
    EXPECT_EQ(negotiate.method, "POST");
    EXPECT_EQ(negotiate.target, std::string(kHub) + "/negotiate?negotiateVersion=1");
    EXPECT_EQ(upgrade.method, "GET");
    EXPECT_EQ(upgrade.path, kHub);
    // The negotiation hands out a connection token, which the upgrade must bring back as "id". It
    // is not the public connectionId, which starts with "connection-", and it counts as a secret
    // in the log checks below.
    const auto token = upgrade.queryValue("id");
    ASSERT_TRUE(token.has_value());
    EXPECT_THAT(*token, StartsWith("token-"));
    for (const auto* r : {&negotiate, &upgrade}) {
        EXPECT_EQ(r->header("Authorization"), "Bearer secret-access-token") << r->target;
        EXPECT_EQ(r->header("UniqueId"), "device-1234") << r->target;
    }

    // The handshake has to be the first message on the socket, since it settles the protocol for
    // those that follow.
    const auto handshake = server.hubMessages(kHub);
    ASSERT_FALSE(handshake.empty());
    EXPECT_EQ(handshake[0].type, fakeserver::kHubHandshake);
    EXPECT_EQ(handshake[0].raw, R"({"protocol":"json","version":1})");

    // Stopped before the log is read, so that the lines written while closing are searched for
    // secrets as well.
    ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
    const std::string logged = log->all();
    EXPECT_THAT(logged, HasSubstr("Connected"));
    EXPECT_THAT(logged, HasSubstr("Authorization"));  // names may be logged, values never
    EXPECT_THAT(logged, Not(HasSubstr("secret-access-token")));
    EXPECT_THAT(logged, Not(HasSubstr("device-1234")));
    // The token is part of the upgrade's URL, so logging that URL whole would give it away.
    EXPECT_THAT(logged, Not(HasSubstr(*token)));
}

TEST_F(HubConnectionThreadedTest, FollowsARedirectWithItsAccessToken) {
    // The old address answers its negotiation with another URL and a token. The client must then
    // negotiate afresh at the new address, which makes three requests in all.
    server.AddHub("/signalr/old", HubOptions{.negotiateReply = Reply{
                                                 .body = R"({"url":")" + HubUrl() + R"(","accessToken":"redirect-token-42"})"}});
    server.AddHub(kHub, HubOptions{.requiredAuthorization = "Bearer redirect-token-42"});
    auto connection = Connect(Builder("/signalr/old"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/signalr/old/negotiate");
    EXPECT_EQ(requests[1].path, std::string(kHub) + "/negotiate");
    EXPECT_EQ(requests[2].path, kHub);
    // The token from the redirect takes the place of the Authorization value the builder supplied,
    // for the second negotiation and for the upgrade. The other headers, such as UniqueId, go
    // along unchanged.
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer redirect-token-42");
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer redirect-token-42");
    EXPECT_EQ(requests[2].header("UniqueId"), "device-1234");
    EXPECT_THAT(log->all(), Not(HasSubstr("redirect-token-42")));
}

// Each way a start can fail: the start task faults with the reason, nothing is reported
// closed, and the connection can be started again.
TEST_F(HubConnectionThreadedTest, FailedStartsFaultWithTheReason) {
    // One row sets how the server spoils the start and a piece of text that the resulting error
    // must contain.
    struct Case {
        const char* name;
        HubOptions options;
        std::string urlScheme;  // "https" to speak TLS to the plain server
        const char* reason;
    };
    // The redirect loop sends the client back to the address it has just asked, so only a limit on
    // the number of redirects can end that start.
    const std::string loop = HubUrl("/signalr/loop");
    const std::vector<Case> cases = {
        {"refused token", {.requiredAuthorization = "Bearer other"}, "http", "HTTP status 401"},
        {"server error", {.negotiateReply = Reply{.status = 500}}, "http", "HTTP status 500"},
        {"negotiate error", {.negotiateReply = Reply{.body = R"({"error":"hub disabled"})"}}, "http", "hub disabled"},
        {"not json", {.negotiateReply = Reply{.body = "<html>"}}, "http", "not a JSON object"},
        {"no websockets",
         {.negotiateReply = Reply{.body = R"({"negotiateVersion":1,"connectionId":"c","connectionToken":"t",)"
                                          R"("availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]}]})"}},
         "http", "WebSockets"},
        {"dropped", {.negotiateReply = Reply{.drop = true}}, "http", "negotiation"},
        {"redirect loop", {.negotiateReply = Reply{.body = R"({"url":")" + loop + R"("})"}}, "http", "redirected too many"},
        {"handshake error", {.handshakeError = "protocol rejected"}, "http", "protocol rejected"},
        {"tls to a plain server", {}, "https", "TLS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddHub("/signalr/loop", c.options);
        std::string url = HubUrl("/signalr/loop");
        // Replaces just the leading "http", so that the client speaks TLS to the same port, where
        // the server answers in plain text.
        if (c.urlScheme == "https") url.replace(0, 4, "https");
        auto connection = Builder().WithUrl(url).Build();
        // The collector is shared by all the cases; the total after the loop therefore shows
        // whether any failed start reported a close.
        connection->OnClosed(closed.Handler());
        auto started = connection->StartAsync();
        ExpectEnds(started, TaskStatus::Faulted);
        EXPECT_THAT(engine::hub::ErrorMessage(started), HasSubstr(c.reason));
        // Error messages must not carry a connection token either, and the ones the fake server
        // issues begin with "token-".
        EXPECT_THAT(engine::hub::ErrorMessage(started), Not(HasSubstr("token-")));
        EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
        // The server does not speak TLS, so this connection cannot start later either and the
        // restart is skipped. That is why one report fewer than there are cases is expected below.
        if (c.urlScheme == "https") continue;

        // The same connection starts once the server lets it.
        server.AddHub("/signalr/loop", {});
        ExpectEnds(connection->StartAsync(), TaskStatus::RanToCompletion);
        ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
    }
    // A start that failed is no connection that closed.
    ASSERT_TRUE(closed.WaitForCount(cases.size() - 1));
    for (const auto& report : closed.reports()) EXPECT_EQ(report, std::nullopt);
    EXPECT_EQ(closed.reports().size(), cases.size() - 1);
}

TEST_F(HubConnectionThreadedTest, StartWhileConnectedFaultsAndCallsNeedAConnection) {
    auto connection = Builder().Build();
    // A call without a connection does not throw and is not kept for later; its task comes back
    // faulted, so callers have a single place to look for failure.
    auto invoked = connection->InvokeAsync("Echo", {1});
    auto sent = connection->SendAsync("Echo", {1});
    ExpectEnds(invoked.task, TaskStatus::Faulted);
    ExpectEnds(sent, TaskStatus::Faulted);
    EXPECT_THAT(engine::hub::ErrorMessage(invoked.task), HasSubstr("disconnected"));

    ExpectEnds(connection->StartAsync(), TaskStatus::RanToCompletion);
    auto again = connection->StartAsync();
    ExpectEnds(again, TaskStatus::Faulted);
    EXPECT_THAT(engine::hub::ErrorMessage(again), HasSubstr("connected"));
    // The refused second start must leave the running connection as it was.
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
}

// A stop while the start waits for the negotiation reply, or for the handshake reply: the
// stop ends at once, the start fails, nothing reports closed.
TEST_F(HubConnectionThreadedTest, StopWhileConnectingEndsTheStart) {
    struct Case {
        const char* name;
        HubOptions options;
        // Tells in which phase the stop comes: after 1 request the client waits for the
        // negotiation reply, after 2 the upgrade has been sent as well.
        std::size_t requestsBeforeStop;
    };
    const std::vector<Case> cases = {
        {"negotiating", {.negotiateReply = Reply{.delay = 3s}}, 1},
        {"handshaking", {.answerHandshake = false}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddHub(kHub, c.options);
        // Without this, the requests of the previous case would satisfy the wait below, and the
        // stop could come too early.
        server.ClearRequests();
        auto connection = Builder().Build();
        connection->OnClosed(closed.Handler());
        auto started = connection->StartAsync();
        ASSERT_TRUE(server.WaitForRequests(c.requestsBeforeStop, 5s));
        // The upgrade request alone does not show that the socket is open. Waiting for the
        // handshake message makes sure the client has sent it and is now waiting for the answer,
        // which this hub withholds.
        if (c.requestsBeforeStop == 2) {
            ASSERT_TRUE(server.WaitForHubMessages(kHub, 1, 5s, fakeserver::kHubHandshake));
        }
        const auto before = std::chrono::steady_clock::now();
        auto stopped = connection->StopAsync();
        // Issued without waiting for the first, so two stops overlap during the start; both tasks
        // must complete.
        auto stoppedAgain = connection->StopAsync();
        ExpectEnds(stopped, TaskStatus::RanToCompletion, 2s);
        ExpectEnds(stoppedAgain, TaskStatus::RanToCompletion, 2s);
        // The bound is below the 3 s delay of the negotiation reply, so a stop that waited for
        // that reply would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
        ExpectEnds(started, TaskStatus::Faulted);
        EXPECT_THAT(engine::hub::ErrorMessage(started), HasSubstr("stopped"));
        EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    }
    EXPECT_TRUE(closed.reports().empty());
}

TEST_F(HubConnectionThreadedTest, StopTwiceClosesOnceAndFailsWaitingCallsThenRestarts) {
    // The hub takes the call but never answers it, which leaves the invocation pending when the
    // stop comes.
    server.SetHubCompletion(kHub, "Slow", {.reply = false});
    auto connection = Connect();
    auto waiting = connection->InvokeAsync("Slow", {});
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 1, 5s, fakeserver::kHubInvocation));

    auto first = connection->StopAsync();
    auto second = connection->StopAsync();
    ExpectEnds(first, TaskStatus::RanToCompletion);
    ExpectEnds(second, TaskStatus::RanToCompletion);
    // A pending call must end with an error, because its answer can no longer come and a caller
    // waiting on it would hang.
    ExpectEnds(waiting.task, TaskStatus::Faulted);
    EXPECT_THAT(engine::hub::ErrorMessage(waiting.task), HasSubstr("connection closed"));
    ASSERT_TRUE(closed.WaitForCount(1));
    // One report for two overlapping stops, and without an error, since the close was asked for.
    EXPECT_EQ(closed.reports(), std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_TRUE(server.WaitForNoHubClients(kHub, 5s));
    ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);  // already stopped

    // A new start negotiates a new logical connection.
    const std::string firstId = connection->connectionId();
    ExpectEnds(connection->StartAsync(), TaskStatus::RanToCompletion);
    EXPECT_NE(connection->connectionId(), firstId);
    // Two starts at two requests each. The extra stop on a closed connection sent nothing.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(HubConnectionThreadedTest, StopFromAnotherThreadWhileCallsAreUnderWay) {
    auto connection = Connect();
    // Atomic because this thread clears it while the caller thread reads it in its loop.
    std::atomic<bool> go{true};
    std::thread caller([&] {
        while (go) WaitFor(connection->SendAsync("Spam", {1, 2, 3}));
    });
    // Waits for 20 calls, so that the stop falls into a steady stream of sends and not before the
    // first.
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 20, 5s, fakeserver::kHubInvocation));
    ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
    // The caller goes on through the stop, where its sends fault as on any stopped connection. It
    // uses connection by reference, so it must be joined before the connection is destroyed at the
    // end of the test.
    go = false;
    caller.join();
    EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
    ASSERT_TRUE(closed.WaitForCount(1));
    // Sends cut off by the stop do not turn it into a close with an error.
    EXPECT_EQ(closed.reports()[0], std::nullopt);
}

TEST_F(HubConnectionThreadedTest, DestroyWhileConnectedIsCleanAndSilent) {
    server.SetHubCompletion(kHub, "Slow", {.reply = false});
    Inbox inbox;
    auto connection = Connect();
    connection->On("Note", inbox.For("Note"));
    auto waiting = connection->InvokeAsync("Slow", {});
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 1, 5s, fakeserver::kHubInvocation));
    // Destroys the connection without StopAsync while a call is pending and a handler is
    // registered.
    connection.reset();

    // The wait of 0 ms leaves no time for another thread to finish the task later; it must have
    // ended when the destructor returned.
    ExpectEnds(waiting.task, TaskStatus::Faulted, 0ms);  // ended by the destructor itself
    EXPECT_THAT(engine::hub::ErrorMessage(waiting.task), HasSubstr("destroyed"));
    EXPECT_TRUE(server.WaitForNoHubClients(kHub, 5s));
    // Nobody is connected any more, so the message must not reach the inbox.
    server.HubInvoke(kHub, "Note", "[1]");
    // A stop reports the close, but destruction does not: the owner who let go of the connection
    // gets no more callbacks.
    EXPECT_TRUE(closed.reports().empty());
    EXPECT_TRUE(inbox.lines().empty());

    // Destroying a connection that never started, or one still connecting, is as clean.
    Builder().Build().reset();
    server.AddHub(kHub, {.answerHandshake = false});
    auto connecting = Builder().Build();
    auto started = connecting->StartAsync();
    // Waits for 2 because the handshake of the first connection to this hub is still among the
    // recorded messages.
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 2, 5s, fakeserver::kHubHandshake));
    connecting.reset();
    ExpectEnds(started, TaskStatus::Faulted, 0ms);
}

// The application hands every message to its main thread and waits there. If the main thread
// destroys the connection meanwhile, the destructor must not wait for the handler that waits
// for the main thread; and a handler may destroy its own connection.
TEST_F(HubConnectionThreadedTest, DestroyNeverWaitsForAHandlerInProgress) {
    // Held by shared_ptr and captured by value, because the blocked handler goes on using it after
    // the connection that owned the handler is gone.
    struct Shared {
        std::promise<void> entered;
        std::promise<void> released;
        std::atomic<int> calls{0};
    };
    auto shared = std::make_shared<Shared>();
    auto connection = Connect();
    connection->On("Block", [shared](const boost::json::array&) {
        ++shared->calls;
        shared->entered.set_value();
        // Plays the part of the wait for the main thread. The 5 s limit lets the test end even if
        // released were never set.
        shared->released.get_future().wait_for(5s);
    });
    // Registered for the same name, so it is due after the blocked handler. By then the connection
    // is destroyed, and the count must stay at 1.
    connection->On("Block", [shared](const boost::json::array&) { ++shared->calls; });
    ASSERT_TRUE(server.HubInvoke(kHub, "Block"));
    ASSERT_EQ(shared->entered.get_future().wait_for(5s), std::future_status::ready);

    const auto before = std::chrono::steady_clock::now();
    connection.reset();
    // Well below the 5 s the handler may block, so a destructor that waited for it would fail
    // here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    shared->released.set_value();
    EXPECT_TRUE(server.WaitForNoHubClients(kHub, 5s));
    EXPECT_EQ(shared->calls, 1);  // the second handler never starts

    // A handler destroying its own connection.
    auto own = std::make_shared<std::unique_ptr<HubConnection>>(Connect());
    auto done = std::make_shared<std::promise<void>>();
    (*own)->On("Bye", [own, done](const boost::json::array&) {
        // Destroys the connection whose handler is running right now. The captured done is used on
        // the next line, so the connection must keep the running handler alive until it returns,
        // and its destructor must not wait for it.
        own->reset();
        done->set_value();
    });
    ASSERT_TRUE(server.HubInvoke(kHub, "Bye"));
    ASSERT_EQ(done->get_future().wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(server.WaitForNoHubClients(kHub, 5s));
}

}  // namespace
}  // namespace hubtest
