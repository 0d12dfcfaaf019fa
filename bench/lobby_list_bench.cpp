// The lobby list on the composed client with N lobbies listed (the fake game server's reply,
// and beyond 10,000 lobbies pushed before the measure):
// - one live update of a listed lobby, as the main hub's LobbyAddedOrUpdated hands it to the
//   panel, half of them of lobbies among the cells on screen: the main thread's time per
//   update, at most 0.1 ms at 10,000 lobbies (it finds its lobby by id and touches its record,
//   its entry and its cell only);
// - one new lobby pushed into the open list (BM_LobbyAddedToAList): at most 0.1 ms, the same at
//   10,000 and at 100,000 lobbies;
// - the frame while the main hub pushes 1,000 lobbies a second, half of them new and half
//   updates (BM_LobbyListFrameWithPushes, one iteration a frame at 60 frames a second): at most
//   2 ms a frame.

#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel;
using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr const char* kMainHub = "/signalr/main";
constexpr int kUpdates = 2000;

LobbiesPagePanel::Lobby Lobby(int i) {
    LobbiesPagePanel::Lobby lobby;
    lobby.creatorDisplayName = "سازنده";
    lobby.id = "lobby-" + std::to_string(i);
    lobby.requiredUserCount = 10;
    lobby.setupType = static_cast<Mafia::Domain::Enums::SetupType>(i % 3);
    lobby.title = "لابی " + std::to_string(i);
    lobby.userCount = 3;
    lobby.moderatorCount = 1;
    lobby.level = 2;
    return lobby;
}

std::string LobbyJson(int i) {
    return R"({"creatorDisplayName":"سازنده","hasPassword":false,"id":"lobby-)" + std::to_string(i) +
           R"(","requiredUserCount":10,"setupType":)" + std::to_string(i % 3) + R"(,"title":"لابی )" + std::to_string(i) +
           R"(","userCount":3,"moderatorCount":1,"level":2,"customGameRoles":[],"customGameTitle":"","isVip":false})";
}

// The list fetched with at most 10,000 lobbies in the reply; the rest pushed as new lobbies.
LobbiesPagePanel* OpenList(bench::BenchClient& client, int lobbies, bool startHub = false) {
    constexpr int kFetched = 10000;
    const int fetched = std::min(lobbies, kFetched);
    std::string list = "[";
    for (int i = 0; i < fetched; ++i) list += (i ? "," : "") + LobbyJson(i);
    list += "]";
    client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbies",
                           {.status = 200, .body = R"({"code":0,"message":"","model":)" + list + "}"});
    client.Start({kMainHub}, {"Pages/HomePage", "Pages/LobbyPage"});
    client.SignIn(kMe);
    if (startHub) {
        client.Resolve<Mafia::Services::HubService::IMainHubService>()->StartHub(nullptr);
        if (!client.StepUntil([&] { return client.server.HubClientCount(kMainHub) == 1; }, 20s))
            throw std::runtime_error("the main hub did not connect");
    }
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->Open(PageType::Lobby);
    auto* panel = dynamic_cast<LobbiesPagePanel*>(navigation->Get(PageType::Lobby).activePagePanel);
    if (!panel) throw std::runtime_error("the lobby list is not open");
    if (!client.StepUntil([&] { return panel->allData() && panel->allData()->size() == static_cast<std::size_t>(fetched); }, 60s))
        throw std::runtime_error("the lobby list was not fetched");
    for (int i = fetched; i < lobbies; ++i) panel->LobbyAddOrUpdated(Lobby(i));
    client.Step(3);
    return panel;
}

void BM_LobbyUpdateInAList(benchmark::State& state) {
    const int lobbies = static_cast<int>(state.range(0));
    bench::BenchClient client;
    auto* panel = OpenList(client, lobbies);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(0, lobbies - 1);
    std::uniform_int_distribution<int> onScreen(0, 3);
    // The updates, made before the measured time.
    std::vector<LobbiesPagePanel::Lobby> updates;
    for (int n = 0; n < kUpdates; ++n) {
        updates.push_back((*panel->allData())[static_cast<std::size_t>(n % 2 ? any(random) : onScreen(random))]);
        updates.back().userCount = n % 10;
    }
    std::size_t next = 0;
    for (auto _ : state) panel->LobbyAddOrUpdated(updates[next++ % updates.size()]);
    state.counters["lobbies_shown"] = static_cast<double>(panel->scroll()->lobbyModels().size());
}
BENCHMARK(BM_LobbyUpdateInAList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(kUpdates);

void BM_LobbyAddedToAList(benchmark::State& state) {
    const int lobbies = static_cast<int>(state.range(0));
    bench::BenchClient client;
    auto* panel = OpenList(client, lobbies);
    std::vector<LobbiesPagePanel::Lobby> added;
    for (int n = 0; n < kUpdates; ++n) added.push_back(Lobby(lobbies + n));
    std::size_t next = 0;
    for (auto _ : state) panel->LobbyAddOrUpdated(added[next++ % added.size()]);
    if (panel->allData()->size() != static_cast<std::size_t>(lobbies + kUpdates))
        throw std::runtime_error("the pushed lobbies are not all listed");
    state.counters["lobbies_shown"] = static_cast<double>(panel->scroll()->lobbyModels().size());
}
BENCHMARK(BM_LobbyAddedToAList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(kUpdates);

void BM_LobbyListFrameWithPushes(benchmark::State& state) {
    const int lobbies = static_cast<int>(state.range(0));
    bench::BenchClient client;
    auto* panel = OpenList(client, lobbies, true);
    // 1,000 pushes a second at 60 frames a second: 50 pushes every three frames, the frames
    // paced at real time so that the pushes arrive while they run (the pacing and the server's
    // sending are outside the measure).
    constexpr int kPushesPerThreeFrames = 50;
    constexpr auto kFramePace = std::chrono::microseconds(16667);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(0, lobbies - 1);
    int frame = 0;
    int fresh = lobbies;
    auto nextFrame = std::chrono::steady_clock::now();
    for (auto _ : state) {
        state.PauseTiming();
        if (++frame % 3 == 0)
            for (int k = 0; k < kPushesPerThreeFrames; ++k)
                client.server.HubInvoke(kMainHub, "LobbyAddedOrUpdated", "[" + LobbyJson(k % 2 ? fresh++ : any(random)) + "]");
        nextFrame += kFramePace;
        std::this_thread::sleep_until(nextFrame);
        state.ResumeTiming();
        client.engine.StepFrames(1, bench::kFrame);
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lobbies_listed"] = static_cast<double>(panel->allData()->size());
    state.counters["lobbies_pushed_new"] = fresh - lobbies;
}
BENCHMARK(BM_LobbyListFrameWithPushes)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
