// The engine's HTTP client over real sockets, against the fake game server.

#include "net/NetSupport.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace nettest {
namespace {

using fakeserver::Field;
using fakeserver::Reply;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

using HttpClientTest = ServerTest;

// Counts by hand because a lookup by name yields a single value and would hide a duplicate: a
// request carrying both "Authorization" and "authorization" gives 2 here. The size test must come
// first, since std::equal is given no end for the name and would read past a shorter one. The
// lambda takes unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold.
std::size_t CountHeaders(const fakeserver::RecordedRequest& r, const std::string& name) {
    return static_cast<std::size_t>(std::count_if(r.headers.begin(), r.headers.end(), [&](const Field& f) {
        return f.first.size() == name.size() &&
               std::equal(f.first.begin(), f.first.end(), name.begin(),
                          [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    }));
}

TEST_F(HttpClientTest, GetCarriesHeadersAndReadsTheReply) {
    server.AddRoute("GET", "/api/v1/Startup/GetGameData",
                    {.status = 200, .body = R"({"code":0,"message":null})", .headers = {{"X-Server-Time", "1700"}}});

    auto request = WebRequest::Get(Url("/api/v1/Startup/GetGameData"));
    EXPECT_TRUE(request->SetRequestHeader("Authorization", "Bearer old"));
    EXPECT_TRUE(request->SetRequestHeader("Content-type", "application/json; charset=UTF-8"));
    EXPECT_TRUE(request->SetRequestHeader("User-Agent", "Pixel 7; Android 14"));
    EXPECT_TRUE(request->SetRequestHeader("authorization", "Bearer new"));  // replaces, whatever the case
    EXPECT_EQ(request->GetRequestHeader("AUTHORIZATION"), "Bearer new");
    Fetch(client, request);

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->downloadText(), R"({"code":0,"message":null})");
    EXPECT_EQ(request->GetResponseHeader("x-server-time"), "1700");
    // The route sets no content type, so this one comes from the fake server. Its lower-case
    // "utf-8" also tells it apart from the "UTF-8" the request sent, so the two sets of headers
    // cannot be mixed up unnoticed.
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/json; charset=utf-8");

    // An ASSERT, because front() on an empty list would be undefined behaviour if the request had
    // not arrived.
    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests().front();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/api/v1/Startup/GetGameData");
    EXPECT_EQ(seen.header("Authorization"), "Bearer new");
    // Shows that the second SetRequestHeader call replaced the first on the wire too, and did not
    // add a second line beside it.
    EXPECT_EQ(CountHeaders(seen, "Authorization"), 1u);
    EXPECT_EQ(seen.header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(seen.header("User-Agent"), "Pixel 7; Android 14");
    EXPECT_EQ(seen.body, "");
}

TEST_F(HttpClientTest, PostSendsTheBodyAsIs) {
    server.AddRoute("POST", "/api/v1/Auth/Login", {.status = 200, .body = R"({"code":0})"});
    // The "&", "=", "%" and Persian letters are what form or URL encoding would rewrite, so
    // equality on arrival shows that the bytes went out untouched.
    const std::string body = R"({"mobile":"09120000000","name":"علی & رضا = 100%"})";

    auto typed = WebRequest::Post(Url("/api/v1/Auth/Login"), body);
    typed->SetRequestHeader("Content-type", "application/json; charset=UTF-8");
    // No content type is set here. libcurl by itself labels a POST as
    // application/x-www-form-urlencoded, so the client has to suppress that default for the header
    // to be absent below.
    auto untyped = WebRequest::Post(Url("/api/v1/Auth/Login"), "plain text");
    auto empty = WebRequest::Post(Url("/api/v1/Auth/Login"), "");
    // Each Fetch finishes before the next begins, which is what lets seen[0], seen[1] and seen[2]
    // be matched to typed, untyped and empty.
    for (const auto& r : {typed, untyped, empty}) Fetch(client, r);

    for (const auto& r : {typed, untyped, empty}) EXPECT_EQ(r->result(), WebRequestResult::Success);
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(seen[1].body, "plain text");
    EXPECT_EQ(seen[1].header("Content-Type"), std::nullopt) << "no form encoding is claimed for a raw body";
    EXPECT_EQ(seen[2].body, "");
    // An empty POST must still state its length; without it the server could not tell an empty
    // body from one whose length was left out.
    EXPECT_EQ(seen[2].header("Content-Length"), "0");
}

// For a large HTTP/1.1 POST libcurl by default sends "Expect: 100-continue" and holds the body
// back until the server answers or a wait runs out. The body of 3 MiB is big enough to bring that
// out, and the absent Expect header shows that the client turns it off.
TEST_F(HttpClientTest, LargeBodyIsSentWithoutWaitingForContinue) {
    server.AddRoute("POST", "/upload", {.status = 200, .body = "ok"});
    std::string body(3 * 1024 * 1024, 'x');
    // Puts a changing letter at the start of every 4096-byte block: offset 0 gets 'a', 4096 gets
    // 'b', and 26 * 4096 is back at 'a'. A block lost, repeated or swapped with its neighbour then
    // breaks the comparison, which a body of plain 'x' would not show if the length stayed the
    // same.
    for (std::size_t i = 0; i < body.size(); i += 4096) body[i] = static_cast<char>('a' + (i / 4096) % 26);

    auto request = Fetch(client, WebRequest::Post(Url("/upload"), body));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests().front();
    // Compared inside EXPECT_TRUE on purpose: EXPECT_EQ would print both bodies of 3 MiB on a
    // failure, while this prints only the size that arrived.
    EXPECT_TRUE(seen.body == body) << "a body of " << seen.body.size() << " bytes arrived";
    EXPECT_EQ(seen.header("Expect"), std::nullopt);
}

TEST_F(HttpClientTest, QueryArrivesAsSent) {
    server.AddRoute("GET", "/api/v1/Users/Find", {.status = 200, .body = "{}"});
    // Encoded by the caller: "&", "=", space, "+", and Persian letters.
    const std::string query = "q=a%26b%3Dc%20d%2B&name=%D8%B3%D9%84%D8%A7%D9%85&Page=2";

    auto request = Fetch(client, WebRequest::Get(Url("/api/v1/Users/Find?" + query)));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests().front();
    EXPECT_EQ(seen.path, "/api/v1/Users/Find");
    // The undecoded query is compared as well, since encoding it a second time would turn "%26"
    // into "%2526", and decoding and encoding again could change the spelling while keeping the
    // meaning.
    EXPECT_EQ(seen.rawQuery, query);
    // Decoding must come after splitting: the "%26" and "%3D" inside q become "&" and "=" in its
    // value and do not start a new pair. The order of the pairs and the capital in "Page" are
    // kept.
    EXPECT_THAT(seen.query, ElementsAre(Pair("q", "a&b=c d+"), Pair("name", "سلام"), Pair("Page", "2")));
}

// One row gives the reply the server sends and what the request must then report. The error is the
// status line of the reply, or empty on success.
struct StatusCase {
    int status;
    std::string body;
    WebRequestResult result;
    std::string error;
};

TEST_F(HttpClientTest, StatusDecidesTheOutcomeAndTheBodyIsKept) {
    // The status alone chooses the result: "{not json" with a 200 is still a success, since the
    // client does not parse the body, and a 401 with well-formed JSON is still a ProtocolError.
    const std::vector<StatusCase> cases = {
        {200, R"({"code":0,"model":{"a":1}})", WebRequestResult::Success, ""},
        {201, R"({"code":0})", WebRequestResult::Success, ""},
        {204, "", WebRequestResult::Success, ""},
        {200, "{not json", WebRequestResult::Success, ""},
        {400, "bad", WebRequestResult::ProtocolError, "HTTP/1.1 400 Bad Request"},
        {401, R"({"code":5,"message":"token"})", WebRequestResult::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, "", WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, "boom", WebRequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // The path is built from the index and not the status because 200 occurs twice; rows 0 and
        // 3 become "/status/0" and "/status/3" and keep separate replies.
        const std::string path = "/status/" + std::to_string(i);
        server.AddRoute("GET", path, {.status = c.status, .body = c.body});
        auto request = Fetch(client, WebRequest::Get(Url(path)));
        SCOPED_TRACE("status " + std::to_string(c.status) + " body " + c.body);
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        // The body has to survive an error status too, so that a caller can read the server's own
        // code and message, as in the 401 row.
        EXPECT_EQ(request->downloadText(), c.body);
    }
}

TEST_F(HttpClientTest, TimeOutEndsTheTransferAsConnectionError) {
    // The delay has to stay longer than the 2500 ms poll limit below. With a shorter one the reply
    // could end the request, and the test would say nothing about the time-out.
    server.AddRoute("GET", "/slow", {.status = 200, .body = "late", .delay = 3s});
    auto request = WebRequest::Get(Url("/slow"));
    request->set_timeout(1);

    EXPECT_TRUE(client.Send(request));
    // Well before the reply would come: only the time-out can have ended it.
    ASSERT_TRUE(PollUntilDone(client, {request}, 2500ms));

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // No status line was received, so the code stays 0; this is how a caller tells a transfer
    // without an answer from one the server refused.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_THAT(request->error(), HasSubstr("timed out"));
    EXPECT_EQ(request->downloadText(), "");
}

// A reply past the size limit is cut off however it is sent, and ends without its body as a
// reply too large, with how large it was; one at the limit is read whole.
TEST_F(HttpClientTest, AReplyPastTheSizeLimitEndsWithoutItsBody) {
    constexpr std::size_t kLimit = 256 * 1024;
    const std::string atLimit(kLimit, 'a');
    const std::string overLimit(4 * kLimit, 'b');
    // The body here is just "{}", far below the reply limit, so it is the header size that must
    // stop this reply. Each filler line adds 102 bytes (10 for the name part, 90 of filler, 2 for
    // the line end), until the block is at least twice the header maximum.
    std::string manyHeaders = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";
    while (manyHeaders.size() < 2 * HttpClient::kMaximumHeaderSize) manyHeaders += "X-Filler: " + std::string(90, 'h') + "\r\n";
    manyHeaders += "\r\n{}";
    server.AddRoute("GET", "/at-limit", {.body = atLimit});
    server.AddRoute("GET", "/declared", {.body = overLimit});
    // Without a Content-Length the end of the body is the end of the connection, so the client can
    // notice the excess only by counting bytes as they arrive.
    server.AddRoute("GET", "/undeclared", {.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + overLimit});
    // The size outranks the status: a 500 of this length ends as ReplyTooLarge and not as
    // ProtocolError.
    server.AddRoute("GET", "/error-status", {.status = 500, .body = overLimit});
    server.AddRoute("GET", "/headers", {.raw = manyHeaders});
    struct Case {
        const char* path;
        bool fits;
    };
    for (const Case c : {Case{"/at-limit", true}, Case{"/declared", false}, Case{"/undeclared", false},
                         Case{"/error-status", false}, Case{"/headers", false}}) {
        SCOPED_TRACE(c.path);
        // The low limit belongs to this client alone, and the fixture's shared client keeps its
        // own setting. The check on a fresh client after the loop confirms that the limit is held
        // per client.
        HttpClient limited;
        limited.set_maximumReplySize(kLimit);
        auto request = Fetch(limited, WebRequest::Get(Url(c.path)));
        if (c.fits) {
            EXPECT_EQ(request->result(), WebRequestResult::Success);
            EXPECT_EQ(request->downloadText().size(), kLimit);
        } else {
            // Not a connection failure: the server answered, with more than the client reads.
            EXPECT_EQ(request->result(), WebRequestResult::ReplyTooLarge);
            EXPECT_THAT(request->error(), HasSubstr("exceeded"));
            EXPECT_EQ(request->downloadText(), "");
            // Strictly greater, because a size equal to the limit is allowed: 262144 bytes pass at
            // "/at-limit". It holds for "/headers" too, although the body there is two bytes long.
            EXPECT_GT(request->tooLargeSize(), request->tooLargeLimit());
        }
    }
    HttpClient fresh;
    EXPECT_EQ(fresh.maximumReplySize(), HttpClient::kDefaultMaximumReplySize);
}

TEST_F(HttpClientTest, NoReplyIsAConnectionError) {
    RefusingPort closed;
    server.AddRoute("GET", "/drop", {.drop = true});
    server.AddRoute("POST", "/drop-later", {.delay = 50ms, .drop = true});
    // WebRequest::Get accepts even a malformed URL. The failure shows up as the result of the
    // transfer, so a caller handles a bad address, a refused port and a dropped connection in the
    // same way.
    const std::vector<std::pair<std::string, std::shared_ptr<WebRequest>>> cases = {
        {"refused", WebRequest::Get(closed.baseUrl() + "/api/v1/x")},
        {"dropped", WebRequest::Get(Url("/drop"))},
        {"dropped after a delay", WebRequest::Post(Url("/drop-later"), "{}")},
        {"not a URL", WebRequest::Get("not a url")},
        {"space in URL", WebRequest::Get(Url("/a b"))},
        {"other scheme", WebRequest::Get("file:///etc/hostname")},
        {"TLS to a plain server", WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/drop")},
    };
    for (const auto& [name, request] : cases) {
        // A fresh client per case: a drop on a reused connection would be retried once.
        HttpClient fresh;
        Fetch(fresh, request);
        SCOPED_TRACE(name);
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_THAT(request->error(), Not(IsEmpty()));
        EXPECT_EQ(request->downloadText(), "");
        // A generic refusal of https would also be a ConnectionError, so the message has to be
        // looked at to see that a TLS handshake was attempted.
        if (name == "TLS to a plain server") {
            EXPECT_THAT(request->error(), HasSubstr("SSL")) << "https is tried, not refused as a scheme";
        }
    }
}

// A connection that closes before the reply is whole is no reply, wherever it is cut: libcurl
// on its own takes a cut inside the headers for an empty 200.
TEST_F(HttpClientTest, AReplyCutShortIsAConnectionError) {
    // The cuts move through the reply from front to back. The last one promises 400 bytes and
    // sends 9, so the status and headers are complete and only the length gives the loss away.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"inside the status line", "HTTP/1.1 20"},
        {"after the status line", "HTTP/1.1 200 OK\r\n"},
        {"inside the headers", "HTTP/1.1 200 OK\r\nContent-Ty"},
        {"inside the body", "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"code\":0"},
    };
    for (const auto& [name, raw] : cases) {
        SCOPED_TRACE(name);
        // The path is the same in each pass, so this relies on AddRoute putting the new reply in
        // place of the previous one.
        server.AddRoute("GET", "/cut", {.raw = raw});
        HttpClient fresh;
        auto request = Fetch(fresh, WebRequest::Get(Url("/cut")));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_THAT(request->error(), Not(IsEmpty()));
        // Partial data is withheld: in the last case 9 body bytes did arrive, but a caller must
        // not mistake them for a reply.
        EXPECT_EQ(request->downloadText(), "");
    }
}

TEST_F(HttpClientTest, CallbacksRunInCompletionOrder) {
    // The delays are chosen so that the finishing order, fast, medium, slow, is neither the
    // sending order (slow, fast, medium) nor its reverse. A client that ran callbacks from a queue
    // or a stack of sent requests would be caught.
    server.AddRoute("GET", "/slow", {.body = "slow", .delay = 400ms});
    server.AddRoute("GET", "/medium", {.body = "medium", .delay = 200ms});
    server.AddRoute("GET", "/fast", {.body = "fast"});
    std::vector<std::string> order;
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const char* path : {"/slow", "/fast", "/medium"}) {
        auto r = WebRequest::Get(Url(path));
        // The callback receives a request that is already done, with its body readable. It holds
        // order by reference, so order must outlive the polling below.
        r->onCompleted = [&order](WebRequest& done) {
            EXPECT_TRUE(done.isDone());
            order.push_back(done.downloadText());
        };
        requests.push_back(r);
        client.Send(r);
    }
    // A request counts as in flight from Send onwards; no Poll has been made yet.
    EXPECT_EQ(client.inFlight(), 3u);

    ASSERT_TRUE(PollUntilDone(client, requests));
    for (int i = 0; i < 5; ++i) client.Poll();  // a callback runs once only

    EXPECT_THAT(order, ElementsAre("fast", "medium", "slow"));
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_EQ(server.connectionsAccepted(), 3u) << "all three were in flight at once";
}

TEST_F(HttpClientTest, ConnectionIsKeptAliveBetweenRequests) {
    server.AddRoute("GET", "/a", {.body = "a"});
    // Each request is done before the next is sent, so the connection is idle and can be used
    // again. Requests that overlap need one each, as the three connections in the previous test
    // show.
    for (int i = 0; i < 3; ++i) Fetch(client, WebRequest::Get(Url("/a")));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].connection, seen[2].connection);
    EXPECT_EQ(server.connectionsAccepted(), 1u);
}

TEST_F(HttpClientTest, DisposeInFlightAbortsWithoutCallback) {
    server.AddRoute("GET", "/slow", {.body = "late", .delay = 2s});
    server.AddRoute("GET", "/fast", {.body = "fast"});
    bool called = false;
    auto request = WebRequest::Get(Url("/slow"));
    request->onCompleted = [&called](WebRequest&) { called = true; };
    client.Send(request);
    ASSERT_TRUE(PollUntil(client, [&] { return server.requestCount() == 1; })) << "the request should be on the wire";

    // The second call must do nothing: the transfer has been taken down by then, and ending it
    // twice would upset the in-flight count.
    request->Dispose();
    request->Dispose();

    EXPECT_TRUE(request->isDisposed());
    EXPECT_TRUE(request->isDone());
    // There is no Poll between Dispose and these checks, so Dispose itself sets the outcome and
    // takes the request off the client.
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(client.inFlight(), 0u);
    // The client goes on serving others, and the aborted callback never comes.
    auto next = Fetch(client, WebRequest::Get(Url("/fast")));
    EXPECT_EQ(next->downloadText(), "fast");
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DisposeAfterCompletionFreesTheReply) {
    server.AddRoute("POST", "/a", {.status = 401, .body = "denied"});
    auto request = Fetch(client, WebRequest::Post(Url("/a"), "body"));
    ASSERT_EQ(request->downloadText(), "denied");

    request->Dispose();

    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError) << "the outcome stays readable";
    EXPECT_EQ(request->responseCode(), 401);
    // Dispose drops both texts, the reply and the body that was sent, while the small fields such
    // as result and code remain. Anything needed from the reply must be read before it.
    EXPECT_EQ(request->downloadText(), "");
    EXPECT_EQ(request->body(), "");
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsWhatIsInFlight) {
    server.AddRoute("GET", "/slow", {.body = "late", .delay = 2s});
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Watches the self-holding request without owning it; a shared_ptr here would itself keep the
    // request alive and defeat the check at the end.
    std::weak_ptr<WebRequest> selfHolding;
    bool called = false;
    {
        HttpClient doomed;
        for (int i = 0; i < 3; ++i) {
            auto r = WebRequest::Get(Url("/slow"));
            r->onCompleted = [&called](WebRequest&) { called = true; };
            requests.push_back(r);
            doomed.Send(r);
        }
        // A request whose callback keeps it alive, and whose only other owner is the client.
        auto cyclic = WebRequest::Get(Url("/slow"));
        // The request owns its callback and the callback owns the request, a cycle that reference
        // counting cannot undo. It ends only if the client clears the callback when it aborts the
        // transfer.
        cyclic->onCompleted = [cyclic, &called](WebRequest&) { called = true; };
        selfHolding = cyclic;
        // Moved and not copied, so that no owner is left in this scope besides the client and the
        // cycle itself.
        doomed.Send(std::move(cyclic));
        // Gives the transfers a few rounds to get going, so that the destructor meets running
        // transfers and not just queued ones. The replies are 2 s away and cannot finish first.
        for (int i = 0; i < 5; ++i) doomed.Poll();
    }

    // The vector still owns these requests, so their outcome can be read after the client is gone.
    for (const auto& r : requests) {
        EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(r->error(), "Request aborted");
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(selfHolding.expired()) << "the callback is dropped with the transfer";
}

TEST_F(HttpClientTest, SendTakesEachRequestOnce) {
    server.AddRoute("GET", "/a", {.body = "a"});
    EXPECT_FALSE(client.Send(nullptr));

    auto request = WebRequest::Get(Url("/a"));
    EXPECT_TRUE(client.Send(request));
    // A request is good for one transfer: Send refuses it while in flight and again, below, once
    // it is done. The server's count of 1 shows that the refusals sent nothing.
    EXPECT_FALSE(client.Send(request));
    ASSERT_TRUE(PollUntilDone(client, {request}));
    EXPECT_FALSE(client.Send(request));
    EXPECT_EQ(server.requestCount(), 1u);

    // Disposed before sending: never transferred, done at the next poll, no callback.
    bool called = false;
    auto disposed = WebRequest::Get(Url("/a"));
    disposed->onCompleted = [&called](WebRequest&) { called = true; };
    disposed->Dispose();
    EXPECT_TRUE(client.Send(disposed));
    // Unlike a request in flight, which is done as soon as Dispose returns, one that was disposed
    // unsent has to pass through Send and a Poll before it counts as done.
    EXPECT_FALSE(disposed->isDone());
    client.Poll();
    EXPECT_EQ(disposed->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(HttpClientTest, CallbacksMaySendAgainAndAFailingOneLosesNoOther) {
    server.AddRoute("GET", "/a", {.body = "a"});
    server.AddRoute("GET", "/b", {.body = "b"});
    std::vector<std::string> seen;
    // Created before first because the callback of first sends it. The callbacks capture by
    // reference, so these locals must live until the polling loop has ended.
    auto follow = WebRequest::Get(Url("/b"));
    follow->onCompleted = [&seen](WebRequest& r) { seen.push_back("follow " + r.downloadText()); };
    auto first = WebRequest::Get(Url("/a"));
    first->onCompleted = [&](WebRequest&) {
        seen.push_back("first");
        // Sends from inside Poll, while the client is handing out completions, and does so before
        // the throw: the new transfer must survive the exception that follows.
        client.Send(follow);
        throw std::runtime_error("callback failed");
    };
    auto second = WebRequest::Get(Url("/b"));
    second->onCompleted = [&seen](WebRequest&) { seen.push_back("second"); };
    client.Send(first);
    client.Send(second);

    int failures = 0;
    // Bounds the loop, so that a completion lost through the exception ends in failed checks below
    // and not in a hang.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!(first->isDone() && second->isDone() && follow->isDone()) && std::chrono::steady_clock::now() < deadline) {
        // The exception leaves through Poll, so the caller must catch it and poll again. If second
        // finished in the same round as first, its callback has to run in this round or a later
        // one.
        try {
            client.Poll();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "callback failed");
            ++failures;
        }
        client.WaitForActivity(10);
    }
    // Outside the try on purpose: if the failed callback were still queued, it would throw here
    // and fail the test.
    client.Poll();

    EXPECT_EQ(failures, 1);
    // Unordered, because first and second are in flight together and either may finish first.
    EXPECT_THAT(seen, ::testing::UnorderedElementsAre("first", "second", "follow b"));
}

TEST(WebRequestTest, HeadersThatWouldBreakTheRequestAreRefused) {
    auto request = WebRequest::Get("http://127.0.0.1:1/");
    // A line break in a name or value would start a header of its own, and a space or colon would
    // end the name early. The last value is given its length, 3, because a plain literal would
    // stop at the NUL and become the valid "a".
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "v"},
        {"X-Bad\r\nInjected", "v"},
        {"With Space", "v"},
        {"Colon:", "v"},
        {"X-Value", "a\r\nInjected: yes"},
        {"X-Value", std::string("a\0b", 3)},
    };
    for (const auto& [name, value] : refused) {
        EXPECT_FALSE(request->SetRequestHeader(name, value)) << name;
    }
    // A refused header leaves no trace, not even its name with an empty value.
    EXPECT_TRUE(request->requestHeaders().empty());
    // Bytes above 0x7F are allowed in a value, since a device name may hold non-ASCII letters;
    // just the control characters tried above are refused.
    EXPECT_TRUE(request->SetRequestHeader("User-Agent", "Galaxy A52; Android 13 \xd8\xb3"));
    EXPECT_TRUE(request->SetRequestHeader("X-Empty", ""));
    EXPECT_EQ(request->requestHeaders().size(), 2u);
}

TEST_F(HttpClientTest, EmptyHeaderValueIsSent) {
    server.AddRoute("GET", "/a", {.body = "a"});
    auto request = WebRequest::Get(Url("/a"));
    // libcurl reads "X-Empty:" with nothing after the colon as an order to leave the header out;
    // an empty value has to be given to it as "X-Empty;" to be sent.
    request->SetRequestHeader("X-Empty", "");
    Fetch(client, request);

    ASSERT_EQ(server.requestCount(), 1u);
    // Compares with an empty string and not with std::nullopt, which is what a header that did not
    // arrive gives.
    EXPECT_EQ(server.requests().front().header("X-Empty"), "");
}

}  // namespace
}  // namespace nettest
