#pragma once
// The demo's friendly road on the fake servers: a lobby list, a RolePlaying (or Interrogator)
// lobby the player joins, the lobby's voice details and the members' voice ids, the owner's start once the
// player is ready, and after the scripted game (RolePlayingDemoGame on the game hub, played by
// a ScriptedGame of its own; InterrogatorDemoGame for an Interrogator lobby) the game's result.
//
//   fakeserver::DemoFriendlyRoad road(server, &voice, {.ownUserId = 42});
//   road.Start();   // the routes; a thread answers the player's join, voice id and ready
//   ... the client joins "demo-lobby", sets its voice id, gets ready ...
//   road.WaitForJournal("game started", 10s);
//
// The owner (user 1001, seat 2 of the game) and the other scripted members sit in the lobby
// already; their voices ("seat-2" ...) talk in the lobby's room until the game moves them.
// The road runs its own thread; every public member may be called from any thread.

#include "fakeserver/DemoRoad.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fakeserver {

struct DemoFriendlyRoadOptions {
    std::string lobbyId = "demo-lobby";
    std::string gameId = "demo-game";  // the scripted game's id (RolePlayingDemoOptions.gameId)
    // The scripted game as games that play one after another: the owner's start begins a new
    // one (none: the lobby's game is the scripted game as it stands).
    ScriptedGameRuns game{};
    std::int64_t ownUserId = 42;
    int seats = 6;  // the lobby's required count and the game's table
    // The lobby's mode, as on the wire: 2 RolePlaying (with its setup's roles), 1 Interrogator
    // (ten seats, its game InterrogatorDemoGame with the id "demo-interrogator"), 0 Commando (ten
    // seats, its game the scripted Commando game).
    int setupType = 2;
    // From the player's ready to the owner's start.
    std::chrono::milliseconds ownerStartsAfter{1500};
    std::string mainHub = "/signalr/main";
};

class DemoFriendlyRoad : public DemoRoad {
public:
    // The servers must outlive the road. `voice` may be null (no voice details are sent).
    DemoFriendlyRoad(FakeGameServer& server, FakeVoiceServer* voice, DemoFriendlyRoadOptions options);

    // Adds the routes and starts the thread (the server serves the main hub already).
    void Start();

    // The journal's entries: "joined", "voice details", "voice ids <voice id>", "ready",
    // "game <game id>" (with `game`), "game started", "result", "left".

    struct State;

private:
    std::shared_ptr<State> _state;
};

// The lobby list, the joined lobby's details (everybody ready or not) and the game's result, as
// the road serves them (JSON).
std::string DemoLobbies(const DemoFriendlyRoadOptions& options);
std::string DemoLobbyDetails(const DemoFriendlyRoadOptions& options, bool everybodyReady);
std::string DemoGameHistory(const DemoFriendlyRoadOptions& options);
// The routes of the game's end: its result (DemoGameHistory, or the Interrogator game's) and
// the leave. The road adds them; the watching road, which plays the same game without a lobby,
// adds them alone.
void ServeDemoGameResult(FakeGameServer& server, const DemoFriendlyRoadOptions& options);

}  // namespace fakeserver
