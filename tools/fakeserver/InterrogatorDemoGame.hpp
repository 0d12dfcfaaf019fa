#pragma once
// A short scripted Interrogator game on the fake servers, the twin of RolePlayingDemoGame for
// the Interrogator hub: ten seats, the own user in seat 1 as the Godfather, seat 3 the Nato,
// seat 4 the Interrogator; the others citizens of several roles.
//
// The timeline: roles shown; the introduction day (which takes the role card away); the
// introduction night (the mafia team introduced, its voices in the team's room); the day with every
// seat's speaking turn; a vote on seat 5 (seat 6 votes); the Interrogator's decision (accepted) and
// the speaking turns of the two interrogated seats (2 and 6); the interrogation vote, in which the
// own user chooses between them; seat 6 goes out; the night: the mafia's action choice (the own
// Godfather and the Nato), the aim and the Nato's role guess, each as the server notifies and
// confirms it; the night's result (seat 7 killed) and the end. The client's day and night calls
// come back as the server's confirmations; GoNext in the own turn ends it. Seat n's scripted voice
// id is "seat-n"; day rooms are the game id, the mafia's night room "<game id>-mafia".

#include "fakeserver/ScriptedGame.hpp"

#include <chrono>
#include <cstdint>
#include <string>

namespace fakeserver {

inline constexpr const char* kInterrogatorHub = "/signalr/interrogatorGame";

struct InterrogatorDemoOptions {
    std::string gameId = "demo-interrogator";
    std::int64_t ownUserId = 42;            // sits in seat 1
    std::chrono::milliseconds phase{4000};  // the length of every phase
};

ScriptedGameScript InterrogatorDemoGame(const InterrogatorDemoOptions& options);

// The finished game's record as the history call returns it (Games/GetInterrogatorGameHistory),
// every row with its point entries; and the leave.
std::string InterrogatorDemoHistory(const InterrogatorDemoOptions& options);
void ServeInterrogatorDemoResult(FakeGameServer& server, const InterrogatorDemoOptions& options);

// The path of the game's REST snapshot, for ServeDemoTableSnapshot.
inline constexpr const char* kInterrogatorSnapshotPath = "/api/v1/Games/GetInterrogatorGame";

}  // namespace fakeserver
