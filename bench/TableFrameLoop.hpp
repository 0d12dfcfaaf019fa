#pragma once
// The loop of the ten-seat table frame benchmarks: the client signed in on a table page whose
// game hub is connected; each second of game time (60 frames) the fake game server pushes one
// game state and 20 per-action messages of the seats over the loopback hub, outside the measured
// time and given the time to reach the main thread's queue. The figure is the main thread's CPU
// time per frame (us_per_frame).
//
//   bench::RunTableFrames<ICommandoGameHubService>(state, {.hub = kCommandoHub, ...});

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bench {

struct TableFrameRun {
    std::string hub;                    // the game hub's path
    Mafia::Services::Enums::PageType page{};
    std::string pageLayout;             // the table page's layout
    std::int64_t me = 1001;             // the signed-in player, the first seat's user
    int seats = 10;
    std::function<std::string(int second)> state;         // that second's "GameUpdated" arguments
    std::vector<std::string> actions;                     // the messages in turn, each with a seat's id
    std::function<void(fakeserver::FakeGameServer& server, int second)> after;  // that second's further pushes, if any
};

template <class THub>
void RunTableFrames(benchmark::State& state, const TableFrameRun& run) {
    using namespace std::chrono_literals;
    constexpr int kFramesPerSecond = 60;
    constexpr int kMessagesPerSecond = 20;

    BenchClient client;
    client.UseDemoScenario();
    client.Start({run.hub, "/signalr/main"}, {"Pages/HomePage", run.pageLayout});
    client.SignIn(run.me);
    auto hub = client.Resolve<THub>();
    int states = 0;
    auto counted = hub->gameUpdated.SubscribeScoped([&states](const auto&) { ++states; });
    client.OpenAsPrimary(run.page);
    client.Step(2);
    hub->StartHub(nullptr);
    if (!client.StepUntil([&] { return client.server.HubClientCount(run.hub) == 1; }))
        throw std::runtime_error("the table's hub did not connect");

    int second = 0;
    auto pushSecond = [&] {
        client.server.HubInvoke(run.hub, "GameUpdated", run.state(second));
        for (int i = 0; i < kMessagesPerSecond; ++i) {
            std::string arguments = "[";  // appended: GCC's -Wrestrict misreads "[" + ... at -O3
            arguments.append(std::to_string(run.me + (second + i) % run.seats)).append("]");
            client.server.HubInvoke(run.hub, run.actions[i % run.actions.size()], arguments);
        }
        if (run.after) run.after(client.server, second);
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

}  // namespace bench
