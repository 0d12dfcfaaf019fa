// The networking client against the fake voice server over UDP on 127.0.0.1: acceptance,
// refusal, silence, drops, the back-off between failed attempts, and the wire format.

#include "voice_support.hpp"

#include "net/NetSupport.hpp"

#include "Scripts/Services/Network/AuthenticationMessages.hpp"
#include "engine/voice/VoiceMessages.hpp"
#include "fakeserver/Scenario.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include <set>

namespace {

using namespace voicetest;
using engine::net::NetworkClient;
using engine::net::NetworkReader;
using Mafia::Services::Network::AuthenticationRequestMessage;
using Mafia::Services::Network::AuthenticationResponseMessage;
using Mafia::Services::Network::MessageResultCode;
using ::testing::ElementsAre;

// Gives each test a client aimed at the fixture's server. The client is built from the fixture's
// engine as a member, before SetUp runs, so the engine must exist as soon as the base class is
// constructed.
class NetworkClientTest : public VoiceServerTest {
protected:
    // Sets address, transport and authenticator together, so a later call also undoes whatever a
    // test case has changed. The authenticator is passed by address: a token assigned to it
    // afterwards is used by the next Start.
    void Aim(int port) {
        client.set_networkAddress("127.0.0.1");
        client.set_transport(std::make_unique<engine::net::ReliableUdpTransport>(port));
        client.set_authenticator(&authenticator);
    }
    void SetUp() override {
        // The base set-up comes first because the server's port is needed to aim the client.
        VoiceServerTest::SetUp();
        Aim(server.port());
    }
    NetworkClient client{*t.engine};
    TokenAuthenticator authenticator{"token-a"};
    ClientJournal journal{client};
};

// Code 100 is an acceptance. The ten extra frames after connecting would reveal a second
// "connected" event.
TEST_F(NetworkClientTest, AcceptedConnectionConnectsOnceAndCarriesTheRequestFields) {
    server.SetAuthentication("token-a", {.code = 100, .message = "welcome"});
    client.Start();
    EXPECT_THAT(journal.entries, ElementsAre("starting"));
    ASSERT_TRUE(StepUntil(t, [&] { return client.isConnected(); }));
    StepFor(t, 10);
    EXPECT_THAT(journal.entries, ElementsAre("starting", "connected"));

    const auto requests = server.authenticationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].accessToken, "token-a");
    EXPECT_EQ(requests[0].displayName, "بازیکن");
    EXPECT_EQ(requests[0].userId, 42);
    EXPECT_EQ(server.acceptedClientCount(), 1u);

    // Our own stop raises only "stopped", and the server sees the client go.
    client.Stop();
    EXPECT_THAT(journal.entries, ElementsAre("starting", "connected", "stopped"));
    EXPECT_FALSE(client.isActive());
    // The server learns of the stop over the network, in its own time, so the test polls for up to
    // 200 × 5 ms = 1 s instead of checking at once.
    for (int i = 0; i < 200 && !server.clients().empty(); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(server.clients().empty());
}

// A refusal raises no "connected" and leaves a delay that the next Start must wait out. A second
// refusal doubles the delay, and an accepted connection sets it back to zero.
TEST_F(NetworkClientTest, RefusedConnectionStopsAndTheNextStartWaitsOutAGrowingBackOff) {
    server.SetAuthentication("token-a", {.code = 200, .message = "banned"});
    client.Start();
    ASSERT_TRUE(StepUntil(t, [&] { return !client.isActive(); }));
    EXPECT_THAT(journal.entries, ElementsAre("starting", "stopped"));
    const double first = client.retryDelay();
    EXPECT_GT(first, 0.0);

    // Started again at once (as a caller reacting to the stop would): no new connection
    // before the back-off has passed, one after.
    client.Start();
    const auto connections = server.connectionCount();
    // Turns the delay into frames at 60 per second and stays two short, so the check falls just
    // before the wait ends. A delay of 0.5 s would give 30 - 2 = 28 frames.
    const int waitFrames = static_cast<int>(first * 60) - 2;
    StepFor(t, waitFrames);
    EXPECT_EQ(server.connectionCount(), connections);
    EXPECT_EQ(client.state(), engine::net::NetworkClientState::Waiting);
    ASSERT_TRUE(StepUntil(t, [&] { return !client.isActive(); }));
    EXPECT_EQ(server.connectionCount(), connections + 1);
    EXPECT_DOUBLE_EQ(client.retryDelay(), 2 * first);
    EXPECT_EQ(journal.Count("connected"), 0u);

    // An accepted connection clears the back-off.
    authenticator.token = "token-ok";
    client.Start();
    ASSERT_TRUE(StepUntil(t, [&] { return client.isConnected(); }));
    EXPECT_EQ(client.retryDelay(), 0.0);
}

// The same time limit covers both stages, the transport's own handshake and the wait for the
// answer to the request. In either case the error is journalled before "stopped", and a back-off
// is left.
TEST_F(NetworkClientTest, AConnectionNotAcceptedInTimeStopsTheClient) {
    // The server that never answers the request, and a peer that never completes the transport.
    nettest::RefusingPort deaf(SOCK_DGRAM);
    for (const bool transportSilent : {false, true}) {
        SCOPED_TRACE(transportSilent ? "silent transport" : "unanswered request");
        journal.entries.clear();
        server.SetAuthentication("token-a", {.answer = false});
        Aim(transportSilent ? deaf.port() : server.port());
        client.set_options({.connectTimeout = 3.0, .firstRetryDelay = 0.5, .maximumRetryDelay = 8.0});
        client.Start();
        // 150 frames at 60 per second are 2.5 s, still inside the 3 s limit, so the client must
        // not have given up yet. The 120 frames allowed next mean that it must stop within a
        // further 2 s.
        StepFor(t, 150);  // 2.5 s
        EXPECT_TRUE(client.isActive());
        ASSERT_TRUE(StepUntil(t, [&] { return !client.isActive(); }, 120));
        ASSERT_EQ(journal.entries.size(), 3u);
        EXPECT_EQ(journal.entries[0], "starting");
        EXPECT_THAT(journal.entries[1], ::testing::HasSubstr("did not accept the connection within 3 s"));
        EXPECT_EQ(journal.entries[2], "stopped");
        EXPECT_GT(client.retryDelay(), 0.0);
    }
}

// Unlike our own Stop, a drop by the server raises "disconnected" before "stopped" and leaves a
// back-off, even though the connection had been accepted.
TEST_F(NetworkClientTest, ADroppedConnectionIsReportedThenStopped) {
    client.Start();
    ASSERT_TRUE(StepUntil(t, [&] { return client.isConnected(); }));
    server.DropClients();
    ASSERT_TRUE(StepUntil(t, [&] { return !client.isActive(); }));
    EXPECT_THAT(journal.entries, ElementsAre("starting", "connected", "disconnected", "stopped"));
    EXPECT_GT(client.retryDelay(), 0.0);
}

// Breaks one part of a working set-up at a time. Each failure must come through as an error naming
// its cause, followed by "stopped".
TEST_F(NetworkClientTest, AClientThatCannotConnectReportsWhyAndStops) {
    // A transport that offers nothing but its kind, which the client puts into its error text.
    struct Other final : engine::net::Transport {
        const char* kind() const override { return "WebSocketTransport"; }
    };
    struct Case {
        const char* name;
        std::function<void()> configure;
        const char* error;
    };
    // 70000 is above 65535, the highest UDP port, and names under "invalid" are reserved so that
    // they do not resolve.
    const Case cases[] = {
        {"no transport", [&] { client.set_transport(nullptr); }, "There is no transport"},
        {"another kind", [&] { client.set_transport(std::make_unique<Other>()); }, "WebSocketTransport cannot connect"},
        {"bad port", [&] { client.set_transport(std::make_unique<engine::net::ReliableUdpTransport>(70000)); },
         "70000 is not a port"},
        {"unknown host", [&] { client.set_networkAddress("no-such-host.invalid"); }, "cannot be resolved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores address and transport first, because the previous case left one of them broken.
        Aim(server.port());
        // With both retry delays at zero, the failure of one case does not hold up the next Start.
        // The time-out is far longer than the 10 frames allowed below, so it cannot be the cause
        // of the stop.
        client.set_options({.connectTimeout = 10.0, .firstRetryDelay = 0.0, .maximumRetryDelay = 0.0});
        journal.entries.clear();
        c.configure();
        client.Start();
        ASSERT_TRUE(StepUntil(t, [&] { return !client.isActive(); }, 10));
        ASSERT_EQ(journal.entries.size(), 3u);
        EXPECT_THAT(journal.entries[1], ::testing::HasSubstr(c.error));
        EXPECT_EQ(journal.entries[2], "stopped");
    }
}

// The handler throws on purpose. The exception's text must end up in the engine's log and the
// connection must survive; the identity message has already been handled by the time the client
// counts as connected.
TEST_F(NetworkClientTest, HandlersRunInsideTheFrameAndAFailingOneDoesNotStopTheClient) {
    int identities = 0;
    client.RegisterHandler<engine::voice::VoiceIdentityMessage>([&](const engine::voice::VoiceIdentityMessage& m) {
        ++identities;
        EXPECT_TRUE(t.engine->inFrame());
        throw std::runtime_error("handler failed on " + m.voiceId);
    });
    client.Start();
    ASSERT_TRUE(StepUntil(t, [&] { return client.isConnected(); }));
    EXPECT_EQ(identities, 1);
    EXPECT_TRUE(t.engine->log().Contains("handler failed on voice-1"));
    EXPECT_TRUE(client.isConnected());
}

// The server's answers come from JSON here. A token with an entry gets that entry's code, and one
// without gets the default, so "token-else" is refused just as "token-out" is.
TEST_F(NetworkClientTest, TheScenarioScriptsTheVoiceServersAnswers) {
    const auto scenario = fakeserver::ParseScenario(R"({"routes": [], "voice": {
        "authentication": [{"accessToken": "token-in", "code": 100, "message": "welcome"},
                           {"accessToken": "token-out", "code": 200, "message": "banned"}],
        "default": {"code": 200, "message": "who are you"}}})");
    ASSERT_TRUE(scenario) << scenario.error;
    fakeserver::ApplyScenario(server, *scenario.scenario);
    const std::pair<const char*, bool> cases[] = {{"token-in", true}, {"token-out", false}, {"token-else", false}};
    for (const auto& [token, accepted] : cases) {
        SCOPED_TRACE(token);
        authenticator.token = token;
        // Without these zero delays, the back-off after a refused token would delay the connection
        // of the next one.
        client.set_options({.connectTimeout = 10.0, .firstRetryDelay = 0.0, .maximumRetryDelay = 0.0});
        journal.entries.clear();
        client.Start();
        // Waits for either outcome, since a refused client never becomes connected and would
        // otherwise use up the whole wait.
        ASSERT_TRUE(StepUntil(t, [&] { return client.isConnected() || !client.isActive(); }));
        EXPECT_EQ(journal.Has("connected"), accepted);
        client.Stop();
    }
}

// Pins the exact bytes, because both ends must agree on them. Strings carry a two-byte count of
// bytes, not of letters: the single Arabic letter is D8 AC and so has a count of 2.
TEST(NetworkMessageTest, FieldsTravelInOrderAsLittleEndianIntegersAndCountedStrings) {
    const auto packet = engine::net::Pack(AuthenticationRequestMessage{"ab", "ج", 0x0102030405060708});
    const std::uint16_t id = engine::net::kMessageIdOf<AuthenticationRequestMessage>;
    const std::vector<std::uint8_t> expected = {
        static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8),  // header
        2, 0, 'a', 'b',                                                          // AccessToken
        2, 0, 0xD8, 0xAC,                                                        // DisplayName
        8, 7, 6, 5, 4, 3, 2, 1};                                                 // UserId
    EXPECT_EQ(packet, expected);

    // Skips the two bytes of the message id, as Deserialize reads only the fields and in the order
    // in which they were written.
    NetworkReader reader(std::span<const std::uint8_t>(packet).subspan(2));
    const auto back = AuthenticationRequestMessage::Deserialize(reader);
    EXPECT_EQ(back.AccessToken, "ab");
    EXPECT_EQ(back.DisplayName, "ج");
    EXPECT_EQ(back.UserId, 0x0102030405060708);

    // The result code takes four bytes, low byte first, so 200 becomes 200, 0, 0, 0; the empty
    // message is just its count, 0, 0.
    const auto response = engine::net::Pack(AuthenticationResponseMessage{MessageResultCode::GeneralError, ""});
    EXPECT_EQ(std::vector<std::uint8_t>(response.begin() + 2, response.end()),
              (std::vector<std::uint8_t>{200, 0, 0, 0, 0, 0}));
}

// The count and the text are both checked while reading. A count of 5 with two bytes left must
// throw, not read past the end, and so must bytes that are not well-formed UTF-8.
TEST(NetworkMessageTest, UnreadableFieldsAreRefused) {
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},                       // nothing
        {5, 0, 'a', 'b'},         // a string longer than the packet
        {2, 0, 0xC0, 0x80},       // an overlong form
        {3, 0, 0xED, 0xA0, 0x80},  // a surrogate
        {1, 0, 0xFF},             // not UTF-8 at all
    };
    for (const auto& bytes : bad) {
        NetworkReader reader(bytes);
        EXPECT_THROW(reader.ReadString(), engine::net::NetworkFormatError) << bytes.size();
    }
}

// A set drops duplicates, so it holds 8 entries only if the 8 ids differ. A message type added to
// the list raises the expected count by one.
TEST(NetworkMessageTest, EveryMessageHasItsOwnId) {
    const std::set<std::uint16_t> ids = {
        engine::net::kMessageIdOf<AuthenticationRequestMessage>,
        engine::net::kMessageIdOf<AuthenticationResponseMessage>,
        engine::net::kMessageIdOf<engine::voice::VoiceIdentityMessage>,
        engine::net::kMessageIdOf<engine::voice::VoicePeerMessage>,
        engine::net::kMessageIdOf<engine::voice::VoicePeerLeftMessage>,
        engine::net::kMessageIdOf<engine::voice::VoiceRoomsMessage>,
        engine::net::kMessageIdOf<engine::voice::VoiceFrameMessage>,
        engine::net::kMessageIdOf<engine::voice::VoiceRelayMessage>,
    };
    EXPECT_EQ(ids.size(), 8u);
}

}  // namespace
