// The fake servers' scripted games over real sockets: a hub client sees the
// timeline's states in order (each one a state the client's codec reads), the game answers the
// client's calls with the server's confirmations, and the scripted seats' voices move to the
// mafia's room for the night and back for the day.

#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/UserVoiceDataSignalrModel.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/hub/HubConnection.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace Models = Mafia::Services::HubService::Models;

// "Target [arguments]" lines as the client's handlers saw them.
class Inbox {
public:
    engine::hub::MessageHandler For(const std::string& target) {
        return [this, target](const boost::json::array& arguments) {
            {
                std::lock_guard lock(_mutex);
                _lines.push_back({target, boost::json::serialize(arguments)});
            }
            _changed.notify_all();
        };
    }
    bool WaitFor(const std::string& target, std::size_t count, std::chrono::milliseconds limit = 15s) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, limit, [&] { return Of(target).size() >= count; });
    }
    std::vector<std::string> Of(const std::string& target) const {
        std::vector<std::string> out;
        for (const auto& [t, arguments] : _lines)
            if (t == target) out.push_back(arguments);
        return out;
    }
    std::vector<std::string> Get(const std::string& target) {
        std::lock_guard lock(_mutex);
        return Of(target);
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::pair<std::string, std::string>> _lines;
};

template <class T>
T Read(const std::string& argumentsJson) {
    boost::json::value document;
    std::string error;
    T model{};
    EXPECT_TRUE(Mafia::Services::Serialization::ParseJson(argumentsJson, document, &error)) << error;
    EXPECT_TRUE(document.is_array() && !document.as_array().empty()) << argumentsJson;
    if (!document.is_array() || document.as_array().empty()) return model;
    EXPECT_TRUE(Mafia::Services::Serialization::ReadJson(document.as_array()[0], model, &error))
        << error << " in " << argumentsJson;
    return model;
}

bool WaitTask(const engine::Task& task) {
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    task.ContinueWith([state](const engine::Task&) {
        std::lock_guard lock(state->first);
        state->second.notify_all();
    });
    std::unique_lock lock(state->first);
    return state->second.wait_for(lock, 15s, [&] { return task.IsCompleted(); });
}

}  // namespace

TEST(ScriptedGame, PlaysTheRolePlayingGameToAHubClientAndMovesTheVoicesWithThePhases) {
    fakeserver::FakeGameServer server;
    fakeserver::FakeVoiceServer voice;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    ASSERT_TRUE(voice.Start(0, &error)) << error;
    fakeserver::ScriptedGame game(server, &voice,
                                  fakeserver::RolePlayingDemoGame({.gameId = "g-1", .ownUserId = 42, .seats = 6,
                                                                   .phase = 30ms}));
    game.Start();

    Inbox inbox;
    engine::hub::HubConnectionBuilder builder;
    builder.WithUrl(server.baseUrl() + "/signalr/CustomGame").WithTransport(engine::hub::TransportType::WebSockets);
    auto connection = builder.Build();
    for (const auto* target : {"GameUpdated", "DoingNightActionNotified", "VotedToGoOut", "InvestigatedByCop"})
        connection->On(target, inbox.For(target));
    auto started = connection->StartAsync();
    ASSERT_TRUE(WaitTask(started));
    ASSERT_EQ(started.status(), engine::TaskStatus::RanToCompletion) << engine::hub::ErrorMessage(started);

    // The client's own calls come back as confirmations with its id, or with the call's target.
    ASSERT_TRUE(WaitTask(connection->SendAsync("VoteToGoOut", boost::json::array{1002})));
    ASSERT_TRUE(WaitTask(connection->SendAsync("InvestigateByCop", boost::json::array{1004})));

    // Three states of the introduction, six speaking turns with a challenge after the first, the
    // vote, the defence, the vote after it and its result (ended before the night), the night,
    // its result (ended before the end), the end.
    ASSERT_TRUE(game.WaitForSteps(17, 15s)) << game.stepsPlayed();
    ASSERT_TRUE(inbox.WaitFor("GameUpdated", 19));
    ASSERT_TRUE(inbox.WaitFor("VotedToGoOut", 2));  // the scripted voter's and the own
    ASSERT_TRUE(inbox.WaitFor("InvestigatedByCop", 1));
    ASSERT_TRUE(inbox.WaitFor("DoingNightActionNotified", 1));

    std::vector<int> types;
    std::vector<std::int64_t> speakers;
    for (const auto& arguments : inbox.Get("GameUpdated")) {
        const auto state = Read<Models::RolePlayingGameSignalrModel>(arguments);
        ASSERT_TRUE(state.game.event) << arguments;
        EXPECT_EQ(state.game.id, "g-1");
        EXPECT_EQ(state.game.players.size(), 6u);
        types.push_back(static_cast<int>(state.game.event->type));
        if (const auto& turn = state.game.event->playerTurnStartedEvent) speakers.push_back(turn->playerId);
    }
    EXPECT_EQ(types, (std::vector<int>{0, 1, 8, 10, 14, 10, 10, 10, 10, 10, 16, 18, 20, 30, 31, 12, 28, 29, 32}));
    EXPECT_EQ(speakers, (std::vector<std::int64_t>{42, 1002, 1003, 1004, 1005, 1006}));
    const auto votes = inbox.Get("VotedToGoOut");
    EXPECT_NE(std::find(votes.begin(), votes.end(), "[42]"), votes.end());
    EXPECT_EQ(inbox.Get("InvestigatedByCop").front(), "[1004,false]");
    const auto night = Read<Models::RolePlayingGameNightEventSignalrActionModel>(inbox.Get("DoingNightActionNotified").front());
    EXPECT_EQ(night.type, Models::RolePlayingGameNightActionType::InvestigateByCop);
    EXPECT_TRUE(night.cop.has_value());

    const auto journal = game.journal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "call VoteToGoOut [1002]"), journal.end());

    // The scripted voices: all in the game's room by day; by night only the mafia (seats 2 and
    // 3) talk, in their own room; the next day all are back.
    std::map<std::string, std::vector<std::string>> rooms;
    for (const auto& change : voice.roomChanges())
        if (change.connection == 0) rooms[change.voiceId].push_back(change.talkRoom);
    EXPECT_EQ(rooms["seat-2"], (std::vector<std::string>{"g-1", "g-1-mafia", "g-1"}));
    EXPECT_EQ(rooms["seat-3"], (std::vector<std::string>{"g-1", "g-1-mafia", "g-1"}));
    EXPECT_EQ(rooms["seat-4"], (std::vector<std::string>{"g-1", "", "g-1"}));
    EXPECT_EQ(rooms.count("seat-1"), 0u);  // the own seat is the client's voice, not a script's
    EXPECT_EQ(voice.scriptedPeers().size(), 5u);

    WaitTask(connection->StopAsync());
    game.Stop();
}

TEST(ScriptedGame, ReactionArgumentsTakeTheCallsArgumentsAndTheOwnId) {
    struct Case {
        std::string pattern, call, expected;
    };
    for (const auto& c : std::vector<Case>{{"[$1,false]", "[7]", "[7,false]"},
                                           {"[$caller,$2]", "[1,\"x\"]", "[42,\"x\"]"},
                                           {"[$3]", "[1]", "[null]"},
                                           {"[\"$\"]", "not json", "[\"$\"]"}}) {
        EXPECT_EQ(fakeserver::SubstituteArguments(c.pattern, c.call, 42), c.expected) << c.pattern;
    }
}

namespace {

// A hub client of the scripted game with an inbox of what the game pushed.
struct GameClient {
    explicit GameClient(fakeserver::FakeGameServer& server, const std::vector<const char*>& targets) {
        engine::hub::HubConnectionBuilder builder;
        builder.WithUrl(server.baseUrl() + "/signalr/CustomGame").WithTransport(engine::hub::TransportType::WebSockets);
        connection = builder.Build();
        for (const auto* target : targets) connection->On(target, inbox.For(target));
    }
    ~GameClient() { WaitTask(connection->StopAsync()); }
    bool Start() {
        auto started = connection->StartAsync();
        return WaitTask(started) && started.status() == engine::TaskStatus::RanToCompletion;
    }
    bool Send(const std::string& target, boost::json::array arguments = {}) {
        return WaitTask(connection->SendAsync(target, std::move(arguments)));
    }
    Inbox inbox;
    std::unique_ptr<engine::hub::HubConnection> connection;
};

}  // namespace

// The timeline moves as a server's clock moves: a call ends the phase at once, a call held to
// its phase is ignored in another, a pause holds every step until the resume, which goes on
// with the next step at once; a second pause and a resume while running are refused.
TEST(ScriptedGame, CallsEndHoldAndReleaseThePhasesOfTheTimeline) {
    fakeserver::FakeGameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    fakeserver::ScriptedGameScript script;
    script.ownUserId = 42;
    for (const auto* label : {"A", "B", "C", "D"})
        script.timeline.push_back({std::chrono::milliseconds(30000) * script.timeline.size(), label,
                                   {{"Phase", std::string("[\"") + label + "\"]"}}});
    script.reactions = {
        {.on = "Next", .timeline = fakeserver::ScriptedTimeline::EndPhase},
        {.on = "OnlyInA", .pushes = {{"Echo", "[$1]"}}, .during = {"A"}},
        {.on = "Pause", .pushes = {{"Paused", "[$caller]"}}, .timeline = fakeserver::ScriptedTimeline::Hold},
        {.on = "Resume", .pushes = {{"Resumed", "[]"}}, .timeline = fakeserver::ScriptedTimeline::Release},
    };
    fakeserver::ScriptedGame game(server, nullptr, script);
    game.Start();
    GameClient client(server, {"Phase", "Echo", "Paused", "Resumed"});
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(game.WaitForSteps(1, 15s));

    ASSERT_TRUE(client.Send("OnlyInA", {1}));
    ASSERT_TRUE(client.inbox.WaitFor("Echo", 1));
    ASSERT_TRUE(client.Send("Next"));
    ASSERT_TRUE(game.WaitForSteps(2, 15s)) << "the phase A ended at the call, B played long before its time";
    ASSERT_TRUE(client.Send("OnlyInA", {2}));  // B's phase: not answered

    ASSERT_TRUE(client.Send("Pause"));
    ASSERT_TRUE(client.Send("Next"));   // held: no phase ends
    ASSERT_TRUE(client.Send("Pause"));  // already paused: refused
    ASSERT_TRUE(game.WaitForJournal(2 + 5, 15s));
    EXPECT_EQ(game.stepsPlayed(), 2u);

    ASSERT_TRUE(client.Send("Resume"));
    ASSERT_TRUE(game.WaitForSteps(3, 15s)) << "the resume goes on with C at once";
    ASSERT_TRUE(client.Send("Resume"));  // running: refused
    ASSERT_TRUE(client.Send("OnlyInA", {3}));
    ASSERT_TRUE(game.WaitForJournal(3 + 8, 15s));
    game.EndPhase();  // the test's own hand on the clock
    ASSERT_TRUE(game.WaitForSteps(4, 15s));
    ASSERT_TRUE(client.inbox.WaitFor("Phase", 4));

    EXPECT_EQ(client.inbox.Get("Phase"), (std::vector<std::string>{"[\"A\"]", "[\"B\"]", "[\"C\"]", "[\"D\"]"}));
    EXPECT_EQ(client.inbox.Get("Echo"), (std::vector<std::string>{"[1]"}));
    EXPECT_EQ(client.inbox.Get("Paused"), (std::vector<std::string>{"[42]"}));
    EXPECT_EQ(client.inbox.Get("Resumed").size(), 1u);
    EXPECT_EQ(game.stepsPlayed(), 4u);
    EXPECT_EQ(game.LatestPush("Phase"), "[\"D\"]");
}

// A moderating own user: the states carry every seat's role (what show roles shows) and no
// own seat; the moderator's pause is confirmed with a pause state and the timeline waits until
// the resume, which ends the pause and goes on with the next phase.
TEST(ScriptedGame, TheDemoGameAnswersTheModeratorsPauseAndResume) {
    fakeserver::FakeGameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    fakeserver::ScriptedGame game(server, nullptr,
                                  fakeserver::RolePlayingDemoGame({.gameId = "g-2", .ownUserId = 42, .seats = 8,
                                                                   .phase = 30s, .ownModerates = true}));
    game.Start();
    GameClient client(server, {"GameUpdated", "GamePauseRequested"});
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(client.inbox.WaitFor("GameUpdated", 1));

    const auto first = Read<Models::RolePlayingGameSignalrModel>(client.inbox.Get("GameUpdated").front());
    EXPECT_FALSE(first.player.has_value());
    ASSERT_TRUE(first.moderator.has_value());
    ASSERT_EQ(first.moderator->playerRoles.size(), 8u);
    EXPECT_EQ(first.moderator->playerRoles[1].role, Mafia::Domain::Enums::RolePlayingGameRole::Godfather);
    EXPECT_EQ(first.moderator->playerRoles[3].role, Mafia::Domain::Enums::RolePlayingGameRole::Citizen);
    ASSERT_EQ(first.game.moderators.size(), 1u);
    EXPECT_EQ(first.game.moderators[0].id, 42);
    EXPECT_EQ(first.game.players[0].id, 1001) << "seat 1 is a scripted player";

    ASSERT_TRUE(client.Send("GoNext"));  // a moderator has no turn to end
    ASSERT_TRUE(client.Send("RequestToPauseTheGame"));
    ASSERT_TRUE(client.inbox.WaitFor("GamePauseRequested", 1));
    ASSERT_TRUE(client.inbox.WaitFor("GameUpdated", 2));
    ASSERT_TRUE(client.Send("ResumeTheGame"));
    ASSERT_TRUE(client.inbox.WaitFor("GameUpdated", 4));

    EXPECT_EQ(client.inbox.Get("GamePauseRequested"), (std::vector<std::string>{"[42]"}));
    std::vector<int> types;
    for (const auto& arguments : client.inbox.Get("GameUpdated"))
        types.push_back(static_cast<int>(Read<Models::RolePlayingGameSignalrModel>(arguments).game.event->type));
    EXPECT_EQ(types, (std::vector<int>{0, 35, 36, 1}));
    EXPECT_EQ(game.stepsPlayed(), 2u);
}

// During the pause the moderator's controls are answered on the hubs they were sent on: a kill
// and a restoration on the game hub, a voice closed on the main hub with the main hub's voice
// data (the pause itself brings every seat open).
TEST(ScriptedGame, TheDemoGameAnswersTheModeratorsControlsDuringThePause) {
    fakeserver::FakeGameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    server.AddHub("/signalr/main");
    fakeserver::ScriptedGame game(server, nullptr,
                                  fakeserver::RolePlayingDemoGame({.gameId = "g-3", .ownUserId = 42, .seats = 6,
                                                                   .phase = 30s, .ownModerates = true}));
    game.Start();
    GameClient client(server, {"GameUpdated", "PlayerKilled", "PlayerRestored"});
    ASSERT_TRUE(client.Start());
    Inbox mainInbox;
    engine::hub::HubConnectionBuilder builder;
    builder.WithUrl(server.baseUrl() + "/signalr/main").WithTransport(engine::hub::TransportType::WebSockets);
    auto mainHub = builder.Build();
    mainHub->On("UsersVoiceDataReceived", mainInbox.For("UsersVoiceDataReceived"));
    auto started = mainHub->StartAsync();
    ASSERT_TRUE(WaitTask(started));

    ASSERT_TRUE(client.Send("RequestToPauseTheGame"));
    ASSERT_TRUE(mainInbox.WaitFor("UsersVoiceDataReceived", 1));
    ASSERT_TRUE(client.Send("KillPlayer", {1003}));
    ASSERT_TRUE(client.Send("RestorePlayer", {1004}));
    ASSERT_TRUE(WaitTask(mainHub->SendAsync("SetVoiceStatus", boost::json::array{1003, false})));
    ASSERT_TRUE(client.inbox.WaitFor("PlayerKilled", 1));
    ASSERT_TRUE(client.inbox.WaitFor("PlayerRestored", 1));
    ASSERT_TRUE(mainInbox.WaitFor("UsersVoiceDataReceived", 2));
    WaitTask(mainHub->StopAsync());

    EXPECT_EQ(client.inbox.Get("PlayerKilled"), (std::vector<std::string>{"[1003]"}));
    EXPECT_EQ(client.inbox.Get("PlayerRestored"), (std::vector<std::string>{"[1004]"}));
    const auto lists = mainInbox.Get("UsersVoiceDataReceived");
    const auto read = [](const std::string& arguments) {
        return Read<std::vector<Models::UserVoiceDataSignalrModel>>(arguments);
    };
    for (const auto& entry : read(lists[0])) EXPECT_TRUE(entry.isOpen) << entry.userId;
    const auto changed = read(lists[1]);
    ASSERT_EQ(changed.size(), 6u);
    for (const auto& entry : changed) EXPECT_EQ(entry.isOpen, entry.userId != 1003) << entry.userId;
    EXPECT_EQ(changed[2].voiceId, "seat-3");
}


// The scripted Interrogator game: every state and night notice is one the client's codec reads,
// the phases come in the mode's order (its interrogation and night included), and the own
// calls of the interrogation vote and of the mafia's night come back as confirmations.
TEST(ScriptedGame, PlaysTheInterrogatorGameWithItsInterrogationAndTheMafiasNight) {
    fakeserver::FakeGameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    fakeserver::ScriptedGame game(server, nullptr,
                                  fakeserver::InterrogatorDemoGame({.gameId = "i-1", .ownUserId = 42, .phase = 200ms}));
    game.Start();

    Inbox inbox;
    engine::hub::HubConnectionBuilder builder;
    builder.WithUrl(server.baseUrl() + fakeserver::kInterrogatorHub).WithTransport(engine::hub::TransportType::WebSockets);
    auto connection = builder.Build();
    for (const auto* target : {"GameUpdated", "DoingNightActionNotified", "VotedForInterrogatedPlayerToGoOut",
                               "MarkedAsSelectAction", "MarkedAsMafiaAim", "MarkedAsIdentifyTheRole"})
        connection->On(target, inbox.For(target));
    auto started = connection->StartAsync();
    ASSERT_TRUE(WaitTask(started));
    ASSERT_EQ(started.status(), engine::TaskStatus::RanToCompletion) << engine::hub::ErrorMessage(started);

    // Each call is sent in the phase that takes it: the game's journal shows when it is on.
    const auto sendDuring = [&](const std::string& step, const std::string& target, boost::json::array arguments) {
        const auto reached = [&] {
            const auto journal = game.journal();
            return std::find(journal.begin(), journal.end(), "step " + step) != journal.end();
        };
        for (int i = 0; i < 3000 && !reached(); ++i) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(reached()) << step;
        ASSERT_TRUE(WaitTask(connection->SendAsync(target, std::move(arguments))));
    };
    sendDuring("interrogation vote", "VoteForInterrogatedPlayerToGoOut", {1006});
    sendDuring("night started", "SelectAction", {0});
    sendDuring("mafia aim", "MafiaAim", {1005, true});
    sendDuring("nato choice", "IdentifyTheRole", {1004, 1});
    ASSERT_TRUE(inbox.WaitFor("GameUpdated", 32, 30s)) << inbox.Get("GameUpdated").size();

    std::vector<int> types;
    std::vector<int> interrogated;
    for (const auto& arguments : inbox.Get("GameUpdated")) {
        const auto state = Read<Models::InterrogatorGameSignalrModel>(arguments);
        ASSERT_TRUE(state.game.event) << arguments;
        EXPECT_EQ(state.game.id, "i-1");
        EXPECT_EQ(state.game.players.size(), 10u);
        ASSERT_TRUE(state.player.has_value());
        types.push_back(static_cast<int>(state.game.event->type));
        if (state.game.event->type == Models::InterrogatorGameEventType::InterrogateVotingStarted) {
            ASSERT_TRUE(state.game.event->interrogateVotingStartedEvent.has_value());
            EXPECT_EQ(state.game.event->interrogateVotingStartedEvent->PlayerId, 42);
            for (const auto& p : state.game.players)
                if (p.interrogated) interrogated.push_back(p.number);
        }
    }
    std::vector<int> expected{0, 1, 5, 6, 8};
    expected.insert(expected.end(), 10, 10);
    for (int type : {16, 17, 39, 40, 41, 42, 41, 42, 37, 38, 30, 31, 12, 13, 28, 29, 32}) expected.push_back(type);
    EXPECT_EQ(types, expected);
    EXPECT_EQ(interrogated, (std::vector<int>{2, 6}));

    std::vector<int> nights;
    for (const auto& arguments : inbox.Get("DoingNightActionNotified"))
        nights.push_back(static_cast<int>(Read<Models::InterrogatorGameNightEventSignalrActionModel>(arguments).type));
    EXPECT_EQ(nights, (std::vector<int>{0, 0, 4, 2, 3}));
    const auto select = Read<Models::InterrogatorGameNightEventSignalrActionModel>(inbox.Get("DoingNightActionNotified")[2]);
    ASSERT_TRUE(select.selectAction.has_value());
    EXPECT_EQ(select.selectAction->availableActionTypes.size(), 3u);

    EXPECT_EQ(inbox.Get("VotedForInterrogatedPlayerToGoOut"), (std::vector<std::string>{"[1006]"}));
    EXPECT_EQ(inbox.Get("MarkedAsSelectAction"), (std::vector<std::string>{"[1,2]", "[0,1]"}));
    EXPECT_EQ(inbox.Get("MarkedAsMafiaAim"), (std::vector<std::string>{"[1005,1,true]"}));
    EXPECT_EQ(inbox.Get("MarkedAsIdentifyTheRole"), (std::vector<std::string>{"[1004,0,2]", "[1004,1,1]"}));

    WaitTask(connection->StopAsync());
    game.Stop();
}

// A game with a maker plays one game after another on its hub: a new game has an id of its own
// and its timeline from the first step, its clock starting with the next client; a game nobody
// has come to yet is the new one; the list's game is the one now played until it has finished.
TEST(ScriptedGame, PlaysOneGameAfterAnotherEachWithItsOwnIdAndClock) {
    fakeserver::FakeGameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(0, &error)) << error;
    const auto make = [](const std::string& id) {
        fakeserver::ScriptedGameScript script;
        for (const auto* label : {"first", "last"})
            script.timeline.push_back({std::chrono::milliseconds(60000) * script.timeline.size(), label,
                                       {{"Phase", "[\"" + id + "\",\"" + label + "\"]"}}});
        return script;
    };
    fakeserver::ScriptedGame game(server, nullptr, "g", make);
    const auto runs = game.runs();
    game.Start();
    EXPECT_EQ(runs.NewGame(), "g") << "nobody came to the first game: it is the new one";
    EXPECT_EQ(game.LatestPush("Phase"), R"(["g","first"])");

    {
        GameClient client(server, {"Phase"});
        ASSERT_TRUE(client.Start());
        ASSERT_TRUE(game.WaitForSteps(1, 15s));
        EXPECT_FALSE(runs.finished());
        game.EndPhase();
        ASSERT_TRUE(game.WaitForSteps(2, 15s));
        ASSERT_TRUE(client.inbox.WaitFor("Phase", 2));
    }
    ASSERT_TRUE(server.WaitForNoHubClients("/signalr/CustomGame", 15s));
    EXPECT_TRUE(runs.finished());
    EXPECT_EQ(runs.LiveGame(), "g-2") << "an ended game is never the list's";
    EXPECT_FALSE(runs.finished());
    EXPECT_EQ(runs.LiveGame(), "g-2");
    EXPECT_EQ(runs.NewGame(), "g-2") << "nobody came to it yet";
    EXPECT_EQ(game.LatestPush("Phase"), R"(["g-2","first"])") << "the snapshot is the new game's start";
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(game.stepsPlayed(), 2u) << "the new game's clock waits for its first client";

    GameClient client(server, {"Phase"});
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(game.WaitForSteps(3, 15s));
    EXPECT_EQ(runs.NewGame(), "g-3") << "a game begun is replaced by a new one";
    ASSERT_TRUE(game.WaitForSteps(4, 15s)) << "the new game starts at once for the client connected";
    game.EndPhase();
    ASSERT_TRUE(game.WaitForSteps(5, 15s));
    ASSERT_TRUE(client.inbox.WaitFor("Phase", 3));
    const auto phases = client.inbox.Get("Phase");
    ASSERT_GE(phases.size(), 2u);
    EXPECT_EQ(phases.front(), R"(["g-2","first"])");
    EXPECT_EQ(phases.back(), R"(["g-3","last"])");
    for (const auto& phase : phases) EXPECT_NE(phase, R"(["g-2","last"])") << "a replaced game says nothing more";
    const auto journal = game.journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "game g-2"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "game g-3"), 1);

    // A game made without a maker is the one game alone.
    fakeserver::ScriptedGame single(server, nullptr, make("x"));
    EXPECT_EQ(single.runs().NewGame(), "");
    EXPECT_EQ(single.LatestPush("Phase"), R"(["x","first"])");
}
