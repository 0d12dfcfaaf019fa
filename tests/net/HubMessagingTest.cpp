// The hub client's messages over real sockets: record framing, handlers, invocations and
// sends, 64-bit numbers, keep-alive, time-outs and every way the server can end a connection.

#include "net/HubSupport.hpp"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>

namespace hubtest {
namespace {

using engine::TaskStatus;
using fakeserver::HubCompletion;
using fakeserver::HubMessage;
using fakeserver::HubOptions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The JSON hub protocol ends each record with this byte, and a WebSocket message boundary means
// nothing to it. Tests that send raw text must therefore add it themselves.
constexpr const char* kSeparator = "\x1e";

// The arguments are pasted in as JSON text, so the caller must pass a whole array. Note("[1]")
// gives {"type":1,"target":"Note","arguments":[1]} and the separator, ready to be joined to other
// records or cut anywhere.
std::string Note(const std::string& arguments) {
    return R"({"type":1,"target":"Note","arguments":)" + arguments + "}" + kSeparator;
}

// Keeps the order of arrival, so an index into the result can be compared with the order in which
// the client sent its messages. Pings that slip in between do not shift it.
std::vector<HubMessage> OfType(const std::vector<HubMessage>& messages, int type) {
    std::vector<HubMessage> out;
    for (const auto& m : messages) {
        if (m.type == type) out.push_back(m);
    }
    return out;
}

using HubMessagingThreadedTest = HubFixture;

// However the server cuts its records into WebSocket messages, each record reaches the
// handlers once, whole and in order; pings, unknown and streaming types are passed over, and
// a record the protocol refuses is dropped while the connection stays.
TEST_F(HubMessagingThreadedTest, FramingDeliversEveryRecordOnceInOrder) {
    struct Case {
        const char* name;
        std::string afterHandshake;        // in the handshake reply's own message
        std::vector<std::string> messages;  // each one WebSocket message
        std::vector<std::string> expected;
    };
    const std::string first = Note("[1]");
    const std::string second = Note(R"(["two",{"n":2}])");
    // The cuts fall inside records on purpose. The three-frame case cuts after 7 and 19
    // characters, giving {"type" then :1,"target": then the rest, so the client must keep the
    // pieces until the separator comes. Among the refused records the last is valid JSON with a
    // known target; only its nesting, 80 arrays deep, is left as the reason to drop it.
    const std::vector<Case> cases = {
        {"handshake reply and a message in one frame", first, {}, {"Note [1]"}},
        {"several messages in one frame", "", {first + second + Note("[3]")},
         {"Note [1]", R"(Note ["two",{"n":2}])", "Note [3]"}},
        {"a record split over three frames", "", {second.substr(0, 7), second.substr(7, 12), second.substr(19)},
         {R"(Note ["two",{"n":2}])"}},
        {"a frame ending inside the next record", "", {first + second.substr(0, 20), second.substr(20)},
         {"Note [1]", R"(Note ["two",{"n":2}])"}},
        {"pings, unknown and streaming types are skipped", "",
         {std::string(R"({"type":6})") + kSeparator + R"({"type":42,"whatever":[1]})" + kSeparator +
              R"({"type":2,"invocationId":"9","item":1})" + kSeparator + first},
         {"Note [1]"}},
        {"records the protocol refuses are dropped alone", "",
         {std::string("{not json") + kSeparator + R"({"type":1,"arguments":[]})" + kSeparator +
              R"({"type":1,"target":"Note","arguments":[{"unknown":)" + std::string(80, '[') + std::string(80, ']') +
              "}]}" + kSeparator,
          first},
         {"Note [1]"}},
        {"unknown fields, no arguments and empty records", "",
         {std::string(kSeparator) + R"({"type":1,"target":"Note","headers":{"a":"b"},"extra":null})" + kSeparator},
         {"Note []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hub is set up anew for each case because the text that travels with the handshake
        // reply belongs to the hub's options.
        server.AddHub(kHub, HubOptions{.afterHandshake = c.afterHandshake});
        Inbox inbox;
        auto connection = Builder().Build();
        // The handlers go in before the start: in the first case a record arrives together with
        // the handshake reply, and a handler added after StartAsync could miss it.
        connection->On("Note", inbox.For("Note"));
        connection->On("End", inbox.For("End"));
        ExpectEnds(connection->StartAsync(), TaskStatus::RanToCompletion);
        ASSERT_TRUE(server.WaitForHubClients(kHub, 1, 5s));
        if (!c.messages.empty()) {
            ASSERT_TRUE(server.HubSendRaw(kHub, c.messages));
        }
        // The End message is a marker. Records arrive in order, so once it is in, all that the
        // case could deliver has been delivered, and a duplicate or a wrongly accepted record
        // would show in the list. This needs each case to finish its last record with a separator,
        // or End would be glued to the remains.
        ASSERT_TRUE(server.HubInvoke(kHub, "End"));
        ASSERT_TRUE(inbox.WaitForCount(c.expected.size() + 1));
        auto expected = c.expected;
        expected.push_back("End []");
        EXPECT_THAT(inbox.lines(), ElementsAreArray(expected));
        EXPECT_EQ(connection->state(), HubConnectionState::Connected);
        ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
        // Without this wait the next case's WaitForHubClients could count the client that is just
        // leaving and send to it.
        ASSERT_TRUE(server.WaitForNoHubClients(kHub, 5s));
    }
    // The log gathers the lines of all cases, so it is read once, after the loop.
    EXPECT_THAT(log->all(), HasSubstr("unknown type 42"));
    EXPECT_THAT(log->all(), HasSubstr("Dropped a message the protocol refused"));
}

TEST_F(HubMessagingThreadedTest, HandlersAreSeveralPerNameRemovableAndIsolated) {
    Inbox inbox;
    auto connection = Connect();
    auto a = connection->On("Note", [inbox](const boost::json::array& args) { inbox.Add("A " + boost::json::serialize(args)); });
    // The throwing handler stands between A and B, so "B [1]" shows that the exception stopped
    // neither the later handlers nor the connection.
    connection->On("Note", [](const boost::json::array&) { throw std::runtime_error("handler bug"); });
    auto b = connection->On("Note", [inbox](const boost::json::array& args) { inbox.Add("B " + boost::json::serialize(args)); });
    connection->On("End", inbox.For("End"));

    ASSERT_TRUE(server.HubInvoke(kHub, "Note", "[1]"));
    // The counts are running totals of lines, not lines per message: A and B make 2, then B alone
    // 3, then B and C 5, and End 6. The throwing handler adds none.
    ASSERT_TRUE(inbox.WaitForCount(2));
    EXPECT_TRUE(connection->Remove(a));
    // A handle is good for one removal; the second try finds nothing and says so.
    EXPECT_FALSE(connection->Remove(a));
    ASSERT_TRUE(server.HubInvoke(kHub, "Note", "[2]"));
    ASSERT_TRUE(inbox.WaitForCount(3));

    // Added while connected, after the others.
    connection->On("Note", [inbox](const boost::json::array& args) { inbox.Add("C " + boost::json::serialize(args)); });
    ASSERT_TRUE(server.HubInvoke(kHub, "Note", "[3]"));
    ASSERT_TRUE(inbox.WaitForCount(5));

    connection->RemoveAll("Note");
    // RemoveAll has already taken B away, so its handle no longer removes anything.
    EXPECT_FALSE(connection->Remove(b));
    ASSERT_TRUE(server.HubInvoke(kHub, "Note", "[4]"));
    ASSERT_TRUE(server.HubInvoke(kHub, "note", "[5]"));  // names match exactly
    // Neither [4] nor the lower-case name should leave a line, and an absence cannot be waited
    // for. End comes after both, so its arrival shows they were handled without one.
    ASSERT_TRUE(server.HubInvoke(kHub, "End"));
    ASSERT_TRUE(inbox.WaitForCount(6));
    EXPECT_THAT(inbox.lines(), ElementsAre("A [1]", "B [1]", "B [2]", "B [3]", "C [3]", "End []"));
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    EXPECT_THAT(log->all(), HasSubstr("handler bug"));
    EXPECT_THAT(log->all(), HasSubstr("No handler for the server's message 'note'"));
}

// An invocation with an id wants a result, which these handlers cannot give: the client answers
// with an error completion, so that the server does not wait for ever.
TEST_F(HubMessagingThreadedTest, ServerInvocationWithAnIdGetsAnErrorCompletion) {
    Inbox inbox;
    auto connection = Connect();
    connection->On("Ask", inbox.For("Ask"));
    ASSERT_TRUE(server.HubInvoke(kHub, "Ask", R"(["q"])", "srv-7"));
    // The completion travels from the client to the server, so the wait is for the server to have
    // read it.
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 1, 5s, fakeserver::kHubCompletion));
    const auto completions = OfType(server.hubMessages(kHub), fakeserver::kHubCompletion);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].invocationId, "srv-7");
    EXPECT_THAT(completions[0].raw, HasSubstr(R"("error":"Client didn't provide a result.")"));
    // The handler still runs although its result is not used. The list is read without a wait, so
    // this line relies on the client running the handler before it writes the completion.
    EXPECT_THAT(inbox.lines(), ElementsAre(R"(Ask ["q"])"));
}

TEST_F(HubMessagingThreadedTest, InvocationsEndWithTheirOwnCompletions) {
    struct Case {
        const char* target;
        HubCompletion completion;
        TaskStatus status;
        std::string resultOrError;  // the result as JSON, or the error's message
    };
    // An empty completion, as for "Void", ends the call well with a JSON null. "Both" carries a
    // result and an error, and the call must fail with the error.
    const std::vector<Case> cases = {
        {"Object", {.result = R"({"ok":true,"list":[1,2]})"}, TaskStatus::RanToCompletion, R"({"ok":true,"list":[1,2]})"},
        {"Void", {}, TaskStatus::RanToCompletion, "null"},
        {"Text", {.result = R"("pong")"}, TaskStatus::RanToCompletion, R"("pong")"},
        {"Broken", {.error = "Method does not exist."}, TaskStatus::Faulted, "Method does not exist."},
        {"Both", {.result = "1", .error = "the error wins"}, TaskStatus::Faulted, "the error wins"},
    };
    // The answers must be in place before the first call goes out, as the server replies as soon
    // as it reads an invocation.
    for (const auto& c : cases) server.SetHubCompletion(kHub, c.target, c.completion);
    auto connection = Connect();

    // All under way at once: each completion finds its own invocation by id.
    std::vector<engine::hub::Invocation> calls;
    // Each call sends its own target name as an argument, so "Object" goes out as ["Object",7]. A
    // mix-up between calls under way would show in the arguments checked below.
    for (const auto& c : cases) calls.push_back(connection->InvokeAsync(c.target, {c.target, 7}));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].target);
        ExpectEnds(calls[i].task, cases[i].status);
        if (cases[i].status == TaskStatus::RanToCompletion) {
            // The result is read only after a call that succeeded; a failed one has its message in
            // the task instead.
            EXPECT_EQ(boost::json::serialize(*calls[i].result), cases[i].resultOrError);
        } else {
            EXPECT_EQ(engine::hub::ErrorMessage(calls[i].task), cases[i].resultOrError);
        }
    }
    const auto invocations = OfType(server.hubMessages(kHub), fakeserver::kHubInvocation);
    ASSERT_EQ(invocations.size(), cases.size());
    // A set drops duplicates, so five entries for five calls mean that no two invocations shared
    // an id.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(invocations[i].target, cases[i].target);
        EXPECT_EQ(invocations[i].arguments, "[\"" + std::string(cases[i].target) + "\",7]");
        ASSERT_TRUE(invocations[i].invocationId.has_value());
        ids.insert(*invocations[i].invocationId);
    }
    EXPECT_EQ(ids.size(), cases.size());
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);  // a server error is no connection error
}

TEST_F(HubMessagingThreadedTest, SendCarriesNoInvocationIdAndGetsNoCompletion) {
    auto connection = Connect();
    ExpectEnds(connection->SendAsync("WatchingLobbies", {true}), TaskStatus::RanToCompletion);
    ExpectEnds(connection->SendAsync("Like", {}), TaskStatus::RanToCompletion);
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 2, 5s, fakeserver::kHubInvocation));
    const auto sent = OfType(server.hubMessages(kHub), fakeserver::kHubInvocation);
    ASSERT_EQ(sent.size(), 2u);
    // The whole text is compared, not parsed fields, so an invocationId, even a null one, or any
    // other extra field would fail here. The second message shows that an empty argument list is
    // still written as [].
    EXPECT_EQ(sent[0].raw, R"({"type":1,"target":"WatchingLobbies","arguments":[true]})");
    EXPECT_EQ(sent[1].raw, R"({"type":1,"target":"Like","arguments":[]})");
    EXPECT_FALSE(sent[0].invocationId.has_value());
    EXPECT_TRUE(OfType(server.hubMessages(kHub), fakeserver::kHubCompletion).empty());
}

TEST_F(HubMessagingThreadedTest, SixtyFourBitLimitsStayExactBothWays) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kUnsignedMax = std::numeric_limits<std::uint64_t>::max();
    // The lowest and highest signed values, the highest unsigned one and 2^53 + 1. A double would
    // turn the last into 9007199254740992, so a detour through floating point cannot go unnoticed.
    const std::string text = "[-9223372036854775808,9223372036854775807,18446744073709551615,9007199254740993]";
    server.SetHubCompletion(kHub, "Echo", {.result = "-9223372036854775808"});

    // The handler runs on another thread, so the value is guarded, and it is shared so that it
    // lives as long as the handler does. The optional is empty until the message has come.
    auto received = std::make_shared<Guarded<std::optional<boost::json::array>>>();
    auto connection = Connect();
    connection->On("Numbers", [received](const boost::json::array& args) { received->Update([&](auto& r) { r = args; }); });

    auto call = connection->InvokeAsync("Echo", {kMin, kMax, kUnsignedMax, std::int64_t{9007199254740993}});
    ExpectEnds(call.task, TaskStatus::RanToCompletion);
    // Boost.JSON's get_int64 does not check the kind of the value, so the kind is asserted first,
    // here and for each number below.
    ASSERT_TRUE(call.result->is_int64());
    EXPECT_EQ(call.result->get_int64(), kMin);
    const auto invocations = OfType(server.hubMessages(kHub), fakeserver::kHubInvocation);
    ASSERT_EQ(invocations.size(), 1u);
    EXPECT_EQ(invocations[0].arguments, text);

    ASSERT_TRUE(server.HubInvoke(kHub, "Numbers", text));
    ASSERT_TRUE(received->WaitUntil([](const auto& r) { return r.has_value(); }));
    const auto args = *received->Get();
    ASSERT_EQ(args.size(), 4u);
    ASSERT_TRUE(args[0].is_int64());
    EXPECT_EQ(args[0].get_int64(), kMin);
    ASSERT_TRUE(args[1].is_int64());
    EXPECT_EQ(args[1].get_int64(), kMax);
    // This value does not fit a signed 64-bit integer, so the parser keeps it as unsigned; reading
    // it as signed would be wrong.
    ASSERT_TRUE(args[2].is_uint64());
    EXPECT_EQ(args[2].get_uint64(), kUnsignedMax);
    ASSERT_TRUE(args[3].is_int64());  // past 2^53: a double would round it
    EXPECT_EQ(args[3].get_int64(), 9007199254740993);
}

TEST_F(HubMessagingThreadedTest, KeepAliveSendsPingsWhileIdle) {
    auto connection = Connect(Builder().WithKeepAliveInterval(30ms));
    // The client has nothing else to write, so these three can only come from its keep-alive.
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 3, 5s, fakeserver::kHubPing));
    for (const auto& ping : OfType(server.hubMessages(kHub), fakeserver::kHubPing)) EXPECT_EQ(ping.raw, R"({"type":6})");
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
}

TEST_F(HubMessagingThreadedTest, ServerSilenceEndsTheConnectionButPingsKeepItOpen) {
    // The server pings often enough: the client outlives many of its time-outs.
    server.AddHub(kHub, {.pingInterval = 20ms});
    auto kept = Connect(Builder().WithServerTimeout(150ms).WithKeepAliveInterval(40ms));
    ASSERT_TRUE(server.WaitForHubMessages(kHub, 12, 5s, fakeserver::kHubPing));  // 12 x 40 ms > 3 time-outs
    EXPECT_EQ(kept->state(), HubConnectionState::Connected);
    EXPECT_TRUE(closed.reports().empty());
    ExpectEnds(kept->StopAsync(), TaskStatus::RanToCompletion);
    // A clean stop is reported too. Waiting for it here fixes its place at index 0, so the silent
    // connection's report is surely the one at index 1.
    ASSERT_TRUE(closed.WaitForCount(1));

    // A silent server: the client gives up after its time-out, even while it pings itself.
    server.AddHub(kHub, {});
    // Taken before connecting, so the measured span holds the whole time-out plus the set-up. A
    // slow machine can only make it longer, never break the lower bound.
    const auto before = std::chrono::steady_clock::now();
    auto silent = Connect(Builder().WithServerTimeout(150ms).WithKeepAliveInterval(40ms));
    ASSERT_TRUE(closed.WaitForCount(2));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 150ms);
    ASSERT_TRUE(closed.reports()[1].has_value());
    EXPECT_THAT(*closed.reports()[1], HasSubstr("sent nothing for 150 ms"));
    EXPECT_EQ(silent->state(), HubConnectionState::Disconnected);
}

// Handlers hand their work to the main thread and wait for it; a main thread that stalls for
// longer than the server time-out is no silence of the server.
TEST_F(HubMessagingThreadedTest, AHandlerLongerThanTheServerTimeoutIsNoServerSilence) {
    server.AddHub(kHub, {.pingInterval = 20ms});
    Inbox inbox;
    auto connection = Connect(Builder().WithServerTimeout(100ms));
    // The sleep is three time-outs long while the server goes on pinging every 20 ms. Time spent
    // in a handler must therefore not count as time without hearing from the server.
    connection->On("Block", [inbox](const boost::json::array&) {
        std::this_thread::sleep_for(300ms);  // the stalled main thread
        inbox.Add("Block");
    });
    connection->On("After", inbox.For("After"));
    ASSERT_TRUE(server.HubInvoke(kHub, "Block"));
    // Sent without waiting for Block to end; the order of the lines shows that a later message
    // waits for the handler before it.
    ASSERT_TRUE(server.HubInvoke(kHub, "After"));
    ASSERT_TRUE(inbox.WaitForCount(2));
    EXPECT_THAT(inbox.lines(), ElementsAre("Block", "After []"));
    EXPECT_EQ(connection->state(), HubConnectionState::Connected);
    EXPECT_TRUE(closed.reports().empty());
}

// Every way the server ends an open connection: one closed report (with the reason when it is
// a failure), the waiting invocation fails, and the client does not come back on its own.
// A message longer than the limit ends the connection before more of it is kept, whether it
// comes as one WebSocket message or as a record spread over many; one at the limit is read.
TEST_F(HubMessagingThreadedTest, AMessagePastTheSizeLimitEndsTheConnection) {
    constexpr std::size_t kLimit = 64 * 1024;
    // The size counts the record without its separator. For 65536 the head takes 40 characters and
    // the tail 4 with the separator, so 65493 fillers make 65536 and the separator after them. A
    // size under 43 would wrap the unsigned subtraction round to a huge count.
    const auto noteOfSize = [](std::size_t size) {
        const std::string head = R"({"type":1,"target":"Note","arguments":[")";
        const std::string tail = std::string(R"("]})") + kSeparator;
        return head + std::string(size - head.size() - tail.size() + 1, 'x') + tail;  // the separator is no part
    };
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool fits;
    };
    const std::string atLimit = noteOfSize(kLimit);
    const std::string overLimit = noteOfSize(kLimit + 1);
    std::vector<std::string> pieces;
    // The record is 65538 bytes with its separator: 16 pieces of 4096 and a last one of 2. No
    // single message is near the limit, so only the sum kept for the unfinished record can pass
    // it, and it does so with the last piece.
    for (std::size_t at = 0; at < overLimit.size(); at += 4096) pieces.push_back(overLimit.substr(at, 4096));
    // The last case has no separator at all, so the limit must be applied while a record is still
    // growing, not only once it is complete.
    const std::vector<Case> cases = {
        {"a message at the limit", {atLimit}, true},
        {"one message past the limit", {overLimit}, false},
        {"a record past the limit in small messages", pieces, false},
        {"a record without its end that passes the limit", {std::string(kLimit + 10, ' ')}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        Inbox inbox;
        auto builder = Builder();
        builder.WithMaximumMessageSize(kLimit);
        auto connection = Connect(builder);
        connection->On("Note", inbox.For("Note"));
        ASSERT_TRUE(server.HubSendRaw(kHub, c.messages));
        if (c.fits) {
            ASSERT_TRUE(inbox.WaitForCount(1));
            EXPECT_EQ(connection->state(), HubConnectionState::Connected);
            ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
            // The fixture's reports add up over the cases. Waiting for the clean stop's report as
            // well keeps the report of case i at index i.
            ASSERT_TRUE(closed.WaitForCount(i + 1));
        } else {
            ASSERT_TRUE(closed.WaitForCount(i + 1)) << "the connection did not end";
            const auto report = closed.reports()[i];
            ASSERT_TRUE(report.has_value());
            EXPECT_THAT(*report, HasSubstr("exceeded"));
            // Nothing of the oversized record may reach the handler, not even a shortened form.
            EXPECT_EQ(inbox.lines().size(), 0u);
            EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
        }
        ASSERT_TRUE(server.WaitForNoHubClients(kHub, 5s));
    }
}

TEST_F(HubMessagingThreadedTest, ServerEndsTheConnection) {
    struct Case {
        const char* name;
        std::function<bool(fakeserver::FakeGameServer&)> end;
        std::optional<std::string> reason;  // none: a clean end
    };
    const std::vector<Case> cases = {
        {"close message", [](auto& s) { return s.HubClose(kHub); }, std::nullopt},
        {"close message with an error", [](auto& s) { return s.HubClose(kHub, "server is restarting"); },
         "server is restarting"},
        {"close message allowing a reconnect", [](auto& s) { return s.HubClose(kHub, std::nullopt, true); },
         std::nullopt},
        {"normal websocket close", [](auto& s) { return s.HubCloseWebSocket(kHub, 1000); }, std::nullopt},
        {"websocket close with an error status", [](auto& s) { return s.HubCloseWebSocket(kHub, 1011); },
         "status 1011"},
        {"abrupt drop", [](auto& s) { return s.HubDrop(kHub); }, "connection was lost"},
    };
    // The server never answers "Slow", so each case has an invocation still waiting when the
    // connection ends.
    server.SetHubCompletion(kHub, "Slow", {.reply = false});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Clears the requests of the case before, so that the count below is this connection's
        // own: one negotiation and one WebSocket upgrade. A reconnect would add to it.
        server.ClearRequests();
        auto connection = Connect();
        auto waiting = connection->InvokeAsync("Slow", {});
        // Hub messages are not cleared between cases, so case i waits for i + 1 invocations. The
        // wait makes sure the call has reached the server before the connection is ended.
        ASSERT_TRUE(server.WaitForHubMessages(kHub, i + 1, 5s, fakeserver::kHubInvocation));

        ASSERT_TRUE(c.end(server));
        ASSERT_TRUE(closed.WaitForCount(i + 1));
        // The wait above is also met by too many reports; this check rules out a second one for
        // the same end.
        EXPECT_EQ(closed.reports().size(), i + 1);
        const auto report = closed.reports()[i];
        if (c.reason) {
            ASSERT_TRUE(report.has_value());
            EXPECT_THAT(*report, HasSubstr(*c.reason));
        } else {
            // A clean end still makes a report, only one without a reason.
            EXPECT_EQ(report, std::nullopt);
        }
        // The waiting call fails after a clean end too, since its completion can no longer come.
        ExpectEnds(waiting.task, TaskStatus::Faulted);
        EXPECT_EQ(connection->state(), HubConnectionState::Disconnected);
        ASSERT_TRUE(server.WaitForNoHubClients(kHub, 5s));
        EXPECT_EQ(server.requests().size(), 2u);  // no new negotiation
        // Stopping a connection that has already ended is no error.
        ExpectEnds(connection->StopAsync(), TaskStatus::RanToCompletion);
    }
    EXPECT_THAT(log->all(), HasSubstr("does not reconnect"));
}

}  // namespace
}  // namespace hubtest
