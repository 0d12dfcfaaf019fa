// The main hub's service: every server message raises its own event with its arguments
// decoded, every call reaches the server as its method with its arguments, the voice data is
// stored before its event, and the connection's end is written to the log.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/MainHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::MainHubService;
// One path is used to make the service, to connect it and to send or drop from the server's side,
// so all of them speak of the same hub.
constexpr const char* kPath = "/signalr/main";

// The journal writes each raised event as its label and arguments, such as gameStarted(1), and the
// tests compare that text. A label must therefore match the expected text letter for letter.
// GoogleTest builds a new fixture for each test, so no voice data or subscription carries over
// from one test to the next.
class MainHub : public HubServices {
protected:
    // This override hides the base one, so the base SetUp has to be called by hand, before Make
    // and the journal are used.
    void SetUp() override {
        HubServices::SetUp();
        hub = Make<MainHubService>(kPath);
        auto& h = *hub;
        journal.Watch("gameStarted", h.gameStarted);
        journal.Watch("rankedGameSearchPlayerCountUpdated", h.rankedGameSearchPlayerCountUpdated);
        journal.Watch("rankedGameSearchStopped", h.rankedGameSearchStopped);
        journal.Watch("kickedFromLobby", h.kickedFromLobby);
        // This member starts with a capital, unlike its neighbours, and the label follows it
        // because the expected text is KickedFromGroup().
        journal.Watch("KickedFromGroup", h.KickedFromGroup);
        journal.Watch("joinedTheGroup", h.joinedTheGroup);
        journal.Watch("disconnect", h.disconnect);
        journal.Watch("newInboxMessageNotified", h.newInboxMessageNotified);
        journal.Watch("liked", h.liked);
        journal.Watch("disliked", h.disliked);
        journal.Watch("lobbyAddedOrUpdated", h.lobbyAddedOrUpdated);
        journal.Watch("liveGameAddedOrUpdated", h.liveGameAddedOrUpdated);
        journal.Watch("lobbyDetailsUpdated", h.lobbyDetailsUpdated);
        journal.Watch("lobbyRemoved", h.lobbyRemoved);
        journal.Watch("liveGameRemoved", h.liveGameRemoved);
        journal.Watch("playerIsSpeaking", h.playerIsSpeaking);
        journal.Watch("usersVoiceDataReceived", h.usersVoiceDataReceived);
        journal.Watch("voiceConnectionNeeded", h.voiceConnectionNeeded);
    }
    std::shared_ptr<MainHubService> hub;
};

TEST_F(MainHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
    ASSERT_TRUE(Connect(*hub, kPath));
    // A row gives the message, its JSON argument array and either the exact event text or the
    // event name with fragments. Fragments follow the field order of the decoded object, not of
    // the input: "Id" is sent first but is looked for after hasPassword. Keys bind whatever their
    // case, as RequiredUserCount does, and absent voice fields come out as false and "". The id
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so it proves that ids
    // stay whole integers.
    ExpectRaised(kPath, {
        {"NewInboxMessageNotified", "[]", "newInboxMessageNotified()"},
        {"JoinedTheGroup", "[]", "joinedTheGroup()"},
        {"KickedFromGroup", "[]", "KickedFromGroup()"},
        {"LobbyAddedOrUpdated", R"([{"Id":"l-1","title":"اتاق","hasPassword":true,"setupType":2,"customGameRoles":[0,140],"isVip":true}])",
         "lobbyAddedOrUpdated", {R"("hasPassword":true,"id":"l-1")", R"("setupType":2,"title":"اتاق")", R"("customGameRoles":[0,140])", R"("isVip":true)"}},
        {"LiveGameAddedOrUpdated", R"([{"gameId":"g-9","gameType":1,"players":[{"id":4,"number":2,"reported":true}],"viewerCount":12}])",
         "liveGameAddedOrUpdated", {R"("gameType":1,"gameId":"g-9")", R"("viewerCount":12)", R"("id":4)", R"("number":2,"reported":true)"}},
        {"LobbyRemoved", R"(["l-1","بسته شد"])", R"(lobbyRemoved("l-1","بسته شد"))"},
        {"LiveGameRemoved", R"(["g-9"])", R"(liveGameRemoved("g-9"))"},
        {"LobbyDetailsUpdated", R"([{"id":"l-2","users":[{"id":8,"isReady":true,"moderatorPosition":1}],"RequiredUserCount":10}])",
         "lobbyDetailsUpdated", {R"("id":"l-2")", R"("id":8)", R"("isReady":true)", R"("moderatorPosition":1)", R"("requiredUserCount":10)"}},
        {"KickedFromLobby", "[]", "kickedFromLobby()"},
        {"Disconnect", "[]", "disconnect()"},
        {"GameStarted", "[1]", "gameStarted(1)"},
        {"RankedGameSearchPlayerCountUpdated", "[7]", "rankedGameSearchPlayerCountUpdated(7)"},
        {"RankedGameSearchStopped", "[]", "rankedGameSearchStopped()"},
        {"UsersVoiceDataReceived", R"([[{"isOpen":true,"userId":5,"voiceId":"v5"},{"userId":6}]])",
         R"(usersVoiceDataReceived([{"isOpen":true,"userId":5,"voiceId":"v5"},{"isOpen":false,"userId":6,"voiceId":""}]))"},
        {"VoiceConnectionNeeded", R"(["10.0.0.7",5055])", R"(voiceConnectionNeeded("10.0.0.7",5055))"},
        {"PlayerIsSpeaking", "[9007199254740993,true]", "playerIsSpeaking(9007199254740993,true)"},
        {"Liked", "[3]", "liked(3)"},
        {"Disliked", "[4]", "disliked(4)"},
    });
    EXPECT_EQ(Count(engine::LogLevel::Plain, R"(SSE Received: LiveGameRemoved params: ["g-9"])"), 1u);
}

// Each bad payload fails in its own way: text for a number, null for a number, one argument where
// two are needed, and an object where a list is needed.
TEST_F(MainHub, ThreadedAMessageWhoseArgumentsDoNotBindIsLoggedByNameAndDroppedAlone) {
    ASSERT_TRUE(Connect(*hub, kPath));
    ASSERT_TRUE(server.HubInvoke(kPath, "GameStarted", R"(["Ranked"])"));
    ASSERT_TRUE(server.HubInvoke(kPath, "Liked", "[null]"));
    ASSERT_TRUE(server.HubInvoke(kPath, "LobbyRemoved", R"(["only one"])"));
    ASSERT_TRUE(server.HubInvoke(kPath, "UsersVoiceDataReceived", R"([{"userId":1}])"));
    ASSERT_TRUE(server.HubInvoke(kPath, "NoSuchMessage", "[1]"));
    // A good message sent after the bad ones still gets through. Waiting for it also means the
    // earlier ones have been handled before the log is read.
    ExpectRaised(kPath, {{"Disliked", "[4]", "disliked(4)"}});
    // NoSuchMessage is not in this list, so nothing is asked about a log line for it.
    for (const char* name : {"GameStarted", "Liked", "LobbyRemoved", "UsersVoiceDataReceived"}) {
        std::size_t logged = 0;
        // With position 0, rfind can match only at the start of the line. The colon after the name
        // ends it, so a longer name with the same beginning is not counted.
        for (const auto& line : Lines(engine::LogLevel::Error))
            if (line.rfind(std::string("SSE Unreadable: ") + name + ":", 0) == 0) ++logged;
        EXPECT_EQ(logged, 1u) << name;
    }
    EXPECT_TRUE(hub->usersVoiceData.empty());
}

TEST_F(MainHub, ThreadedTheVoiceDataIsStoredBeforeItsListenersRunAndKeptAcrossRestarts) {
    EXPECT_TRUE(hub->usersVoiceData.empty()) << "an empty list before the first message";
    std::vector<std::size_t> seenByListener;
    // The size is read from the service while the event runs. Were the list stored after the
    // event, the two sizes would be 0 and 2 instead of 2 and 0.
    hub->usersVoiceDataReceived.Subscribe([&](const auto& list) {
        seenByListener.push_back(hub->usersVoiceData.size());
        EXPECT_EQ(hub->usersVoiceData.size(), list.size());
    });
    ASSERT_TRUE(Connect(*hub, kPath));
    // The outer brackets hold the arguments and the inner ones are the single list argument. So
    // "[[]]" below is one empty list, not a call without arguments.
    ASSERT_TRUE(server.HubInvoke(kPath, "UsersVoiceDataReceived", R"([[{"userId":1},{"userId":2}]])"));
    ASSERT_TRUE(server.HubInvoke(kPath, "UsersVoiceDataReceived", "[[]]"));
    ASSERT_TRUE(t.StepUntil([&] { return seenByListener.size() == 2; }));
    EXPECT_EQ(seenByListener, (std::vector<std::size_t>{2, 0})) << "an empty list replaces the last one too";

    // A non-empty list is put back before the stop, as an empty one could not show whether
    // stopping clears it.
    ASSERT_TRUE(server.HubInvoke(kPath, "UsersVoiceDataReceived", R"([[{"userId":3,"voiceId":"v3"}]])"));
    ASSERT_TRUE(t.StepUntil([&] { return seenByListener.size() == 3; }));
    bool stopped = false;
    hub->StopHub([&] { stopped = true; });
    ASSERT_TRUE(t.StepUntil([&] { return stopped; }));
    // This has to be an ASSERT, since the next line indexes element 0.
    ASSERT_EQ(hub->usersVoiceData.size(), 1u);
    EXPECT_EQ(hub->usersVoiceData[0].voiceId, "v3");
}

TEST_F(MainHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
    hub->Like();  // no hub yet: dropped
    ASSERT_TRUE(Connect(*hub, kPath));
    // A row is a label, the call, the method the server must see and its arguments as JSON. The
    // quotes inside the voice id must arrive escaped, and the large id must arrive without
    // rounding.
    ExpectInvoked(kPath, {
        {"SetSpeaking", [&] { hub->SetSpeaking(true); }, "SetSpeaking", "[true]"},
        {"SetVoiceId", [&] { hub->SetVoiceId("voice-\"1\""); }, "SetVoiceId", R"(["voice-\"1\""])"},
        {"WatchingLobbies", [&] { hub->WatchingLobbies(false); }, "WatchingLobbies", "[false]"},
        {"WatchingLiveGames", [&] { hub->WatchingLiveGames(true); }, "WatchingLiveGames", "[true]"},
        {"SetVoiceStatus", [&] { hub->SetVoiceStatus(9007199254740993, false); }, "SetVoiceStatus", "[9007199254740993,false]"},
        {"GetVoiceConnectionDetails", [&] { hub->GetVoiceConnectionDetails(); }, "GetVoiceConnectionDetails", "[]"},
        {"Like", [&] { hub->Like(); }, "Like", "[]"},
        {"Dislike", [&] { hub->Dislike(); }, "Dislike", "[]"},
    });
}

TEST_F(MainHub, ThreadedAClosedOrFailedConnectionIsWrittenToTheLogBeforeItIsReported) {
    std::vector<std::string> reports;
    // Reads the newest error line at the moment a report comes in, which turns the order of
    // logging and reporting into text. back() on an empty list is undefined, hence the empty
    // string.
    auto lastError = [&] {
        const auto errors = Lines(engine::LogLevel::Error);
        return errors.empty() ? std::string() : errors.back();
    };
    // Both subscriptions are made once and serve the two connections that follow.
    hub->onClosedPurposefully().Subscribe([&] { reports.push_back("closed after " + lastError()); });
    hub->onFailedPurposefully().Subscribe([&] { reports.push_back("failed after " + lastError()); });
    ASSERT_TRUE(Connect(*hub, kPath));
    ASSERT_TRUE(server.HubDrop(kPath));
    ASSERT_TRUE(t.StepUntil([&] { return reports.size() == 1; }));
    ASSERT_TRUE(Connect(*hub, kPath));
    bool stopped = false;
    hub->StopHub([&] { stopped = true; });
    // The stop callback and the closed report are awaited together, so the test does not depend on
    // which comes first.
    ASSERT_TRUE(t.StepUntil([&] { return stopped && reports.size() == 2; }));
    // If the line were written after its report, the first entry would end in nothing and the
    // second would name onFailedOnMainThread.
    EXPECT_EQ(reports, (std::vector<std::string>{"failed after onFailedOnMainThread", "closed after onClosedOnMainThread"}));
}

}  // namespace
