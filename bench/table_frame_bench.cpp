// The composed client's frame while a 16-seat RolePlaying game runs: each second of game time
// (60 frames) the fake game server pushes one game state and 20 per-action messages (likes,
// dislikes, challenge requests and votes of the seats) over the loopback hub. The figure is
// the main thread's CPU time per frame (us_per_frame); the messages are pushed, and given the
// time to reach the main thread's queue, outside the measured time. The second variant adds
// the two screen front ends to every frame, as the program runs them: the terminal's screen
// print (printed when it changed) and the window's draw list (drawn, in memory, when it
// changed), each built again from what changed. A third tears the client scene down (ms per teardown).

#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Installers/ClientScreen.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/render/CanvasRenderer.hpp"
#include "engine/ui/render/DrawList.hpp"
#include "engine/ui/terminal/Terminal.hpp"

#include "BenchClient.hpp"
#include "TableStates.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;

constexpr const char* kHub = "/signalr/CustomGame";
constexpr std::int64_t kMe = 1001;
constexpr int kSeats = 16;
constexpr int kFramesPerSecond = 60;
constexpr int kMessagesPerSecond = 20;

// The second `second` of the day: a speaking turn with challenge requests, every third a vote.
std::string State(int second) {
    const bench::TableStates table{.seats = kSeats, .firstId = kMe};
    const int speaker = second % kSeats;
    const std::string event = second % 3 == 2 ? table.Vote(speaker, 8) : table.Turn(speaker, table.Requester(speaker + 2));
    return table.Day(R"({"role":127})", event, table.Seats(speaker, [](int) { return R"("talkative":true,)"; }),
                     R"(,"roles":[0,40,127])");
}

// The front ends of the program, run after each frame as its terminal session and window do.
struct FrontEnds {
    explicit FrontEnds(engine::Engine& engine)
        : engine(engine),
          model(Mafia::Presentation::Installers::MakeClientScreenModel(engine)),
          canvas(engine::ui::Screen::width(), engine::ui::Screen::height()) {}
    void AfterFrame() {
        const std::string& screen = printer.Print(engine, model);
        if (screen != printed) printed = screen;
        const engine::ui::render::DrawList& list = collector.Collect(engine);
        if (collector.mayHaveChanged() && list != drawn) {
            canvas.Draw(list);
            drawn = list;
            ++draws;
        }
        rebuilt += printer.rebuiltObjects() + collector.rebuiltObjects();
    }
    engine::Engine& engine;
    engine::ui::terminal::ScreenModel model;
    engine::ui::terminal::ScreenPrinter printer;
    engine::ui::render::DrawListCollector collector;
    std::size_t rebuilt = 0;
    engine::ui::render::OffscreenCanvas canvas;
    std::string printed;
    engine::ui::render::DrawList drawn;
    int draws = 0;
};

void BM_ClientFrameWithASixteenSeatGame(benchmark::State& state) {
    const bool withFrontEnds = state.range(0) != 0;
    bench::BenchClient client;
    auto& server = client.server;
    auto& engine = client.engine;
    client.UseDemoScenario();
    client.Start({kHub, "/signalr/main"}, {"Pages/HomePage", "Pages/RolePlayingGamePage"});

    // A signed-in player in seat 1 of the table, as a road into the game leaves it.
    client.SignIn(kMe);
    auto hub = client.Resolve<Mafia::Services::HubService::IRolePlayingGameHubService>();
    int states = 0;
    auto counted = hub->gameUpdated.SubscribeScoped([&states](const auto&) { ++states; });
    client.OpenAsPrimary(PageType::RolePlayingGame);
    client.Step(2);
    hub->StartHub(nullptr);
    if (!client.StepUntil([&] { return server.HubClientCount(kHub) == 1; }))
        throw std::runtime_error("the table's hub did not connect");

    const char* actions[] = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut"};
    int second = 0;
    auto pushSecond = [&] {
        server.HubInvoke(kHub, "GameUpdated", State(second));
        for (int i = 0; i < kMessagesPerSecond; ++i)
            server.HubInvoke(kHub, actions[i % 4], "[" + std::to_string(kMe + (second + i) % kSeats) + "]");
        ++second;
    };
    pushSecond();
    if (!client.StepUntil([&] { return states == 1; })) throw std::runtime_error("the first state did not arrive");
    client.Step(kFramesPerSecond);

    std::unique_ptr<FrontEnds> frontEnds = withFrontEnds ? std::make_unique<FrontEnds>(engine) : nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        pushSecond();
        std::this_thread::sleep_for(20ms);  // the pushes reach the main thread's queue
        state.ResumeTiming();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            client.Step(1);
            if (frontEnds) frontEnds->AfterFrame();
        }
    }
    if (frontEnds) {
        const auto perSecond = [&](double n) { return n / static_cast<double>(state.iterations()); };
        state.counters["draws_per_second"] = perSecond(frontEnds->draws);
        // Objects the two front ends visited anew, per frame.
        state.counters["rebuilt_per_frame"] = perSecond(static_cast<double>(frontEnds->rebuilt)) / kFramesPerSecond;
    }
    if (!client.StepUntil([&] { return states == second; }))
        throw std::runtime_error("the table took " + std::to_string(states) + " of " + std::to_string(second) + " states");
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerSecond,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClientFrameWithASixteenSeatGame)->ArgName("front_ends")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(60);

// Building the whole client scene (every page) and tearing it down again, as a restart does;
// the figure is the teardown alone.
void BM_ClientSceneTeardown(benchmark::State& state) {
    const std::filesystem::path assets = bench::Assets();
    bench::TemporaryFolder data;
    const auto loaded = [&] {
        auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
        Mafia::Presentation::Installers::ClientOptions options;
        options.paths = {data.path, assets};
        options.hostAddress = "http://127.0.0.1:9";
        options.printStack = false;
        Mafia::Presentation::Installers::LoadClientScene(*engine, options);
        // The pages after the start page are made one page layout a frame: sixty frames make
        // them all, so the teardown is that of a client that has run for a second.
        engine->StepFrames(60, bench::kFrame);
        return engine;
    };
    // A restart tears down in a process that already ran: the first teardown of a process also
    // pays the cryptography library's one-time set-up (its first digest, for the preferences).
    loaded()->LoadScene("Empty", nullptr);
    std::size_t objects = 0, components = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = loaded();
        objects = components = 0;
        engine->scene().Walk(true, [&](const engine::GameObject& o) {
            ++objects;
            components += o.components().size();
            return true;
        });
        state.ResumeTiming();
        engine->LoadScene("Empty", nullptr);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_ClientSceneTeardown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
