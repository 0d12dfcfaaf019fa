#pragma once
// A scripted game on the fake servers: a timeline of hub pushes (game states, per-action
// messages) played to the clients of one hub, answers to the clients' hub calls, and the
// voice rooms of the scripted seats moved with the phases on the fake voice server.
//
//   fakeserver::ScriptedGame game(server, &voice, fakeserver::RolePlayingDemoGame({.ownUserId = 42}));
//   game.Start();                 // the timeline's clock starts when the first client is connected
//   ... a client connects to /signalr/CustomGame, calls VoteToGoOut(1002) ...
//   game.WaitForSteps(3, 5s);
//
// In a reaction's pushes "$1" ... "$9" stand for the call's arguments (compact JSON) and
// "$caller" for the script's own user id. The game runs its own thread; every public member
// may be called from any thread.

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fakeserver {

struct ScriptedPush {
    std::string target;
    std::string argumentsJson = "[]";  // a JSON array
};

// A scripted seat's voice: the room its voice id talks in from this step on.
struct ScriptedVoiceMove {
    std::string voiceId;
    std::string room;
};

struct ScriptedStep {
    std::chrono::milliseconds at{0};  // after the first client connected
    std::string label;                // for the journal
    std::vector<ScriptedPush> pushes{};
    std::vector<ScriptedVoiceMove> voice{};
};

// What the game sends when a client invokes `on`.
struct ScriptedReaction {
    std::string on;
    std::vector<ScriptedPush> pushes{};
};

struct ScriptedGameScript {
    std::string hub = "/signalr/CustomGame";
    std::int64_t ownUserId = 0;
    std::vector<ScriptedStep> timeline{};
    std::vector<ScriptedReaction> reactions{};
};

class ScriptedGame {
public:
    // The servers must outlive the game. `voice` may be null (no voice moves).
    ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, ScriptedGameScript script);
    ~ScriptedGame();  // stops
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    // Adds the hub when the server lacks it and starts the game's thread; again: nothing.
    void Start();
    void Stop();

    std::size_t stepsPlayed() const;
    bool WaitForSteps(std::size_t count, std::chrono::milliseconds timeout) const;
    // What happened, in order: "step <label>" and "call <target> <arguments>".
    std::vector<std::string> journal() const;
    bool WaitForJournal(std::size_t count, std::chrono::milliseconds timeout) const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

// The arguments of a reaction's push with the call's arguments put in.
std::string SubstituteArguments(const std::string& pattern, const std::string& callArgumentsJson,
                                std::int64_t ownUserId);

struct RolePlayingDemoOptions {
    std::string gameId = "demo-game";
    std::int64_t ownUserId = 42;               // sits in seat 1
    int seats = 6;                             // 6 to 16; the others are scripted players 1001, 1002, ...
    std::chrono::milliseconds phase{4000};     // the length of every phase
};

// A short RolePlaying game: roles shown, the day with each seat's speaking turn, a vote on
// seat 2 that the client's VoteToGoOut takes part in, the night (the mafia's voices move to
// their team room, the client is told its night action), the night's result and the end.
// Seat n's scripted voice id is "seat-n"; day rooms are the game id, the mafia's night room
// is "<game id>-mafia".
ScriptedGameScript RolePlayingDemoGame(const RolePlayingDemoOptions& options);

}  // namespace fakeserver
