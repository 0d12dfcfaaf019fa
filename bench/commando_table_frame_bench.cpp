// The composed client's frame while a ten-seat Commando game runs: each second of game time
// (60 frames) the fake game server pushes one game state and 20 per-action messages (likes,
// dislikes, challenge requests, votes and ready-to-shoot declarations of the seats) over the
// loopback hub; every fifth second is a shoot turn whose shot opens the table's shot box, closed
// again by the next second's end of the turn. The figure is the main thread's CPU time per frame (us_per_frame); the messages are
// pushed, and given the time to reach the main thread's queue, outside the measured time.

#include "TableFrameLoop.hpp"
#include "TableStates.hpp"

#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "fakeserver/CommandoDemoGame.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr int kSeats = 10;

// The second `second` of the day: a speaking turn, every third a vote, every fifth a shoot
// turn and the one after it the turn's end; seats 2 and 6 have declared they are ready to shoot.
std::string State(int second) {
    const bench::TableStates table{.seats = kSeats, .firstId = kMe};
    const int speaker = second % kSeats;
    const std::string id = table.Id(speaker);
    const std::string event = second % 5 == 4   ? R"("type":33,"shootTurnStartedEvent":{"playerId":)" + id + "}"
                              : second % 5 == 0 ? R"("type":34,"shootTurnFinishedEvent":{"playerId":)" + id + "}"
                              : second % 3 == 2 ? table.Vote(speaker, 5)
                                                : table.Turn(speaker);
    const auto ready = [](int seat) {
        return std::string(R"("readyToShoot":)") + (seat == 1 || seat == 5 ? "true," : "false,");
    };
    return table.Day(R"({"role":8,"hasGun":false})", event, table.Seats(speaker, ready));
}

void BM_ClientFrameWithATenSeatCommandoGame(benchmark::State& state) {
    bench::RunTableFrames<Mafia::Services::HubService::ICommandoGameHubService>(
        state, {.hub = fakeserver::kCommandoHub,
                .page = PageType::CommandoGame,
                .pageLayout = "Pages/CommandoGamePage",
                .me = kMe,
                .seats = kSeats,
                .state = State,
                .actions = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut", "PlayerIsReadyToShoot"},
                .after = [](fakeserver::FakeGameServer& server, int second) {
                    // The shoot turn's shot.
                    if (second % 5 == 4) server.HubInvoke(fakeserver::kCommandoHub, "Shooted", "[" + std::to_string(kMe + 2) + ",true]");
                }});
}
BENCHMARK(BM_ClientFrameWithATenSeatCommandoGame)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
