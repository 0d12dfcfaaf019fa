// How fast the composed client's main thread takes in what the game hub pushes while a
// 16-seat RolePlaying table is open (every part of the table subscribed, the shipped settings).
// The fake game server pushes a burst over the loopback hub; the burst is given the time to
// reach the main thread's queue first, so the measured time is the main thread's alone: frames
// of 1/60 s until the table has taken the whole burst.
//
// BM_HubIntakeOfActions: per-action messages (likes, dislikes, challenge requests, votes of
//   the seats), each taken in on its own. records_per_second is the figure; frames says how
//   many frames the burst took.
// BM_HubIntakeOfStates: a burst of 300 whole states; frames says how many frames passed until
//   the last one was drawn.

#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;
using bench::kFrame;

constexpr const char* kHub = "/signalr/CustomGame";
constexpr std::int64_t kMe = 1001;
constexpr int kSeats = 16;

// A day's speaking turn of seat `speaker`, on day `day`.
std::string State(int day, int speaker) {
    std::string players;
    for (int i = 0; i < kSeats; ++i)
        players += std::string(i ? "," : "") + R"({"id":)" + std::to_string(kMe + i) + R"(,"number":)" +
                   std::to_string(i + 1) + R"(,"displayName":"player )" + std::to_string(i + 1) +
                   R"(","isConnected":true,"talkative":true,"avatarDetails":{"avatar":1,"crown":0,"frame":0}})";
    return R"({"type":1,"target":"GameUpdated","arguments":[{"player":{"role":127},"game":{"id":"bench-game","dayNumber":)" +
           std::to_string(day) +
           R"(,"viewerCount":3,"event":{"remainingSeconds":30,"totalSeconds":30,"type":10,"playerTurnStartedEvent":{"playerId":)" +
           std::to_string(kMe + speaker % kSeats) + R"(,"challengeAvailableForPlayerIds":[],"challengeRequesters":[]}},)"
           R"("moderators":[],"players":[)" + players + R"(],"roles":[0,40,127],"gifts":[]}}]})" + "\x1e";
}

std::string Action(int i) {
    static const char* kActions[] = {"Liked", "Disliked", "ChallengeRequested", "VotedToGoOut"};
    return std::string(R"({"type":1,"target":")") + kActions[i % 4] + R"(","arguments":[)" +
           std::to_string(kMe + i % kSeats) + "]}\x1e";
}

// The composed client with the RolePlaying table open and its hub connected.
class Table {
public:
    Table() : engine(client.engine), server(client.server) {
        client.UseDemoScenario();
        client.Start({kHub, "/signalr/main"}, {"Pages/HomePage", "Pages/RolePlayingGamePage"});
        client.SignIn(kMe);
        games = client.Resolve<Mafia::Services::Game::IGameService>();
        hub = client.Resolve<Mafia::Services::HubService::IRolePlayingGameHubService>();
        for (auto* event : {&hub->liked, &hub->disliked, &hub->votedToGoOut})
            counters.push_back(event->SubscribeScoped([this](std::int64_t) { ++actions; }));
        counters.push_back(hub->challengeRequested.SubscribeScoped([this](std::int64_t) { ++actions; }));
        client.OpenAsPrimary(PageType::RolePlayingGame);
        client.Step(2);
        hub->StartHub(nullptr);
        if (!StepUntil([&] { return server.HubClientCount(kHub) == 1; }))
            throw std::runtime_error("the table's hub did not connect");
        server.HubSendRaw(kHub, {State(1, 0)});
        if (!StepUntil([&] { return Day() == 1; })) throw std::runtime_error("the first state did not arrive");
        client.Step(60);
    }

    int Day() const {
        const auto held = games->rolePlayingData();
        return held ? held->dayNumber : 0;
    }
    bool StepUntil(const std::function<bool()>& condition) { return client.StepUntil(condition); }
    // Waits (without frames) until the receive thread has queued everything it was sent.
    void WaitUntilQueued() {
        std::size_t last = 0;
        auto since = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - since < 100ms) {
            const auto now = engine.mainThread().pending();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            }
            std::this_thread::sleep_for(2ms);
        }
    }
    // Frames until the condition holds; their number, and the time they took in `seconds`.
    int FramesUntil(const std::function<bool()>& condition, double& seconds) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!condition() && frames < 100000) {
            engine.StepFrames(1, kFrame);
            ++frames;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return frames;
    }

    bench::BenchClient client;
    engine::Engine& engine;
    fakeserver::FakeGameServer& server;
    std::shared_ptr<Mafia::Services::Game::IGameService> games;
    std::shared_ptr<Mafia::Services::HubService::IRolePlayingGameHubService> hub;
    std::vector<engine::ScopedSubscription> counters;
    std::uint64_t actions = 0;
};

void BM_HubIntakeOfActions(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    Table table;
    std::vector<std::string> frames;
    for (int i = 0; i < burst; ++i) frames.push_back(Action(i));
    double total = 0;
    int frameCount = 0;
    for (auto _ : state) {
        const auto target = table.actions + static_cast<std::uint64_t>(burst);
        table.server.HubSendRaw(kHub, frames);
        table.WaitUntilQueued();
        double seconds = 0;
        frameCount += table.FramesUntil([&] { return table.actions >= target; }, seconds);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["records_per_second"] = benchmark::Counter(iterations * burst / total);
    state.counters["frames"] = benchmark::Counter(frameCount / iterations);
}
BENCHMARK(BM_HubIntakeOfActions)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HubIntakeOfStates(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    Table table;
    int day = table.Day();
    int frameCount = 0;
    for (auto _ : state) {
        std::vector<std::string> frames;
        for (int i = 0; i < burst; ++i) frames.push_back(State(++day, i));
        table.server.HubSendRaw(kHub, frames);
        table.WaitUntilQueued();
        double seconds = 0;
        frameCount += table.FramesUntil([&] { return table.Day() == day; }, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = benchmark::Counter(frameCount / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HubIntakeOfStates)->Arg(300)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The log's bytes after 400 states whose seat names are a megabyte each (the shipped settings
// log every received message): long lines are cut, and the log stays within its bound.
void BM_LogBytesAfterLargeMessages(benchmark::State& state) {
    Table table;
    const std::string name(1024 * 1024, 'n');
    std::string big = State(table.Day() + 1, 0);
    big.replace(big.find("player 1\""), 8, name);
    for (auto _ : state) {
        int day = table.Day();
        for (int i = 0; i < 400; ++i) {
            std::string frame = big;
            const auto at = frame.find("\"dayNumber\":") + 12;
            frame.replace(at, frame.find(',', at) - at, std::to_string(++day));
            table.server.HubSendRaw(kHub, {frame});
            table.engine.StepFrames(1, kFrame);
        }
        if (!table.StepUntil([&] { return table.Day() == day; })) state.SkipWithError("the states did not arrive");
    }
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(table.engine.log().Bytes()));
}
BENCHMARK(BM_LogBytesAfterLargeMessages)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
