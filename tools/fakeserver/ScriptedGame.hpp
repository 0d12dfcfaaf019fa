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
//
// A game made with a maker plays one game after another on its hub, as a server does: each new
// game has an id of its own ("<first id>-2", "-3", ...) and its timeline from the first step,
// its clock starting with the next client (ScriptedGameRuns, which the roads hold).

#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fakeserver {

struct ScriptedPush {
    std::string target;
    std::string argumentsJson = "[]";  // a JSON array
    std::string hub{};                 // the hub it goes to; empty: the game's hub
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

// What a call does to the timeline besides its pushes, as a server moves its own clock.
enum class ScriptedTimeline {
    Unchanged,
    EndPhase,  // the next step plays at once; the later steps keep their spacing (a turn ended early)
    Hold,      // no step plays until a Release (the game is paused)
    Release,   // a held timeline goes on, with its next step at once
};

// What the game sends when a client invokes `on`.
struct ScriptedReaction {
    std::string on;
    std::vector<ScriptedPush> pushes{};
    ScriptedTimeline timeline = ScriptedTimeline::Unchanged;
    // The steps (by label) in whose phase the call is answered; empty: in every phase. A call
    // outside them is ignored, as a server ignores a call its phase does not allow.
    std::vector<std::string> during{};
    // The hub whose calls it answers (its own pushes name their hub); empty: the game's hub.
    std::string hub{};
    // Only calls whose first argument is this (compact JSON); none: any call.
    std::optional<std::string> firstArgument{};
};

struct ScriptedGameScript {
    std::string hub = "/signalr/CustomGame";
    std::int64_t ownUserId = 0;
    std::vector<ScriptedStep> timeline{};
    std::vector<ScriptedReaction> reactions{};
};

class ScriptedGameRuns;

class ScriptedGame {
public:
    // The script of a game with that id.
    using Maker = std::function<ScriptedGameScript(const std::string& gameId)>;

    // The servers must outlive the game. `voice` may be null (no voice moves).
    ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, ScriptedGameScript script);
    // A game whose later games are made anew: the first is `make(gameId)`.
    ScriptedGame(FakeGameServer& server, FakeVoiceServer* voice, std::string gameId, Maker make);
    ~ScriptedGame();  // stops
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    // Serves the hub (pinging its clients every 15 s, as a server keeps a quiet connection
    // alive; options given to the hub before are replaced) and starts the game's thread; again:
    // nothing.
    void Start();
    void Stop();

    // Ends the current phase: the next step plays at once, as a call with EndPhase makes it
    // (for tests that walk a game one phase at a time on a timeline of long phases).
    void EndPhase();

    std::size_t stepsPlayed() const;
    bool WaitForSteps(std::size_t count, std::chrono::milliseconds timeout) const;
    // What happened, in order: "step <label>" and "call <target> <arguments>".
    std::vector<std::string> journal() const;
    bool WaitForJournal(std::size_t count, std::chrono::milliseconds timeout) const;
    // The arguments of the latest push of `target` (the first one of the timeline before any
    // was played; "" when the script has none): the game's current state for a REST fetch.
    std::string LatestPush(const std::string& target) const;
    // The same, as a function that may outlive the game object (for a server's handler).
    std::function<std::string()> LatestPushReader(std::string target) const;
    // The games it plays, as a handle that may outlive the game object.
    ScriptedGameRuns runs() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

// The games one scripted game plays one after another. An empty handle has none; a handle on a
// game made without a maker has that one game alone (its id "").
class ScriptedGameRuns {
public:
    ScriptedGameRuns() = default;
    explicit operator bool() const { return static_cast<bool>(_state); }

    // The game now played, or waiting for its first client.
    std::string gameId() const;
    // Its last step has been played.
    bool finished() const;
    // A new game (the journal notes "game <id>"), unless the game now has not begun, which is
    // then the new one: its id. What a server does when a search or a lobby starts a game.
    std::string NewGame() const;
    // The game now played, or a new one once it has finished: a running game to list or watch.
    std::string LiveGame() const;

private:
    friend class ScriptedGame;
    explicit ScriptedGameRuns(std::shared_ptr<ScriptedGame::State> state) : _state(std::move(state)) {}
    std::shared_ptr<ScriptedGame::State> _state;
};

// The maker of a demo game's later games: its options with each game's id.
template <class Options>
ScriptedGame::Maker DemoGames(Options options, ScriptedGameScript (*make)(const Options&)) {
    return [options = std::move(options), make](const std::string& gameId) {
        auto forGame = options;
        forGame.gameId = gameId;
        return make(forGame);
    };
}

// The arguments of a reaction's push with the call's arguments put in.
std::string SubstituteArguments(const std::string& pattern, const std::string& callArgumentsJson,
                                std::int64_t ownUserId);

// How long a demo game shows the roles at least: longer than the client waits before it deals
// the own role card (a later state cancels the dealing), so the card is dealt and the
// introduction day that follows takes it off, however short the demo's phases are.
inline constexpr std::chrono::milliseconds kDemoRolesShown{3000};

struct RolePlayingDemoOptions {
    std::string gameId = "demo-game";
    std::int64_t ownUserId = 42;               // sits in seat 1
    int seats = 6;                             // 6 to 16; the others are scripted players 1001, 1002, ...
    std::chrono::milliseconds phase{4000};     // the length of every phase
    // The own user moderates the game instead of sitting in seat 1: the states carry every
    // seat's role (the moderator's view) and the pause and resume calls are answered.
    bool ownModerates = false;
};

// A short RolePlaying game: roles shown, the introduction day, the day with each seat's speaking turn (seat 2 asks
// for a challenge in seat 1's turn and speaks in it), a vote on seat 2 that the client's
// VoteToGoOut takes part in, seat 2's defence and the vote after it (nobody leaves), the night
// (the mafia's voices move to their team room, the client is told its night action, every role
// family's choice is confirmed: RolePlayingNightOfEveryFamily), the
// night's result and the end. The footer's calls are answered as the server answers them
// (RolePlayingFooterAnswers). The table sells ten gifts; in seat 2's turn seat 3 sends it a
// gift and seat 4 shows a sticker, and the client's own gifts and stickers come back as the
// server's messages.
// Seat n's scripted voice id is "seat-n"; day rooms are the game id, the mafia's night room
// is "<game id>-mafia".
ScriptedGameScript RolePlayingDemoGame(const RolePlayingDemoOptions& options);

// The demo night's choices of every role family (mafia and serial killer aims, doctor and guard
// protections, the investigators' answers, the silencer, cupid, tracker, Nostradamus, gunsmith
// and role guesser), as the server confirms them, for the seats of these ids (at least six).
std::vector<ScriptedPush> RolePlayingNightOfEveryFamily(const std::vector<std::int64_t>& seatIds);

// A moderator's controls during the pause, answered as the server answers them: a kill or a
// restoration confirmed on the game hub; a voice opened or closed (the main hub's
// SetVoiceStatus) answered with the main hub's voice data, every seat open but the one changed,
// and the pause's start answered with every seat open. Seat n's voice id is "seat-n".
std::vector<ScriptedReaction> RolePlayingModeratorAnswers(const std::vector<std::int64_t>& seatIds,
                                                          const std::string& mainHub = "/signalr/main");

// The answers of the demo game to the day's footer calls: votes, challenges and likes come back
// as the server's confirmations with the caller's id (a challenge accepted with the requester's);
// GoNext in the own turn ends it; a moderator's pause request is confirmed and the game pauses
// (a pause state, the timeline held) until ResumeTheGame (the pause's end, then the next phase).
// `pauseState` and `resumeState` are the GameUpdated arguments of the pause and of its end.
// `ownTurn` is the label of the own player's turn ("" for a moderator, who has none).
std::vector<ScriptedReaction> RolePlayingFooterAnswers(const std::string& ownTurn, bool moderates,
                                                       const std::string& pauseState, const std::string& resumeState);

// The demo client's road into the table: the start-up data of the account `options.ownUserId`
// names a running game of the mode (`setupType` as on the wire: RolePlaying 2, Interrogator 1),
// and the game's REST snapshot (`path`, Games/GetCustomGame for RolePlaying) is the scripted
// game's latest state with the voice server's address. `scenario` is changed before it is
// applied to the server; the handler is added to `server`.
struct Scenario;
void PatchScenarioForDemoTable(Scenario& scenario, std::int64_t ownUserId, int setupType = 2);
void ServeDemoTableSnapshot(FakeGameServer& server, const ScriptedGame& game, std::uint16_t voicePort,
                            const std::string& path = "/api/v1/Games/GetCustomGame");

}  // namespace fakeserver
