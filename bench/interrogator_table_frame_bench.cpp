// The composed client's frame while a ten-seat Interrogator game runs: each second of game time
// (60 frames) the fake game server pushes one game state and 20 per-action messages (likes,
// dislikes, challenge requests, votes and interrogation votes of the seats) over the loopback
// hub. The figure is the main thread's CPU time per frame (us_per_frame); the messages are
// pushed, and given the time to reach the main thread's queue, outside the measured time.

#include "BenchClient.hpp"
#include "TableStates.hpp"

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr int kSeats = 10;
constexpr int kFramesPerSecond = 60;
constexpr int kMessagesPerSecond = 20;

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
    bench::BenchClient client;
    client.UseDemoScenario();
    client.Start({fakeserver::kInterrogatorHub, "/signalr/main"}, {"Pages/HomePage", "Pages/InterrogatorGamePage"});
    client.SignIn(kMe);
    auto hub = client.Resolve<Mafia::Services::HubService::IInterrogatorGameHubService>();
    int states = 0;
    auto counted = hub->gameUpdated.SubscribeScoped([&states](const auto&) { ++states; });
    client.OpenAsPrimary(PageType::InterrogatorGame);
    client.Step(2);
    hub->StartHub(nullptr);
    if (!client.StepUntil([&] { return client.server.HubClientCount(fakeserver::kInterrogatorHub) == 1; }))
        throw std::runtime_error("the table's hub did not connect");

    const char* actions[] = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut", "VotedForInterrogatedPlayerToGoOut"};
    int second = 0;
    auto pushSecond = [&] {
        client.server.HubInvoke(fakeserver::kInterrogatorHub, "GameUpdated", State(second));
        for (int i = 0; i < kMessagesPerSecond; ++i) {
            std::string arguments = "[";
            arguments.append(std::to_string(kMe + (second + i) % kSeats)).append("]");
            client.server.HubInvoke(fakeserver::kInterrogatorHub, actions[i % 5], arguments);
        }
        ++second;
    };
    pushSecond();
    if (!client.StepUntil([&] { return states == 1; })) throw std::runtime_error("the first state did not arrive");
    client.Step(kFramesPerSecond);

    for (auto _ : state) {
        state.PauseTiming();
        pushSecond();
        std::this_thread::sleep_for(20ms);  // the pushes reach the main thread's queue
        state.ResumeTiming();
        client.Step(kFramesPerSecond);
    }
    if (!client.StepUntil([&] { return states == second; }))
        throw std::runtime_error("the table took " + std::to_string(states) + " of " + std::to_string(second) + " states");
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerSecond,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClientFrameWithATenSeatInterrogatorGame)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
