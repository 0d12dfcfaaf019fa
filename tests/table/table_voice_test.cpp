// Whom the table lets this client hear and send to, phase by phase, on the whole composed
// client: the game hub's states and team introductions and the main hub's voice data from the
// fake game server, and the voice session with the fake voice server and a second participant
// over UDP. What counts is the voice players' mute flags here and the rooms the voice server
// holds for this client.

#include "table_support.hpp"
#include "voice/voice_support.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/net/NetworkClient.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace tabletest;
using Mafia::Services::VoiceChat::IVoiceChatService;

class TableVoice : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        std::string error;
        ASSERT_TRUE(voice.Start(0, &error)) << error;
        service = client->Resolve<IVoiceChatService>();
        auto network = client->Resolve<Mafia::Services::Network::INetworkService>();
        auto* manager = network->mafiaNetworkManager();
        ASSERT_NE(manager, nullptr);
        manager->set_NetworkAddress({"127.0.0.1", voice.port()});

        // The second player's client, outside the composition, in the game's room.
        other = std::make_shared<engine::net::NetworkClient>(*client->t.engine);
        auto& otherObject = client->t.scene().CreateObject("OtherVoice");
        otherVoice = &otherObject.AddComponent<engine::voice::VoiceChatSystem>();
        otherVoice->broadcast = &otherObject.AddComponent<engine::voice::VoiceBroadcastTrigger>();
        otherVoice->receipt = &otherObject.AddComponent<engine::voice::VoiceReceiptTrigger>();
        otherVoice->broadcast->set_roomName(kGameId);
        otherVoice->receipt->set_roomName(kGameId);
        other->set_networkAddress("127.0.0.1");
        other->set_transport(std::make_unique<engine::net::ReliableUdpTransport>(voice.port()));
        other->set_authenticator(&otherAuthenticator);
        otherVoice->Attach(other);

        service->SetRoom(kGameId);
        manager->StartClient();
        other->Start();
        ASSERT_TRUE(voicetest::StepUntil(client->t, [&] {
            return service->comms()->players().size() == 2 && network->clientIsConnected();
        }));
        me = service->myUser();
        ASSERT_NE(me, nullptr);
        for (const auto& p : otherVoice->players())
            if (p->isLocal()) them = service->GetPlayer(p->name());
        ASSERT_NE(them, nullptr);

        mainHub->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kMainHub) == 1; }));
        client->t.Step(5);
        _introduced = hub->mafiaCommunicationStarted.SubscribeScoped([this](const auto&) { ++introductions; });
        // The voice data names the seats' voices once the seats are filled.
        Push(Snapshot(8, 9));
        VoiceData(true, true);
    }
    void TearDown() override {
        if (other) other->Stop();
        if (otherVoice) otherVoice->Attach(nullptr);
    }

    // The main hub's voice data for me (seat 1001) and the other player (seat 1002).
    void VoiceData(bool meOpen, bool themOpen) {
        const auto entry = [](std::int64_t id, const std::string& voiceId, bool open) {
            return R"({"userId": )" + std::to_string(id) + R"(, "voiceId": ")" + voiceId + R"(", "isOpen": )" +
                   (open ? "true" : "false") + "}";
        };
        const std::string list = "[" + entry(kMe, me->name(), meOpen) + "," + entry(kMe + 1, them->name(), themOpen) + "]";
        ASSERT_TRUE(client->server.HubInvoke(kMainHub, "UsersVoiceDataReceived", "[" + list + "]"));
        ASSERT_TRUE(client->StepUntil([&] {
            const auto& d = mainHub->usersVoiceData;
            return d.size() == 2 && d[0].isOpen == meOpen && d[1].isOpen == themOpen;
        }));
        client->t.Step(3);  // the list is stored a hand-off before its listeners run
    }
    void Introduce(const std::string& token, const std::vector<std::int64_t>& members) {
        std::string list;
        for (auto id : members) list += (list.empty() ? "" : ",") + (R"({"id": )" + std::to_string(id) + R"(, "role": 1})");
        const int before = introductions;
        ASSERT_TRUE(client->server.HubInvoke(kHub, "MafiaCommunicationStarted",
                                             R"([{"players": [)" + list + R"(], "voiceToken": ")" + token + R"("}])"));
        ASSERT_TRUE(client->StepUntil([&] { return introductions > before; }));
    }
    // The room the voice server holds for this client (talking and listening).
    std::string ServerRoom() {
        for (const auto& c : voice.clients())
            if (c.voiceId == me->name()) return c.talkRoom + "|" + c.listenRoom;
        return "?";
    }

    fakeserver::FakeVoiceServer voice;
    voicetest::TokenAuthenticator otherAuthenticator{"token-other"};
    std::shared_ptr<engine::net::NetworkClient> other;
    engine::voice::VoiceChatSystem* otherVoice = nullptr;
    std::shared_ptr<IVoiceChatService> service;
    engine::voice::VoicePlayerPtr me, them;
    int introductions = 0;
    engine::ScopedSubscription _introduced;
};

TEST_F(TableVoice, EachPhaseOpensExactlyWhomItAllows) {
    struct Case {
        const char* name;
        int type;
        std::string event;
        std::string mySeat;                             // extra members of my row
        std::optional<std::vector<std::int64_t>> team;  // a mafia introduction after the state
        std::string token;
        std::optional<std::pair<bool, bool>> voiceData;  // the server's voice data after the state
        bool iSend, iHearThem;
        std::string room;
    };
    const std::string speech = R"("playerTurnStartedEvent": {"playerId": )";
    const Case cases[] = {
        {"the roles are shown: nobody", 0, "", "", {}, "", {}, false, false, kGameId},
        {"the day starts in the game's room: everyone seated is heard", 8, "", "", {}, "", {}, false, true, kGameId},
        {"my speech: I send, they are heard", 10, speech + "1001}", "", {}, "", {}, true, true, kGameId},
        {"their speech: I am shut", 10, speech + "1002}", "", {}, "", {}, false, true, kGameId},
        {"my speech while silenced: shut", 10, speech + "1001}", R"(, "silenced": true)", {}, "", {}, false, true,
         kGameId},
        {"a team introduction by day is ignored", 8, "", "", std::vector<std::int64_t>{1001, 1002}, "mafia-0", {}, false,
         true, kGameId},
        {"the pause: the server's data opens me and shuts them", 35, "", "", {}, "", std::pair{true, false}, true, false,
         kGameId},
        {"after the pause their data opens them again", 36, "", "", {}, "", std::pair{true, true}, false, true, kGameId},
        {"the night before the team is introduced: nobody", 12, "", "", {}, "", {}, false, false, kGameId},
        {"the mafia of the two of us: our own room", 12, "", "", std::vector<std::int64_t>{1001, 1002}, "mafia-1", {},
         true, true, "mafia-1"},
        {"the same night's next state keeps the team", 12, "", "", {}, "", {}, true, true, "mafia-1"},
        {"the night ends: back in the game's room", 13, "", "", {}, "", {}, false, true, kGameId},
        {"a team without me: they talk, I am shut", 12, "", "", std::vector<std::int64_t>{1002, 1003}, "mafia-2", {},
         false, true, "mafia-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, c.type, c.event, R"("player": {"role": 1})", c.mySeat));
        if (c.team) Introduce(c.token, *c.team);
        if (c.voiceData) VoiceData(c.voiceData->first, c.voiceData->second);
        EXPECT_EQ(!service->broadcast()->mute(), c.iSend);
        EXPECT_EQ(!them->isLocallyMuted(), c.iHearThem);
        EXPECT_EQ(service->roomId(), c.room);
        EXPECT_TRUE(voicetest::StepUntil(client->t, [&] { return ServerRoom() == c.room + "|" + c.room; }))
            << ServerRoom();
        // The seats show who the server lets through.
        EXPECT_EQ(Seat(kMe + 1)->voiceId(), them->name());
    }
}

}  // namespace

namespace {

// While the table is open the game's sound effects fall silent whenever the own microphone
// transmits, and come back when it stops; closing the table gives them back even while the
// microphone is still open.
TEST_F(TableTest, SoundEffectsFallSilentWhileTheOwnMicrophoneIsOpenAndComeBackWhenTheTableCloses) {
    auto* audio = Mafia::Presentation::Audios::AudioPlayer::instance();
    ASSERT_NE(audio, nullptr);
    auto voiceChat = client->Resolve<Mafia::Services::VoiceChat::IVoiceChatService>();
    auto* broadcast = voiceChat->broadcast();
    ASSERT_NE(broadcast, nullptr);
    ASSERT_NE(voiceChat->comms(), nullptr);
    Push(Snapshot(8, 8));

    broadcast->set_mute(false);
    client->t.Step(2);
    EXPECT_FLOAT_EQ(audio->multiplier(), 0.0f) << "the microphone is open";
    broadcast->set_mute(true);
    client->t.Step(2);
    EXPECT_FLOAT_EQ(audio->multiplier(), 1.0f) << "the microphone is closed";

    broadcast->set_mute(false);
    client->t.Step(2);
    ASSERT_FLOAT_EQ(audio->multiplier(), 0.0f);
    client->Resolve<Mafia::Services::Navigation::INavigationService>()->OpenAsPrimary(PageType::HomePage);
    client->t.Step(10);
    ASSERT_FALSE(page->opened());
    EXPECT_FLOAT_EQ(audio->multiplier(), 1.0f) << "a closed table leaves the effects alone";
}

}  // namespace
