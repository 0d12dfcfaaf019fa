#pragma once
// The demo's ranked search and live games on the fake servers.
//
//   fakeserver::DemoRankedRoad road(server, {.ownUserId = 42});
//   road.Start();   // the routes; a thread answers the search and feeds the live list
//   ... the client starts a search ...
//   road.WaitForJournal("game started", 10s);
//
// Ranked: three setups (RolePlaying, Interrogator and Commando; the Commando one asks for
// level 30); a search is answered with its guides, then the count of searching players grows
// every `countEvery` and after `gameAfter` the main hub announces the ranked game (GameStarted
// with 0), the scripted game of the searched mode (`modeGames`), whose hub and snapshot the
// caller serves (ScriptedGame, ServeDemoTableSnapshot). A mode without a scripted game finds
// none: its search counts on until it is stopped. A stop ends the search. A mode whose scripted
// game plays one game after another (`modeRuns`) finds a new game on every search.
//
// Live games: a few games of each mode and type (DemoLiveGames); the ranked game of each mode
// with a scripted game is that game (with `modeRuns` the one now played, or a new one once it
// has finished: the list never shows an ended game), "live-gone" has ended, and watching it, a
// game that has finished or a game of a mode without a scripted game answers NotFound. While a client watches the list (the main hub's
// WatchingLiveGames true), every `liveEvery` a game's counts change, once a new friendly game is
// added and once "live-gone" is removed.
//
// The road runs its own thread; every public member may be called from any thread.

#include "fakeserver/DemoRoad.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fakeserver {

struct DemoRankedRoadOptions {
    // The scripted game a mode's ranked search and its ranked live game lead into, by setup type
    // (Commando 0, Interrogator 1, RolePlaying 2; RolePlayingDemoOptions.gameId,
    // InterrogatorDemoOptions.gameId); empty: the mode has none yet.
    std::array<std::string, 3> modeGames{"", "demo-interrogator", "demo-game"};
    // The same by setup type as games that play one after another; a mode given here takes its
    // games from them instead of `modeGames`.
    std::array<ScriptedGameRuns, 3> modeRuns{};
    std::int64_t ownUserId = 42;
    std::chrono::milliseconds countEvery{700};
    std::chrono::milliseconds gameAfter{3000};
    std::chrono::milliseconds liveEvery{2000};
    std::string mainHub = "/signalr/main";
    // The server's clock when the road starts ("2026-12-27T12:00:10Z"), which the live games'
    // start times count back from; the machine's clock when empty.
    std::string serverTime{};
};

class DemoRankedRoad : public DemoRoad {
public:
    // The server must outlive the road.
    DemoRankedRoad(FakeGameServer& server, DemoRankedRoadOptions options);

    // Adds the routes and starts the road's thread.
    void Start();

    // The journal's entries: "search <setup type>", "count <n>", "game started", "stopped",
    // "watching", "not watching", "live update <game id>", "live added <game id>",
    // "live removed <game id>", "viewer <game id>", "moderator <game id>", and before "game
    // started" the game a search found, "game <game id>" (a mode in `modeRuns`).

    struct State;

private:
    std::shared_ptr<State> _state;
};

// The setups and the live list as the road serves them (JSON arrays). The list begins a new
// game of a mode whose game now played has finished.
std::string DemoRankedSetups();
std::string DemoLiveGames(const DemoRankedRoadOptions& options);

// The server time a scenario's start-up data tells the client ("" when it tells none).
struct Scenario;
std::string ScenarioServerTime(const Scenario& scenario);

}  // namespace fakeserver
