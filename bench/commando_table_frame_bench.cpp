// The composed client's frame while a ten-seat Commando game runs: each second of game time
// (60 frames) the fake game server pushes one game state and 20 per-action messages (likes,
// dislikes, challenge requests, votes and ready-to-shoot declarations of the seats) over the
// loopback hub; every fifth second is a shoot turn whose shot opens the table's shot box, closed
// again by the next second's end of the turn. The figure is the main thread's CPU time per frame (us_per_frame); the messages are
// pushed, and given the time to reach the main thread's queue, outside the measured time.

#include "BenchClient.hpp"

#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "fakeserver/CommandoDemoGame.hpp"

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

// The second `second` of the day: a speaking turn, every third a vote, every fifth a shoot
// turn and the one after it the turn's end.
std::string State(int second) {
    const int speaker = second % kSeats;
    std::string players;
    for (int i = 0; i < kSeats; ++i)
        players += std::string(i ? "," : "") + R"({"id":)" + std::to_string(kMe + i) + R"(,"number":)" +
                   std::to_string(i + 1) + R"(,"displayName":"player )" + std::to_string(i + 1) +
                   R"(","isConnected":true,"readyToShoot":)" + (i == 1 || i == 5 ? "true" : "false") +
                   R"(,"isNextTurn":)" + (i == (speaker + 1) % kSeats ? "true" : "false") + R"(,"voteCount":)" +
                   std::to_string(i % 3) + R"(,"avatarDetails":{"avatar":1,"crown":0,"frame":0}})";
    std::string others = "[";
    for (int i = 0; i < kSeats; ++i)
        if (i != speaker) others += std::string(others.size() > 1 ? "," : "") + std::to_string(kMe + i);
    others += "]";
    const std::string id = std::to_string(kMe + speaker);
    const std::string event =
        second % 5 == 4   ? R"("type":33,"shootTurnStartedEvent":{"playerId":)" + id + "}"
        : second % 5 == 0 ? R"("type":34,"shootTurnFinishedEvent":{"playerId":)" + id + "}"
        : second % 3 == 2 ? R"("type":16,"votingStartedEvent":{"playerId":)" + id +
                                R"(,"isFirstPlayer":true,"quorum":5,"voteAvailableForPlayerIds":)" + others +
                                R"(,"voterPlayerIds":[]})"
                          : R"("type":10,"playerTurnStartedEvent":{"playerId":)" + id +
                                R"(,"challengeAvailableForPlayerIds":)" + others + R"(,"challengeRequesters":[]})";
    return R"([{"player":{"role":8,"hasGun":false},"game":{"id":"bench-game","dayNumber":1,"viewerCount":3,"trustedViewerCount":1,)"
           R"("event":{"remainingSeconds":30,"totalSeconds":30,)" +
           event + R"(},"moderators":[],"players":[)" + players + R"(],"gifts":[]}}])";
}

void BM_ClientFrameWithATenSeatCommandoGame(benchmark::State& state) {
    bench::BenchClient client;
    client.UseDemoScenario();
    client.Start({fakeserver::kCommandoHub, "/signalr/main"}, {"Pages/HomePage", "Pages/CommandoGamePage"});
    client.SignIn(kMe);
    auto hub = client.Resolve<Mafia::Services::HubService::ICommandoGameHubService>();
    int states = 0;
    auto counted = hub->gameUpdated.SubscribeScoped([&states](const auto&) { ++states; });
    client.OpenAsPrimary(PageType::CommandoGame);
    client.Step(2);
    hub->StartHub(nullptr);
    if (!client.StepUntil([&] { return client.server.HubClientCount(fakeserver::kCommandoHub) == 1; }))
        throw std::runtime_error("the table's hub did not connect");

    const char* actions[] = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut", "PlayerIsReadyToShoot"};
    int second = 0;
    auto pushSecond = [&] {
        client.server.HubInvoke(fakeserver::kCommandoHub, "GameUpdated", State(second));
        for (int i = 0; i < kMessagesPerSecond; ++i) {
            std::string arguments = "[";
            arguments.append(std::to_string(kMe + (second + i) % kSeats)).append("]");
            client.server.HubInvoke(fakeserver::kCommandoHub, actions[i % 5], arguments);
        }
        if (second % 5 == 4)
            client.server.HubInvoke(fakeserver::kCommandoHub, "Shooted", "[" + std::to_string(kMe + 2) + ",true]");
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
BENCHMARK(BM_ClientFrameWithATenSeatCommandoGame)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
