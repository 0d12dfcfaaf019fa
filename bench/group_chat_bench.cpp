// The group chat on the composed client: the fake game server's demo group with a history of
// N messages (long and short, Persian and Latin) is opened in the home page's group panel, then
// every frame the list scrolls on by a few rows' worth, wrapping at its end. The figure is the
// main thread's CPU time per frame (us_per_frame); open_ms is the reload that measures and lays out
// the whole history, as its first showing does. The frame's cost is that of the rows in view, not of N.

#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/ui/ListView.hpp"
#include "fakeserver/DemoGroupRoad.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "BenchAssets.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;
using Chat = Mafia::Presentation::Main::HomePage::Group::Scroller::GroupChatScrollController;

constexpr std::int64_t kMe = 1001;
constexpr double kFrame = 1.0 / 60;

struct TemporaryFolder {
    TemporaryFolder() : path(fs::temp_directory_path() / ("group-chat-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

bool StepUntil(engine::Engine& engine, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine.StepFrames(1, kFrame);
        engine.http().WaitForActivity(5);
    }
    return true;
}

void BM_GroupChatScrolledFrame(benchmark::State& state) {
    const int messages = static_cast<int>(state.range(0));
    const fs::path assets = bench::Assets();
    TemporaryFolder data;
    fakeserver::FakeGameServer server;
    server.AddHub("/signalr/main");
    server.AddHub("/signalr/group");
    fakeserver::DemoGroupRoad road(server, {.ownUserId = kMe, .historySize = messages});
    road.Start();
    std::string error;
    if (!server.Start(0, &error)) throw std::runtime_error(error);

    engine::Engine engine(std::make_unique<engine::ManualClock>());
    Mafia::Presentation::Installers::ClientOptions options;
    options.paths = {data.path, assets};
    options.hostAddress = server.baseUrl();
    options.pages = std::vector<std::string>{"Pages/HomePage"};
    options.startPage = PageType::HomePage;
    options.printStack = false;
    Mafia::Presentation::Installers::LoadClientScene(engine, options);
    auto& container = *engine::SceneContext::Of(engine);
    engine.StepFrames(1, kFrame);

    // A signed-in member of the demo group on the home page.
    auto tokens = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
    tokens->accessToken = "token-1";
    container.Resolve<Mafia::Services::UserToken::IUserTokenService>()->set_tokens(tokens);
    auto account = std::make_shared<Mafia::Services::Startup::Models::AccountDetailsServiceOutput>();
    account->userId = kMe;
    account->set_hasGroup(true);
    container.Resolve<Mafia::Services::Account::IAccountService>()->set_data(account);
    auto navigation = container.Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->OpenAsPrimary(PageType::HomePage);
    engine.StepFrames(2, kFrame);
    auto* panel = engine.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::GroupPage>(true);
    auto* chat = engine.scene().FindObjectOfType<Chat>(true);
    if (!panel || !chat) throw std::runtime_error("the group panel is not in the home page");
    const auto history = static_cast<std::size_t>(messages) + 8;  // the other events of the demo history
    navigation->OpenPagePanel(*panel);
    // The frame that lays the history out is timed on its own.
    if (!StepUntil(engine, [&] { return server.requestCount() > 0 && chat->data(); }))
        throw std::runtime_error("the chat did not load");
    if (chat->data()->size() != history) throw std::runtime_error("the chat holds " + std::to_string(chat->data()->size()) + " events");
    // Measured afresh: a reload without data forgets every measured height.
    auto* events = const_cast<Chat::Events*>(chat->data());
    chat->Reload(nullptr, false);
    const auto openStart = std::chrono::steady_clock::now();
    chat->Reload(events, false);
    const auto openTime = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openStart).count();
    engine.StepFrames(10, kFrame);

    float position = 0;
    const float step = 90;  // about half a message a frame
    for (auto _ : state) {
        position += step;
        if (position > chat->scrollSize()) position = 0;
        chat->set_scrollPosition(position);
        engine.StepFrames(1, kFrame);
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["open_ms"] = openTime;
    state.counters["rows_shown"] = static_cast<double>(chat->scroller()->activeCells().size());
    road.Stop();
    server.Stop();
}
BENCHMARK(BM_GroupChatScrolledFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
