// The lobby list on the composed client with N lobbies fetched (the fake game server's reply):
// one live update of a listed lobby, as the main hub's LobbyAddedOrUpdated hands it to the
// panel, half of them of lobbies among the cells on screen. The figure is the main thread's
// time per update (us per iteration), which must stay at or below 0.1 ms at 10,000 lobbies:
// an update finds its lobby by id and touches its record, its entry and its cell only.

#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel;
using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr const char* kMainHub = "/signalr/main";
constexpr int kUpdates = 2000;

std::string LobbyJson(int i) {
    return R"({"creatorDisplayName":"سازنده","hasPassword":false,"id":"lobby-)" + std::to_string(i) +
           R"(","requiredUserCount":10,"setupType":)" + std::to_string(i % 3) + R"(,"title":"لابی )" + std::to_string(i) +
           R"(","userCount":3,"moderatorCount":1,"level":2,"customGameRoles":[],"customGameTitle":"","isVip":false})";
}

void BM_LobbyUpdateInAList(benchmark::State& state) {
    const int lobbies = static_cast<int>(state.range(0));
    bench::BenchClient client;
    std::string list = "[";
    for (int i = 0; i < lobbies; ++i) list += (i ? "," : "") + LobbyJson(i);
    list += "]";
    client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbies",
                           {.status = 200, .body = R"({"code":0,"message":"","model":)" + list + "}"});
    client.Start({kMainHub}, {"Pages/HomePage", "Pages/LobbyPage"});
    client.SignIn(kMe);
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->Open(PageType::Lobby);
    auto* panel = dynamic_cast<LobbiesPagePanel*>(navigation->Get(PageType::Lobby).activePagePanel);
    if (!panel) throw std::runtime_error("the lobby list is not open");
    if (!client.StepUntil([&] { return panel->allData() && panel->allData()->size() == static_cast<std::size_t>(lobbies); }, 30s))
        throw std::runtime_error("the lobby list was not fetched");
    client.Step(3);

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

}  // namespace
