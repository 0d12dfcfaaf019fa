// The client scene's start inside the process, headless, against the demo scenario on a fake
// server: from loading the scene (every page layout of the assets) to the end of its first
// frame, the frame the window draws the start page in; and the frames after it, in which the
// other pages are made, with the longest of them.

#include "BenchClient.hpp"

#include "Scripts/Presentation/Installers/ClientScene.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

std::unique_ptr<bench::BenchClient> ServedClient() {
    auto client = std::make_unique<bench::BenchClient>();
    client->UseDemoScenario();
    std::string error;
    if (!client->server.Start(0, &error)) throw std::runtime_error(error);
    return client;
}

void LoadScene(bench::BenchClient& client) {
    Mafia::Presentation::Installers::ClientOptions options;
    options.paths = {client.data.path, client.assets};
    options.hostAddress = client.server.baseUrl();
    options.printStack = false;
    Mafia::Presentation::Installers::LoadClientScene(client.engine, options);
}

void BM_ClientSceneToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto client = ServedClient();
        state.ResumeTiming();
        LoadScene(*client);
        client->Step(1);
        state.PauseTiming();
        client.reset();  // the teardown is not part of the start
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClientSceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Sixty frames after the first: long enough for every page to be made (one page layout a frame).
void BM_ClientScenePagesAfterTheFirstFrame(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = ServedClient();
        LoadScene(*client);
        client->Step(1);
        state.ResumeTiming();
        for (int frame = 0; frame < 60; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            client->Step(1);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        client.reset();
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_ClientScenePagesAfterTheFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
