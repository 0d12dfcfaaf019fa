#pragma once
// A short scripted Commando game on the fake servers: ten seats, the own user in seat 1 as the
// Rifleman; seat 2 the Hostage Taker, seat 3 the Commando, seat 4 the Doctor, seat 5 the Guard,
// seat 6 the Detective, seat 7 the Godfather, seat 8 the Nato, seats 9 and 10 citizens.
//
// The timeline: roles shown; the introduction day (which takes the role card away); the
// introduction night (the mafia team introduced, its voices in the team's room); the day with every
// seat's speaking turn; a vote on seat 5 (seat 6 votes), who is the Guard and stays; the night: the
// Hostage Taker takes the Doctor hostage and the own Rifleman gives guns through the seats' gun
// dialog (each GiveGun and TakeGun is echoed), which the server then confirms as a real one to seat
// 3 and a blank to the Rifleman himself; the night's result (seat 7 killed by the Commando's
// successful shot); the next day the own turn, in which the own gun button declares the blank
// (ReadyToShoot is echoed), and seat 3 declares too; seat 3's shoot turn with the real bullet into
// seat 8, then the own shoot turn, whose Shoot is answered with the blank; the end (the city wins).
// GoNext in the first day's own turn ends it. Seat n's scripted voice id is "seat-n"; day rooms are
// the game id, the mafia's night room "<game id>-mafia".

#include "fakeserver/ScriptedGame.hpp"

#include <chrono>
#include <cstdint>
#include <string>

namespace fakeserver {

inline constexpr const char* kCommandoHub = "/signalr/commandoGame";

struct CommandoDemoOptions {
    std::string gameId = "demo-commando";
    std::int64_t ownUserId = 42;            // sits in seat 1
    std::chrono::milliseconds phase{4000};  // the length of every phase
};

ScriptedGameScript CommandoDemoGame(const CommandoDemoOptions& options);

// The finished game's record as the history call returns it (Games/GetCommandoGameHistory),
// every row with its point entries; and the leave.
std::string CommandoDemoHistory(const CommandoDemoOptions& options);
void ServeCommandoDemoResult(FakeGameServer& server, const CommandoDemoOptions& options);

// The path of the game's REST snapshot, for ServeDemoTableSnapshot.
inline constexpr const char* kCommandoSnapshotPath = "/api/v1/Games/GetCommandoGame";

}  // namespace fakeserver
