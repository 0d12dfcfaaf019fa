// The fake servers' scripted RolePlaying game over real sockets: a hub client sees the
// timeline's states in order (each one a state the client's codec reads), the game answers the
// client's calls with the server's confirmations, and the scripted seats' voices move to the
// mafia's room for the night and back for the day.

#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/hub/HubConnection.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <condition_variable>
#include <mutex>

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
    bool WaitFor(const std::string& target, std::size_t count, std::chrono::milliseconds limit = 5s) {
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
    return state->second.wait_for(lock, 5s, [&] { return task.IsCompleted(); });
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

    // Two states of the introduction, six speaking turns, the vote, the night, its result, the end.
    ASSERT_TRUE(game.WaitForSteps(12, 5s)) << game.stepsPlayed();
    ASSERT_TRUE(inbox.WaitFor("GameUpdated", 12));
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
    EXPECT_EQ(types, (std::vector<int>{0, 8, 10, 10, 10, 10, 10, 10, 16, 12, 28, 32}));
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
