// The lobby's voice and the hand-over into a game, on the whole composed client over the fake
// game server, main hub, RolePlaying game hub and voice server: the lobby's voice room and its
// connection, push-to-talk heard by another member of the voice room, who is heard, the pause
// before asking again after a drop, and the owner's start handing the player over to the
// RolePlaying table (a ranked start changes nothing).

#include "lobby/lobby_room_support.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanelController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/Log.hpp"
#include "engine/voice/VoiceChatSystem.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace LobbyRoomTest;
using Mafia::Services::Enums::PageType;

// The voice server is started before each test, while the client is created later by Enter, so
// that a test can first place other voices in the lobby's voice room.
class LobbyVoice : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Port 0 lets the system pick a free port; Connect passes the chosen one on to the client.
        ASSERT_TRUE(voice.Start(0, &error)) << error;
    }
    void Enter(const std::string& details) { r = std::make_unique<RoomClient>(details); }
    // Counts since the client was created, so a test compares against the running total: the
    // second SetSpeaking is the release after the first press.
    std::size_t Calls(const std::string& name) const {
        const auto calls = r->HubCalls(kMainHub);
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
    }
    // The arguments of the latest call as JSON text, or an empty string if there was none.
    std::string LastArguments(const std::string& name) const {
        std::string last;
        for (const auto& m : r->client.server.hubMessages(kMainHub))
            if (m.type == fakeserver::kHubInvocation && m.target == name) last = m.arguments;
        return last;
    }
    // The main hub names the voice server; the client connects to it.
    void Connect() {
        // The arguments are the server's address and its port, in that order. Called again after a
        // drop, this connects the client anew.
        ASSERT_TRUE(r->client.server.HubInvoke(kMainHub, "VoiceConnectionNeeded",
                                               R"(["127.0.0.1",)" + std::to_string(voice.port()) + "]"));
        ASSERT_TRUE(r->client.StepUntil([&] { return networkService()->clientIsConnected(); }, 10s)) << r->client.output();
        ASSERT_TRUE(r->client.StepUntil([&] { return Calls("SetVoiceId") > 0; }));
    }
    std::shared_ptr<Mafia::Services::Network::INetworkService> networkService() {
        return r->client.Resolve<Mafia::Services::Network::INetworkService>();
    }
    std::shared_ptr<Mafia::Services::VoiceChat::IVoiceChatService> voiceChat() {
        return r->client.Resolve<Mafia::Services::VoiceChat::IVoiceChatService>();
    }
    bool TableOpen() { return r->navigation->Get(PageType::RolePlayingGame).opened(); }

    // Declared before the client, so the client is destroyed first and the voice server outlives
    // its connection.
    fakeserver::FakeVoiceServer voice;
    std::unique_ptr<RoomClient> r;
};

TEST_F(LobbyVoice, ThreadedPushToTalkIsHeardInTheLobbysRoomAndCutAtTheRelease) {
    // The listener is in the voice room named by the lobby's id before the client arrives, so any
    // frame that leaked out on arrival would be counted.
    voice.SetScriptedListener("listener", "L1");
    Enter(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    auto* microphone = r->room->microphoneButton();
    EXPECT_FALSE(microphone->isActive()) << "unusable until the voice client connects";
    // The voice room is chosen on entering the lobby, before there is a connection to the voice
    // server.
    EXPECT_EQ(voiceChat()->roomId(), std::optional<std::string>("L1"));
    Connect();
    EXPECT_TRUE(microphone->isActive());
    r->client.t.Step(20);
    EXPECT_EQ(voice.framesHeard("listener"), 0u) << "the own voice is muted on arrival";

    microphone->Press();
    // Waits for several frames, which shows a running stream and not a single stray one.
    ASSERT_TRUE(r->client.StepUntil([&] { return voice.framesHeard("listener") >= 5; })) << "heard by the other member";
    ASSERT_TRUE(r->client.StepUntil([&] { return Calls("SetSpeaking") == 1; }));
    EXPECT_EQ(LastArguments("SetSpeaking"), "[true]");

    microphone->Release();
    // The release reports the end of speaking as a second call of the same method, so the count
    // tells the two apart and the arguments confirm it.
    ASSERT_TRUE(r->client.StepUntil([&] { return Calls("SetSpeaking") == 2; }));
    EXPECT_EQ(LastArguments("SetSpeaking"), "[false]");
    EXPECT_TRUE(microphone->isOnCounterClockwise()) << "the ring drains";
    microphone->Press();
    // Frames sent before the release may still be under way, so they get ten steps to arrive
    // before the count is taken as the baseline.
    r->client.t.Step(10);
    const auto heard = voice.framesHeard("listener");
    r->client.t.Step(20);
    // The margin of two allows for late frames; an open microphone would add far more over these
    // steps.
    EXPECT_LE(voice.framesHeard("listener"), heard + 2) << "a press during the drain opens nothing";
    EXPECT_EQ(Calls("SetSpeaking"), 2u);

    // Once the drain is over a press works again.
    ASSERT_TRUE(r->client.StepUntil([&] { return !microphone->isOnCounterClockwise(); }));
    microphone->Press();
    EXPECT_TRUE(r->client.StepUntil([&] { return Calls("SetSpeaking") == 3; }));
}

// The seats become 2 for member 1 and 3 for 77, while ghost 9 has none. A voice is heard only when
// its id belongs to a seated member.
TEST_F(LobbyVoice, ThreadedOnlySeatedMembersAreHeardAndAMemberSeatedLaterAtOnce) {
    voice.SetScriptedPeer("early", "L1");
    Enter(Details(10, {Member(1, Owner), Member(kMe, Player), Member(9, Ghost)}));
    Connect();
    auto* comms = voiceChat()->comms();
    ASSERT_NE(comms, nullptr);
    ASSERT_TRUE(r->client.StepUntil([&] { return comms->FindPlayer("early") != nullptr; }));
    r->client.t.Step(5);
    EXPECT_TRUE(comms->FindPlayer("early")->isLocallyMuted()) << "in the voice room before any voice id: not heard";

    // Both peers join the voice room before their ids are announced, so the unmuting below comes
    // from the announcement and not from the arrival.
    voice.SetScriptedPeer("owner-voice", "L1");
    voice.SetScriptedPeer("ghost-voice", "L1");
    ASSERT_TRUE(r->client.StepUntil([&] { return comms->FindPlayer("ghost-voice") != nullptr; }));
    // The outer bracket is the hub's argument list and the inner one is its single argument, the
    // list of voice entries.
    ASSERT_TRUE(r->Push("UsersVoiceDataReceived",
                        R"([[{"isOpen":true,"userId":1,"voiceId":"owner-voice"},{"isOpen":true,"userId":9,"voiceId":"ghost-voice"}]])",
                        [&] { return r->room->seats()[2]->voiceId() == "owner-voice"; }));
    EXPECT_FALSE(comms->FindPlayer("owner-voice")->isLocallyMuted());
    EXPECT_TRUE(comms->FindPlayer("ghost-voice")->isLocallyMuted()) << "a ghost has no seat";
    EXPECT_TRUE(comms->FindPlayer("early")->isLocallyMuted()) << "a stranger stays muted";

    // Only the member's type changes, and no voice data is sent again. The client therefore has to
    // keep the ids of members without a seat, or member 9 would stay silent.
    ASSERT_TRUE(r->Push("LobbyDetailsUpdated",
                        "[" + Details(10, {Member(1, Owner), Member(kMe, Player), Member(9, Player)}) + "]",
                        [&] { return !comms->FindPlayer("ghost-voice")->isLocallyMuted(); }))
        << "seated by an update, heard from the stored voice ids";
    // Member 9 follows 1 and 77 in the list and so takes seat 4.
    EXPECT_EQ(r->room->seats()[4]->voiceId(), "ghost-voice");
}

TEST_F(LobbyVoice, ThreadedADropIsAskedAgainAfterAPauseThatGrowsAndTheRoomsMicrophoneListenerIsNeverDoubled) {
    Enter(Details(10, {Member(1, Owner), Member(kMe, Player)}));
    auto* manager = networkService()->mafiaNetworkManager();
    // Taken with the room already open, so the room's own listener is part of the baseline.
    const auto connectListeners = manager->onClientConnect.count();
    Connect();
    auto controller = r->page->controller();

    // The server ends the connection; the client is expected to log it and ask the main hub for
    // the connection details after a pause.
    voice.DropClients();
    ASSERT_TRUE(r->client.StepUntil([&] { return r->client.engine().log().Contains("Voice Error"); }, 10s));
    r->client.t.Step(20);  // a third of a second
    EXPECT_EQ(Calls("GetVoiceConnectionDetails"), 0u) << "not asked again at once";
    ASSERT_TRUE(r->client.StepUntil([&] { return Calls("GetVoiceConnectionDetails") == 1; }));
    // The delay is doubled when the question is asked, so after one retry it stands at twice the
    // first value.
    EXPECT_FLOAT_EQ(controller->voiceRetryDelay(), 2 * Mafia::Presentation::Main::LobbyPage::LobbyPageController::kFirstVoiceRetryDelay)
        << "the next drop in a row waits longer";
    Connect();
    EXPECT_FLOAT_EQ(controller->voiceRetryDelay(), Mafia::Presentation::Main::LobbyPage::LobbyPageController::kFirstVoiceRetryDelay)
        << "a connection that holds starts the pause again";

    // A room left and joined again adds its microphone listener once, not a second time.
    r->navigation->Back();
    ASSERT_TRUE(r->client.StepUntil([&] { return !r->room->gameObject().activeSelf(); }));
    EXPECT_FALSE(controller->activeLobbyId().has_value());
    // Leaving the room closes the voice connection as well as the session.
    EXPECT_FALSE(networkService()->clientIsConnected());
    r->list->JoinToLobby(r->list->allData()->front());
    ASSERT_TRUE(r->client.StepUntil([&] { return r->room->opened(); }));
    // An equal count means that leaving removed the listener and joining added it back once.
    EXPECT_EQ(manager->onClientConnect.count(), connectListeners);
}

// The argument of GameStarted is the kind of game: 0 is the ranked start the lobby ignores, and 1
// is its own game.
TEST_F(LobbyVoice, ThreadedTheOwnersStartHandsOverIntoTheTableAndARankedStartDoesNothing) {
    Enter(Details(10, {Member(kMe, Owner), Member(5, Player)}));
    Connect();
    ASSERT_TRUE(r->Push("GameStarted", "[0]", [] { return true; }));
    // The ranked start should have no effect, so frames are stepped to give a wrong hand-over time
    // to reach the game hub.
    r->client.t.Step(30);
    EXPECT_EQ(r->client.server.HubClientCount(kGameHub), 0u) << "a ranked start is not the lobby's";
    EXPECT_TRUE(r->room->opened());

    ASSERT_TRUE(r->client.Run({"press _startButton"}));
    ASSERT_TRUE(r->client.StepUntil([&] { return r->client.RequestsTo("FriendlyGames/StartGame") == 1; }));
    // The StartGame answer is an empty success; the table is opened after the hub's message, which
    // the test sends itself.
    ASSERT_TRUE(r->client.server.HubInvoke(kMainHub, "GameStarted", "[1]"));
    ASSERT_TRUE(r->client.StepUntil([&] { return TableOpen(); }, 10s)) << r->client.Screen();
    EXPECT_EQ(r->client.server.HubClientCount(kGameHub), 1u);
    // Handed over as it was: no leave, the voice client still up in the lobby's room, muted.
    EXPECT_EQ(r->client.RequestsTo("FriendlyGames/LeaveLobby"), 0u);
    EXPECT_TRUE(networkService()->clientIsConnected());
    EXPECT_EQ(voiceChat()->roomId(), std::optional<std::string>("L1"));
    EXPECT_TRUE(voiceChat()->broadcast()->mute());
    EXPECT_TRUE(r->room->controller()->lobbyDetailsModel.has_value()) << "the room keeps its details";

    // The room no longer hears the lobby.
    const auto seating = r->Seating();
    ASSERT_TRUE(r->Push("LobbyDetailsUpdated", "[" + Details(10, {Member(kMe, Owner)}) + "]", [] { return true; }));
    r->client.t.Step(10);
    EXPECT_EQ(r->Seating(), seating);

    // Leaving the game and a later connection of the game's hub replay no hand-over.
    r->navigation->OpenAsPrimary(PageType::HomePage);
    auto hub = r->client.Resolve<Mafia::Services::HubService::IRolePlayingGameHubService>();
    bool stopped = false;
    // The stop is asynchronous, so its callback is awaited before the hub is started again;
    // otherwise the count below could still be the old connection.
    hub->StopHub([&] { stopped = true; });
    ASSERT_TRUE(r->client.StepUntil([&] { return stopped; }));
    hub->StartHub(nullptr);
    ASSERT_TRUE(r->client.StepUntil([&] { return r->client.server.HubClientCount(kGameHub) == 1; }, 10s));
    r->client.t.Step(30);
    // The hand-over belongs to the one start message. A new connection of the game hub by itself
    // must not open the table.
    EXPECT_FALSE(TableOpen());
}

}  // namespace
