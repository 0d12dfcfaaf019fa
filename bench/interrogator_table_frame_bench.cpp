// The composed client's frame while a ten-seat Interrogator game runs: each second of game time
// (60 frames) the fake game server pushes one game state and 20 per-action messages (likes,
// dislikes, challenge requests, votes and interrogation votes of the seats) over the loopback
// hub. The figure is the main thread's CPU time per frame (us_per_frame); the messages are
// pushed, and given the time to reach the main thread's queue, outside the measured time.

#include "TableFrameLoop.hpp"
#include "TableStates.hpp"

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr int kSeats = 10;

// The second `second` of the day: a speaking turn, every third a vote, every fifth the
// interrogation vote between seats 2 and 6.
std::string State(int second) {
    const bench::TableStates table{.seats = kSeats, .firstId = kMe};
    const int speaker = second % kSeats;
    const std::string event = second % 5 == 4   ? R"("type":37,"interrogateVotingStartedEvent":{"PlayerId":)" + table.Id(speaker) + "}"
                              : second % 3 == 2 ? table.Vote(speaker, 5)
                                                : table.Turn(speaker);
    const auto interrogated = [](int seat) {
        return std::string(R"("interrogated":)") + (seat == 1 || seat == 5 ? "true," : "false,");
    };
    return table.Day(R"({"role":8})", event, table.Seats(speaker, interrogated));
}

void BM_ClientFrameWithATenSeatInterrogatorGame(benchmark::State& state) {
    bench::RunTableFrames<Mafia::Services::HubService::IInterrogatorGameHubService>(
        state, {.hub = fakeserver::kInterrogatorHub,
                .page = PageType::InterrogatorGame,
                .pageLayout = "Pages/InterrogatorGamePage",
                .me = kMe,
                .seats = kSeats,
                .state = State,
                .actions = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut", "VotedForInterrogatedPlayerToGoOut"},
                .after = {}});
}
BENCHMARK(BM_ClientFrameWithATenSeatInterrogatorGame)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
