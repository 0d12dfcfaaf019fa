// The live-games page on the composed client: N running games (ranked and friendly, 6 to 16
// players, the signed-in player trusted) shown in the open tab, while the fake game server's
// main hub pushes an update of a random listed game 20 times a second (every third frame at 60
// frames a second), each one a game whose counts changed. One iteration is one frame; the figure
// is the main thread's CPU time per frame (us_per_frame), which must stay at or below 1 ms for
// 1,000 games. An update redraws the cells on screen only, so the frame's cost follows the
// shown cells (cells_shown), not N.
// BM_LiveGameAddedToAList: one new game pushed into the open page of N games (half of them
// ranked, ordered by start, half friendly, in the open tab), as the main hub hands it to the
// page: at most 0.1 ms, the same at 10,000 and at 100,000 games.

#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/ListView.hpp"

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::LiveGamesPage::LiveGame;
using Mafia::Presentation::Main::LiveGamesPage::LiveGamesPage;
using Mafia::Services::Enums::PageType;

constexpr std::int64_t kMe = 1001;
constexpr const char* kMainHub = "/signalr/main";

int PlayersOf(int i) { return 6 + i % 11; }

LiveGame Game(int i) {
    LiveGame game;
    game.gameId = "live-" + std::to_string(i);
    game.setupType = static_cast<Mafia::Domain::Enums::SetupType>(i % 3);
    game.gameType = static_cast<Mafia::Domain::Enums::GameType>(i % 2);
    game.lobbyName = "لابی " + std::to_string(i);
    game.creatorDisplayName = "سازنده";
    game.viewerCount = i % 50;
    for (int seat = 1; seat <= PlayersOf(i); ++seat)
        game.players.push_back({.displayName = "player " + std::to_string(seat), .id = 1000 + seat, .number = seat});
    return game;
}

// The main hub's push of game i with `viewers` viewers (the record of the REST reply).
std::string Push(int i, int viewers) {
    std::string players;
    for (int seat = 1; seat <= PlayersOf(i); ++seat)
        players += std::string(seat > 1 ? "," : "") + R"({"displayName":"player )" + std::to_string(seat) +
                   R"(","id":)" + std::to_string(1000 + seat) +
                   R"(,"avatarDetails":{"avatar":1,"crown":0,"frame":0},"number":)" + std::to_string(seat) + "}";
    return R"([{"setupType":)" + std::to_string(i % 3) + R"(,"gameType":)" + std::to_string(i % 2) + R"(,"gameId":"live-)" +
           std::to_string(i) + R"(","startDate":"2026-12-27T11:50:00Z","viewerCount":)" + std::to_string(viewers) +
           R"(,"trustedViewerCount":1,"players":[)" + players +
           R"(],"moderators":[],"creatorDisplayName":"سازنده","lobbyName":"لابی )" + std::to_string(i) +
           R"(","level":2,"reportedCount":0,"customGameRoles":[],"customGameTitle":"","isVip":false}])";
}

void BM_LiveGamesFrameWithUpdates(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    bench::BenchClient client;
    client.Start({kMainHub}, {"Pages/HomePage", "Pages/LiveGamesPage"});
    client.SignIn(kMe, [](auto& account) { account.isTrusted = true; });
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    client.Resolve<Mafia::Services::HubService::IMainHubService>()->StartHub(nullptr);
    if (!client.StepUntil([&] { return client.server.HubClientCount(kMainHub) == 1; }, 20s))
        throw std::runtime_error("the main hub did not connect");

    auto* page = dynamic_cast<LiveGamesPage*>(&navigation->Get(PageType::LiveGames));
    if (!page) throw std::runtime_error("the live-games page is not in the scene");
    std::vector<LiveGame> list;
    list.reserve(static_cast<std::size_t>(games));
    for (int i = 0; i < games; ++i) list.push_back(Game(i));
    page->set_liveGames(list);
    navigation->Open(PageType::LiveGames);
    client.Step(3);
    auto* shown = page->friendlyTab()->scroller();
    if (shown->liveGamesModel().size() != static_cast<std::size_t>(games / 2))
        throw std::runtime_error("the friendly tab shows " + std::to_string(shown->liveGamesModel().size()) + " games");

    // Updates of the friendly games (odd numbers), half of them among the first cells on screen.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(0, games / 2 - 1);
    std::uniform_int_distribution<int> onScreen(0, 3);
    int frame = 0;
    int viewers = 100;
    for (auto _ : state) {
        if (++frame % 3 == 0) {
            const int index = frame % 2 ? any(random) : onScreen(random);
            client.server.HubInvoke(kMainHub, "LiveGameAddedOrUpdated", Push(2 * index + 1, ++viewers));
        }
        client.engine.StepFrames(1, bench::kFrame);
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_shown"] = static_cast<double>(shown->listView()->activeCells().size());
}
BENCHMARK(BM_LiveGamesFrameWithUpdates)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_LiveGameAddedToAList(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    constexpr int kAdded = 2000;
    bench::BenchClient client;
    client.Start({kMainHub}, {"Pages/HomePage", "Pages/LiveGamesPage"});
    client.SignIn(kMe, [](auto& account) { account.isTrusted = true; });
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    auto* page = dynamic_cast<LiveGamesPage*>(&navigation->Get(PageType::LiveGames));
    if (!page) throw std::runtime_error("the live-games page is not in the scene");
    std::vector<LiveGame> list;
    list.reserve(static_cast<std::size_t>(games));
    for (int i = 0; i < games; ++i) list.push_back(Game(i));
    page->set_liveGames(list);
    navigation->Open(PageType::LiveGames);
    client.Step(3);
    std::vector<LiveGame> added;
    for (int n = 0; n < kAdded; ++n) added.push_back(Game(games + n));
    std::size_t next = 0;
    for (auto _ : state) page->AddOrUpdated(added[next++ % added.size()]);
    if (page->liveGames().size() != static_cast<std::size_t>(games + kAdded))
        throw std::runtime_error("the pushed games are not all listed");
    state.counters["games_shown"] = static_cast<double>(page->friendlyTab()->scroller()->liveGamesModel().size());
}
BENCHMARK(BM_LiveGameAddedToAList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
