// The client's voice session in the composed client: the network manager with its wait box
// and events, the authenticator's exchange with the fake voice server over UDP on 127.0.0.1,
// the voice-chat service over the scene's voice objects, a restart with a client running, and
// the one voice session every page goes through (a connection's listener that runs once and
// goes with the next Connect, drops answered after a pause that doubles and starts again on a
// connection, a stop whose continuation runs exactly once and leaves nothing behind).

#include "voice_support.hpp"

#include "client/client_support.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "Scripts/Services/VoiceChat/VoiceChatService.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace voicetest;
using Mafia::Services::Network::INetworkService;
using Mafia::Services::Network::IVoiceSessionService;
using Mafia::Services::Network::MafiaNetworkManager;
using Mafia::Services::VoiceChat::IVoiceChatService;
using ProgressDialog = Mafia::Presentation::Main::Dialogs::ProgressDialog;

class VoiceSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(voice.Start(0, &error)) << error;
        client = std::make_unique<ClientTest::Client>(ClientTest::HomePageOnly());
        SignIn("token-1");
        auto account = std::make_shared<Mafia::Services::Startup::Models::AccountDetailsServiceOutput>();
        account->set_displayName("مهمان");
        account->userId = 9001;
        client->Resolve<Mafia::Services::Account::IAccountService>()->set_data(account);
        network = client->Resolve<INetworkService>();
        manager = network->mafiaNetworkManager();
        ASSERT_NE(manager, nullptr);
        manager->set_NetworkAddress({"127.0.0.1", voice.port()});
        manager->onClientConnect.Subscribe([this] { events.push_back("connect"); });
        manager->onClientDisconnect.Subscribe([this] { events.push_back("disconnect"); });
        manager->onStopClient.Subscribe([this] { events.push_back("stop"); });
    }
    void SignIn(const std::string& accessToken) {
        auto tokens = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
        tokens->accessToken = accessToken;
        client->Resolve<Mafia::Services::UserToken::IUserTokenService>()->set_tokens(tokens);
    }
    enginetest::TestEngine& t() { return client->t; }
    // The voice session, with the client's own pause between attempts out of the way.
    std::shared_ptr<IVoiceSessionService> Session() {
        manager->client()->set_options({.connectTimeout = 2.0, .firstRetryDelay = 0.0, .maximumRetryDelay = 0.0});
        return client->Resolve<IVoiceSessionService>();
    }
    Mafia::Services::Network::NetworkAddress address() const { return {"127.0.0.1", voice.port()}; }
    // Listeners that write into the journal under a name.
    IVoiceSessionService::Listeners Counting(const std::string& name) {
        return {.connected = [this, name] { journal.push_back(name + ".connected"); },
                .dropped = [this, name] { journal.push_back(name + ".dropped"); }};
    }
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
    }
    bool ConnectedNow() { return StepUntil(t(), [&] { return network->clientIsConnected(); }); }
    bool WaitBoxShown() { return !t().scene().FindObjectsOfType<ProgressDialog>(true).empty(); }
    bool LogContains(const std::string& text) { return t().engine->log().Contains(text); }

    fakeserver::FakeVoiceServer voice;
    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<INetworkService> network;
    MafiaNetworkManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> journal;
};

TEST_F(VoiceSessionTest, TheServersAnswerDecidesBetweenOneConnectAndAStop) {
    struct Case {
        const char* name;
        fakeserver::VoiceAuthenticationReply reply;
        std::vector<std::string> events;
        const char* logLine;
        int frames;  // enough for the outcome
    };
    const Case cases[] = {
        {"code 100", {.code = 100, .message = "welcome"}, {"connect"}, "Authentication Response: Ok\nmessage: welcome",
         300},
        {"code 200", {.code = 200, .message = "banned"}, {"stop"}, "Authentication Response: GeneralError\nmessage: banned",
         300},
        // A server that never answers: the attempt times out, so the wait box goes.
        {"no answer", {.answer = false}, {"stop"}, "did not accept the connection within", 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        voice.SetAuthentication("token-1", c.reply);
        events.clear();
        manager->client()->set_options({.connectTimeout = 10.0, .firstRetryDelay = 0.0, .maximumRetryDelay = 0.0});
        manager->StartClient();
        EXPECT_TRUE(WaitBoxShown());
        EXPECT_TRUE(LogContains("OnStartClient"));
        ASSERT_TRUE(StepUntil(t(), [&] { return !events.empty(); }, c.frames));
        StepFor(t(), 30);
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(LogContains(c.logLine));
        EXPECT_FALSE(WaitBoxShown());
        EXPECT_EQ(network->clientIsConnected(), c.events.front() == "connect");
        manager->StopClient();
    }
    // Each line of the exchange went to the log, the access token never.
    EXPECT_TRUE(LogContains("OnClientConnect"));
    EXPECT_TRUE(LogContains("OnStopClient"));
    EXPECT_TRUE(LogContains("OnClientError\n"));
    for (const auto& entry : t().engine->log().Entries()) EXPECT_EQ(entry.text.find("token-1"), std::string::npos);
}

TEST_F(VoiceSessionTest, TheRequestCarriesWhatIsCurrentWhenTheTransportConnects) {
    manager->StartClient();
    // Signed in anew after the start, before the transport connected (that takes a frame).
    SignIn("token-2");
    ASSERT_TRUE(StepUntil(t(), [&] { return network->clientIsConnected(); }));
    const auto requests = voice.authenticationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].accessToken, "token-2");
    EXPECT_EQ(requests[0].displayName, "مهمان");
    EXPECT_EQ(requests[0].userId, 9001);
    EXPECT_EQ(events, std::vector<std::string>{"connect"});

    // A drop is reported, and the client is stopped so that it can be started again.
    voice.DropClients();
    ASSERT_TRUE(StepUntil(t(), [&] { return events.size() == 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "disconnect", "stop"}));
    EXPECT_FALSE(manager->isNetworkActive());
}

TEST_F(VoiceSessionTest, SettingTheAddressAimsTheClientAndOnlyTheReliableUdpTransportTakesThePort) {
    auto& client = *manager->client();
    EXPECT_EQ(client.networkAddress(), "127.0.0.1");
    EXPECT_EQ(dynamic_cast<engine::net::ReliableUdpTransport*>(client.transport())->port, voice.port());

    client.set_transport(nullptr);
    manager->set_NetworkAddress({"10.1.2.3", 4000});
    EXPECT_EQ(client.networkAddress(), "10.1.2.3");
    EXPECT_EQ(manager->NetworkAddress().port, 4000);
    EXPECT_EQ(client.transport(), nullptr);

    struct Other final : engine::net::Transport {
        const char* kind() const override { return "WebSocketTransport"; }
    };
    client.set_transport(std::make_unique<Other>());
    try {
        manager->set_NetworkAddress({"10.1.2.4", 4001});
        ADD_FAILURE() << "another transport took the address";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("ReliableUdpTransport"));
    }
}

TEST_F(VoiceSessionTest, TheVoiceChatServiceSteersTheScenesVoiceSystem) {
    auto service = client->Resolve<IVoiceChatService>();
    ASSERT_NE(service->comms(), nullptr);
    EXPECT_EQ(service->myUser(), nullptr);  // no local player before the connection
    EXPECT_EQ(service->roomId(), std::nullopt);

    // A second participant, outside the composition, in the same room.
    auto other = std::make_shared<engine::net::NetworkClient>(*t().engine);
    TokenAuthenticator otherAuthenticator("token-other");
    auto& otherObject = t().scene().CreateObject("OtherVoice");
    auto& otherVoice = otherObject.AddComponent<engine::voice::VoiceChatSystem>();
    otherVoice.broadcast = &otherObject.AddComponent<engine::voice::VoiceBroadcastTrigger>();
    otherVoice.receipt = &otherObject.AddComponent<engine::voice::VoiceReceiptTrigger>();
    otherVoice.broadcast->set_roomName("game-5");
    otherVoice.receipt->set_roomName("game-5");
    other->set_networkAddress("127.0.0.1");
    other->set_transport(std::make_unique<engine::net::ReliableUdpTransport>(voice.port()));
    other->set_authenticator(&otherAuthenticator);
    otherVoice.Attach(other);

    service->SetRoom("game-5");
    EXPECT_EQ(service->broadcast()->roomName(), "game-5");
    EXPECT_EQ(service->receipt()->roomName(), "game-5");
    EXPECT_EQ(service->roomId(), "game-5");
    manager->StartClient();
    other->Start();
    ASSERT_TRUE(StepUntil(t(), [&] { return service->comms()->players().size() == 2 && network->clientIsConnected(); }));
    const auto me = service->myUser();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->isLocal());
    std::string otherId;
    for (const auto& p : otherVoice.players())
        if (p->isLocal()) otherId = p->name();
    const auto them = service->GetPlayer(otherId);
    ASSERT_NE(them, nullptr);
    ASSERT_TRUE(StepUntil(t(), [&] { return them->room() == "game-5"; }));

    // The other is heard here, and speaks.
    auto* output = dynamic_cast<engine::voice::RecordingVoiceOutput*>(service->comms()->output());
    dynamic_cast<engine::voice::SilentVoiceInput*>(otherVoice.input())->Queue(Tone(440, 8000, 0.3));
    ASSERT_TRUE(StepUntil(t(), [&] { return service->IsSpeaking(them); }));
    ASSERT_TRUE(StepUntil(t(), [&] {
        return std::any_of(output->frames().begin(), output->frames().end(),
                           [](const auto& f) { return engine::voice::FrameRms(f) > 2000; });
    }));

    // Everyone but me: the other is muted here, I still send.
    service->MuteAllPlayerExeptThisPlayer(me);
    EXPECT_TRUE(them->isLocallyMuted());
    EXPECT_FALSE(service->broadcast()->mute());
    service->UnMuteAll();
    // Everyone but nobody: my sending stops too.
    service->MuteAllPlayerExeptThisPlayer(nullptr);
    EXPECT_TRUE(them->isLocallyMuted());
    EXPECT_TRUE(service->broadcast()->mute());
    service->UnMute(me);
    EXPECT_FALSE(service->broadcast()->mute());
    EXPECT_TRUE(them->isLocallyMuted());  // unmuting me leaves the others as they were
    service->Deafene(true);
    EXPECT_TRUE(service->comms()->deafen());

    // Null players are accepted and do nothing; an unknown id warns once.
    service->Mute(nullptr);
    service->UnMute(nullptr);
    EXPECT_FALSE(service->IsSpeaking(nullptr));
    const auto warnings = t().engine->log().Count(engine::LogLevel::Warning);
    EXPECT_EQ(service->GetPlayer("voice-404"), nullptr);
    EXPECT_EQ(t().engine->log().Count(engine::LogLevel::Warning), warnings + 1);
    EXPECT_TRUE(LogContains("Player voice-404 is not known to the voice chat"));

    service->ClearRoom();
    EXPECT_EQ(service->roomId(), std::nullopt);
    EXPECT_EQ(service->broadcast()->roomName(), "");
    EXPECT_EQ(service->receipt()->roomName(), "");
    other->Stop();
    otherVoice.Attach(nullptr);
}

TEST(VoiceChatServiceTest, WithoutAVoiceObjectOnlyTheRoomIsForgotten) {
    enginetest::TestEngine t;
    std::shared_ptr<engine::Engine> engine(t.engine.get(), [](engine::Engine*) {});
    Mafia::Services::VoiceChat::VoiceChatService service(engine);
    EXPECT_EQ(service.comms(), nullptr);
    EXPECT_THROW(service.SetRoom("x"), std::logic_error);
    EXPECT_THROW(service.MuteAll(), std::logic_error);
    EXPECT_THROW(service.broadcast(), std::logic_error);
    service.ClearRoom();
    EXPECT_EQ(service.roomId(), std::nullopt);
    service.Initialize();
    EXPECT_TRUE(service.initialized());
    service.Destroy();
    EXPECT_FALSE(service.initialized());
}

TEST_F(VoiceSessionTest, ARestartStopsTheRunningClientWithoutCallingTheOldListeners) {
    manager->StartClient();
    ASSERT_TRUE(StepUntil(t(), [&] { return network->clientIsConnected(); }));
    ASSERT_TRUE(voice.WaitForAcceptedClients(1, 2s));
    events.clear();

    client->Resolve<Mafia::Services::Application::IApplicationService>()->Restart();
    t().Step();
    EXPECT_TRUE(events.empty());  // the listeners were removed before the stop
    // The server hears the goodbye at once, not after its own time-out.
    for (int i = 0; i < 100 && voice.acceptedClientCount() > 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(voice.acceptedClientCount(), 0u);
    auto* fresh = client->Resolve<INetworkService>()->mafiaNetworkManager();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, manager);
    EXPECT_FALSE(fresh->isNetworkActive());
}

TEST_F(VoiceSessionTest, AConnectionsListenerRunsOnceAndTheNextConnectReplacesIt) {
    const auto session = Session();
    const auto connectListeners = manager->onClientConnect.count();
    session->Connect(address(), Counting("lobby"));
    ASSERT_TRUE(ConnectedNow());
    StepFor(t(), 10);
    EXPECT_EQ(journal, std::vector<std::string>{"lobby.connected"});

    // A second road takes the connection over while it is up: the restart is nobody's drop,
    // and only the new owner hears the new connection.
    session->Connect(address(), Counting("road"));
    ASSERT_TRUE(StepUntil(t(), [&] { return Count("road.connected") == 1; }));
    StepFor(t(), 90);  // past the first pause
    EXPECT_EQ(journal, (std::vector<std::string>{"lobby.connected", "road.connected"}));
    EXPECT_EQ(voice.acceptedClientCount(), 1u) << "the first connection was closed, not left open";

    // Its one-shot listener is gone; a later connection (here: the client restarted behind the
    // session's back) calls nobody's connected listener again.
    manager->StopClient();
    manager->StartClient();
    ASSERT_TRUE(ConnectedNow());
    StepFor(t(), 10);
    EXPECT_EQ(Count("road.connected"), 1u);
    EXPECT_EQ(Count("lobby.connected"), 1u);

    session->Stop();
    EXPECT_EQ(manager->onClientConnect.count(), connectListeners) << "the session keeps no listener after a stop";
}

TEST_F(VoiceSessionTest, DropsAreAnsweredAfterAPauseThatDoublesUntilAConnectionHolds) {
    const auto session = Session();
    // A server that refuses: every attempt ends in a stop before it was accepted, which is a
    // drop too. The owner answers each drop by connecting again, as a page does once the main
    // hub has named the address again.
    voice.SetAuthentication("token-1", {.code = 200, .message = "busy"});
    int frame = 0;
    std::vector<int> droppedAt;
    IVoiceSessionService::Listeners again;
    again.dropped = [&] {
        droppedAt.push_back(frame);
        session->Connect(address(), again);
    };
    session->Connect(address(), again);
    ASSERT_TRUE(StepUntil(t(), [&] { return ++frame, droppedAt.size() == 4; }, 1200));
    EXPECT_FLOAT_EQ(session->retryDelay(), IVoiceSessionService::kMaxRetryDelay) << "capped";
    // Gaps between answers: each pause (1, 2, 4 s of game time at 60 frames a second) plus the
    // few frames a refusal takes.
    const float pauses[] = {2.0f, 4.0f, 8.0f};
    for (std::size_t i = 1; i < droppedAt.size(); ++i) {
        SCOPED_TRACE(i);
        const int gap = droppedAt[i] - droppedAt[i - 1];
        const int expected = static_cast<int>(std::lround(pauses[i - 1] * 60));
        EXPECT_GE(gap, expected - 1);
        EXPECT_LE(gap, expected + 30);
    }
    EXPECT_TRUE(t().engine->log().Contains(IVoiceSessionService::VoiceErrorText));

    // A connection the server accepts starts the pause again from the first.
    voice.SetAuthentication("token-1", {.code = 100});
    ASSERT_TRUE(StepUntil(t(), [&] { return ++frame, session->isConnected(); }));
    EXPECT_FLOAT_EQ(session->retryDelay(), IVoiceSessionService::kFirstRetryDelay);

    // A drop of a held connection (disconnect, then the client's stop) is answered once.
    const auto answers = droppedAt.size();
    voice.DropClients();
    ASSERT_TRUE(StepUntil(t(), [&] { return ++frame, droppedAt.size() == answers + 1; }));
    StepFor(t(), 30);
    EXPECT_EQ(droppedAt.size(), answers + 1);
    session->Stop();
}

TEST_F(VoiceSessionTest, StopContinuesExactlyOnceAndCancelsAWaitingAnswer) {
    const auto session = Session();
    // Not running: the continuation runs at once.
    int continued = 0;
    session->Stop([&] { ++continued; });
    EXPECT_EQ(continued, 1);

    // Connected: it runs once the client is down, once, and the server hears the goodbye.
    session->Connect(address(), Counting("game"));
    ASSERT_TRUE(ConnectedNow());
    ASSERT_TRUE(voice.WaitForAcceptedClients(1, 2s));
    session->Stop([&] {
        ++continued;
        EXPECT_FALSE(session->isActive());
    });
    EXPECT_EQ(continued, 2);
    StepFor(t(), 90);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Count("game.dropped"), 0u) << "a stop asked for is no drop";
    for (int i = 0; i < 100 && voice.acceptedClientCount() > 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(voice.acceptedClientCount(), 0u);

    // A drop whose pause is still running when the game is left is never answered.
    session->Connect(address(), Counting("left"));
    ASSERT_TRUE(ConnectedNow());
    voice.DropClients();
    ASSERT_TRUE(StepUntil(t(), [&] { return !session->isActive(); }));
    session->Stop();
    StepFor(t(), 120);
    EXPECT_EQ(Count("left.dropped"), 0u);
}

}  // namespace
