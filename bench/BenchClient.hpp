#pragma once
// The composed client of a benchmark: the client scene with the pages asked for, on a manual
// clock, against a fake game server on the loopback with the hubs asked for, and a data folder
// of its own that is removed at the end. The server is set up (scenario, roads, extra hubs)
// before `Start`; `SignIn` leaves a signed-in player as a road through the login page would.

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"
#include "engine/net/HttpClient.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/Scenario.hpp"

#include "BenchAssets.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

constexpr double kFrame = 1.0 / 60;

// A folder of its own under the system's temporary folder, removed at the end.
struct TemporaryFolder {
    TemporaryFolder()
        : path(std::filesystem::temp_directory_path() / ("mafia-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::filesystem::path path;
};

class BenchClient {
public:
    BenchClient() : engine(std::make_unique<engine::ManualClock>()) {}
    ~BenchClient() { server.Stop(); }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;

    // The demo scenario's answers on the server.
    void UseDemoScenario() {
        const auto scenario = fakeserver::LoadScenarioFile((assets / "demo" / "scenario.json").string());
        if (!scenario) throw std::runtime_error(scenario.error);
        fakeserver::ApplyScenario(server, *scenario.scenario);
    }

    // Starts the server with the given hubs and loads the client scene with the given pages.
    void Start(const std::vector<std::string>& hubs, std::vector<std::string> pages) {
        for (const auto& hub : hubs) server.AddHub(hub);
        std::string error;
        if (!server.Start(0, &error)) throw std::runtime_error(error);
        Mafia::Presentation::Installers::ClientOptions options;
        options.paths = {data.path, assets};
        options.hostAddress = server.baseUrl();
        options.pages = std::move(pages);
        options.startPage = Mafia::Services::Enums::PageType::HomePage;
        options.printStack = false;
        Mafia::Presentation::Installers::LoadClientScene(engine, options);
        Step(1);
    }

    // A signed-in player with this id; `account` may fill more of the account before it is set.
    void SignIn(std::int64_t userId,
                const std::function<void(Mafia::Services::Startup::Models::AccountDetailsServiceOutput&)>& account = {}) {
        auto tokens = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
        tokens->accessToken = "token-1";
        Resolve<Mafia::Services::UserToken::IUserTokenService>()->set_tokens(tokens);
        auto details = std::make_shared<Mafia::Services::Startup::Models::AccountDetailsServiceOutput>();
        details->userId = userId;
        if (account) account(*details);
        Resolve<Mafia::Services::Account::IAccountService>()->set_data(details);
    }

    void OpenAsPrimary(Mafia::Services::Enums::PageType page) {
        Resolve<Mafia::Services::Navigation::INavigationService>()->OpenAsPrimary(page);
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return engine::SceneContext::Of(engine)->Resolve<T>();
    }

    void Step(int frames) { engine.StepFrames(frames, kFrame); }

    // Frames (each followed by a short wait for network activity) until the condition holds.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Step(1);
            engine.http().WaitForActivity(5);
        }
        return true;
    }

    const std::filesystem::path assets = Assets();
    TemporaryFolder data;
    fakeserver::FakeGameServer server;
    engine::Engine engine;
};

}  // namespace bench
