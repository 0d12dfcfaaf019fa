// The fake game server: routes, sequences, handlers, records, and its lifecycle.

#include "net/NetSupport.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace nettest {
namespace {

using fakeserver::Field;
using fakeserver::RecordedRequest;
using fakeserver::Reply;
using ::testing::ElementsAre;
using ::testing::Pair;

using FakeGameServerTest = ServerTest;

// Sends real HTTP requests to a fake server in the same process, then checks the replies against
// the configured routes and the server's own records. Most tests use Fetch, which returns a
// finished request. Those that need a request still in flight send it themselves and must keep
// polling the client, because it makes no progress otherwise.
TEST_F(FakeGameServerTest, UnknownRouteGetsTheDefaultReplyAndIsRecorded) {
    auto missing = Fetch(client, WebRequest::Post(Url("/nowhere?x=1"), "{}"));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->downloadText(), "");

    server.SetDefaultReply({.status = 503, .body = "down"});
    auto down = Fetch(client, WebRequest::Get(Url("/elsewhere")));
    EXPECT_EQ(down->responseCode(), 503);
    EXPECT_EQ(down->downloadText(), "down");

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/nowhere?x=1");
    EXPECT_EQ(seen[0].body, "{}");
    EXPECT_EQ(seen[1].path, "/elsewhere");
}

TEST_F(FakeGameServerTest, SequenceGivesEachRequestTheNextReplyAndRepeatsTheLast) {
    server.AddSequence("GET", "/seq",
                       {{.status = 500, .body = "first"}, {.status = 200, .body = "second"}, {.status = 201}});
    std::vector<long> statuses;
    std::vector<std::string> bodies;
    // Four requests against three replies: the fourth gets the 201 again, with the empty body of a
    // reply that sets none.
    for (int i = 0; i < 4; ++i) {
        auto r = Fetch(client, WebRequest::Get(Url("/seq")));
        statuses.push_back(r->responseCode());
        bodies.push_back(r->downloadText());
    }
    EXPECT_THAT(statuses, ElementsAre(500, 200, 201, 201));
    EXPECT_THAT(bodies, ElementsAre("first", "second", "", ""));

    // Replacing the route starts over; removing it falls back to the default.
    server.AddSequence("GET", "/seq", {{.status = 202}, {.status = 203}});
    // The new sequence starts at its own first reply, whatever position the old one had reached.
    EXPECT_EQ(Fetch(client, WebRequest::Get(Url("/seq")))->responseCode(), 202);
    server.RemoveRoute("GET", "/seq");
    EXPECT_EQ(Fetch(client, WebRequest::Get(Url("/seq")))->responseCode(), 404);
}

// The query is not part of the match, so /a?Page=3 finds /a, but a trailing slash makes a
// different path and falls through to the 404.
TEST_F(FakeGameServerTest, RoutesMatchMethodAndPathOnly) {
    server.AddRoute("GET", "/a", {.body = "get"});
    server.AddRoute("POST", "/a", {.body = "post"});
    EXPECT_EQ(Fetch(client, WebRequest::Get(Url("/a?Page=3")))->downloadText(), "get");
    EXPECT_EQ(Fetch(client, WebRequest::Post(Url("/a"), ""))->downloadText(), "post");
    EXPECT_EQ(Fetch(client, WebRequest::Get(Url("/a/")))->responseCode(), 404);
}

TEST_F(FakeGameServerTest, HandlerAnswersFromTheRequest) {
    server.AddHandler("POST", "/echo", [](const RecordedRequest& r) {
        // The id reaches the handler already percent-decoded, and the header is found although its
        // name is written in another case than the client sent.
        return Reply{.status = 201,
                     .body = r.queryValue("id").value_or("?") + ":" + r.body,
                     .headers = {{"Content-Type", "text/plain"}, {"X-Seen", r.header("x-client").value_or("")}}};
    });
    // An exception leaving a handler becomes a 500 with its message as the body. The return type
    // is spelled out because a lambda that only throws would be deduced as void.
    server.AddHandler("GET", "/throws", [](const RecordedRequest&) -> Reply { throw std::runtime_error("no luck"); });

    auto echo = WebRequest::Post(Url("/echo?id=%D8%B9"), "payload");
    echo->SetRequestHeader("X-Client", "tests");
    Fetch(client, echo);
    EXPECT_EQ(echo->responseCode(), 201);
    EXPECT_EQ(echo->downloadText(), "ع:payload");
    EXPECT_EQ(echo->GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_EQ(echo->GetResponseHeader("X-Seen"), "tests");

    auto failing = Fetch(client, WebRequest::Get(Url("/throws")));
    EXPECT_EQ(failing->responseCode(), 500);
    EXPECT_EQ(failing->downloadText(), "no luck");
}

TEST(FakeGameServerQueryTest, QueryTextIsDecodedIntoPairs) {
    // The text is split before it is decoded, so %26 and %3D stay inside a value: q=a%26b%3Dc%20d
    // is the single pair q and "a&b=c d". Only the first = separates name from value, empty pieces
    // between & are dropped, a plain + is a space, and a malformed escape such as %zz stays as
    // written.
    const std::vector<std::pair<std::string, std::vector<Field>>> cases = {
        {"", {}},
        {"Page=2", {{"Page", "2"}}},
        {"a=1&b=", {{"a", "1"}, {"b", ""}}},
        {"q=a%26b%3Dc%20d", {{"q", "a&b=c d"}}},
        {"name=%d8%b3%D9%84", {{"name", "سل"}}},
        {"x=a+b%2B", {{"x", "a b+"}}},
        {"flag&&k=v&", {{"flag", ""}, {"k", "v"}}},
        {"k=v=w", {{"k", "v=w"}}},
        {"bad=%zz%4", {{"bad", "%zz%4"}}},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(fakeserver::ParseQuery(raw), expected) << raw;
    }
}

TEST_F(FakeGameServerTest, WaitForRequestsIsBounded) {
    server.AddRoute("GET", "/a", {.body = "a"});
    // Nothing has been sent yet, so this waits out its 50 ms and returns false.
    EXPECT_FALSE(server.WaitForRequests(1, 50ms));
    auto r = WebRequest::Get(Url("/a"));
    client.Send(r);
    // The client moves only when polled: poll from here while the server is waited on.
    std::atomic<bool> stop{false};
    // The blocking wait runs on a second thread so that this one can poll. The check inside must
    // be EXPECT: an ASSERT would leave the lambda before stop is set, and the loop below would
    // never end.
    std::thread waiter([&] {
        EXPECT_TRUE(server.WaitForRequests(1, 5s));
        stop = true;
    });
    while (!stop) {
        client.Poll();
        client.WaitForActivity(5);
    }
    waiter.join();
    server.ClearRequests();
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(FakeGameServerTest, StopClosesOpenConnectionsAndTheServerCanStartAgain) {
    server.AddRoute("GET", "/slow", {.body = "late", .delay = 5s});
    server.AddRoute("GET", "/fast", {.body = "fast"});
    Fetch(client, WebRequest::Get(Url("/fast")));  // leaves an idle kept-alive connection
    auto pending = WebRequest::Get(Url("/slow"));
    HttpClient other;
    other.Send(pending);
    // The second request is recorded on arrival, not after its delay, so the count reaches 2 while
    // the reply is still pending.
    ASSERT_TRUE(PollUntil(other, [&] { return server.requestCount() == 2; }));

    server.Stop();
    EXPECT_FALSE(server.running());
    EXPECT_EQ(server.port(), 0);
    // The two-second limit is shorter than the five-second delay, so passing means that Stop did
    // not wait for the reply.
    ASSERT_TRUE(PollUntilDone(other, {pending}, 2s)) << "the delayed reply is abandoned, its connection closed";
    EXPECT_EQ(pending->result(), WebRequestResult::ConnectionError);

    ASSERT_TRUE(server.Start());
    EXPECT_FALSE(server.Start()) << "already running";
    // The address is built again here, after the restart, since Stop had cleared the port.
    auto again = Fetch(client, WebRequest::Get(Url("/fast")));
    EXPECT_EQ(again->downloadText(), "fast") << "routes outlive a restart";
}

TEST(FakeGameServerStartTest, PortInUseIsReported) {
    fakeserver::FakeGameServer first;
    ASSERT_TRUE(first.Start());
    fakeserver::FakeGameServer second;
    std::string error;
    // Asks for the port the first server holds; the failure must name that port and leave the
    // second server stopped.
    EXPECT_FALSE(second.Start(first.port(), &error));
    EXPECT_THAT(error, ::testing::HasSubstr(std::to_string(first.port())));
    EXPECT_FALSE(second.running());
}

// Four threads send ten requests each, alternating between a delayed route and an echoing handler,
// while the test thread reads and changes the server's state.
TEST_F(FakeGameServerTest, ThreadedClientsAndCallersShareTheServer) {
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    server.AddRoute("GET", "/api/v1/work", {.body = "done", .delay = 5ms});
    server.AddHandler("POST", "/api/v1/count", [](const RecordedRequest& r) { return Reply{.body = r.body}; });
    std::atomic<int> succeeded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            HttpClient own;  // a client per thread, as each belongs to its polling thread
            std::vector<std::shared_ptr<WebRequest>> batch;
            for (int i = 0; i < kEach; ++i) {
                // The posted numbers differ across all threads, from 1 up to 3 * 100 + 9 = 309.
                auto r = i % 2 ? WebRequest::Post(Url("/api/v1/count"), std::to_string(t * 100 + i))
                               : WebRequest::Get(Url("/api/v1/work"));
                own.Send(r);
                batch.push_back(r);
            }
            // A thread that runs out of time adds nothing to the total, so the check for 40
            // successes fails.
            if (!PollUntilDone(own, batch)) return;
            for (const auto& r : batch) {
                if (r->result() == WebRequestResult::Success && !r->downloadText().empty()) ++succeeded;
            }
        });
    }
    // Meanwhile the test thread reads the records and changes routes.
    std::size_t lastCount = 0;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server.requestCount() < kThreads * kEach && std::chrono::steady_clock::now() < deadline) {
        lastCount = std::max(lastCount, server.requests().size());
        server.AddRoute("GET", "/unused", {.body = std::to_string(lastCount)});
        // Wakes at the next new request or after 20 ms, which keeps the loop from spinning.
        server.WaitForRequests(lastCount + 1, 20ms);
    }
    for (auto& t : threads) t.join();

    EXPECT_EQ(succeeded.load(), kThreads * kEach);
    EXPECT_EQ(server.requestCount(), static_cast<std::size_t>(kThreads * kEach));
    // A lower bound only: each thread's client needs at least one connection of its own, but may
    // open more.
    EXPECT_GE(server.connectionsAccepted(), static_cast<std::uint64_t>(kThreads));
}

}  // namespace
}  // namespace nettest
