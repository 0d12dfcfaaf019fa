#pragma once
// The fully composed client on a steppable engine: the client's own scene builder over the
// shipped assets, a fake game server in-process with a scripted scenario (the demo's unless
// given), a temporary data directory, and the terminal session that prints the screen and
// runs commands as a person would.
//
//   ClientTest::Client client;                       // composed and started
//   client.Run({"press Play", "wait 0.5"});           // one command a frame, waits on frame time
//   EXPECT_NE(client.output().find("=== HomePage"), std::string::npos);
//
// A test may give its own scenario (JSON text) and a seed that runs on the composed
// container before the first frame, e.g. to store a token pair before the start page's
// token check reads it (that check waits for the start-up data's reply, which only a frame
// can deliver).

#include "engine/TestEngine.hpp"
#include "app/persistence_support.hpp"
#include "app/utilities_support.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Installers/ClientScreen.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "engine/SceneContext.hpp"
#include "engine/Engine.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/bridges/PushNotifications.hpp"
#include "engine/platform/bridges/ShareSheet.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/terminal/Terminal.hpp"
#include "fakeserver/FakeGameServer.hpp"
#include "fakeserver/Scenario.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ClientTest {

inline constexpr const char* kMainHub = "/signalr/main";

// Only the home page, for tests of the composition itself.
inline const std::vector<std::string> kHomePageOnly = {"Pages/HomePage"};

// Every member has an initializer, so that designated initializers may leave any out.
struct ClientConfig {
    // Every shipped page unless a test names some.
    std::optional<std::vector<std::string>> pages{};
    std::optional<Mafia::Services::Enums::PageType> startPage{};
    std::optional<std::string> scenarioJson{};  // the demo scenario when none
    // Runs once on the first composition's container, before the first frame.
    std::function<void(engine::DiContainer&)> seed{};
    // The persistent-data folder, for runs that follow one another over the same device
    // storage; a temporary folder of the client's own when none.
    std::optional<std::filesystem::path> dataDirectory{};
};

inline ClientConfig HomePageOnly() {
    ClientConfig config;
    config.pages = kHomePageOnly;
    return config;
}

class Client {
public:
    explicit Client(ClientConfig config = {}) {
        // Process-wide state that an earlier test may have left behind.
        engine::ui::Screen::Reset();
        engine::platform::UrlOpener::Instance().Reset();
        engine::platform::PushNotifications::Instance().Reset();
        engine::platform::ShareSheet::Instance().Reset();
        Mafia::Services::Infrastructure::ServerTime::Reset();
        assets = UtilitiesTest::ShippedAssets();
        EXPECT_FALSE(assets.empty()) << "the shipped assets folder is not found";
        const auto scenario = config.scenarioJson ? fakeserver::ParseScenario(*config.scenarioJson)
                                                  : fakeserver::LoadScenarioFile((assets / "demo" / "scenario.json").string());
        EXPECT_TRUE(scenario) << scenario.error;
        if (scenario) fakeserver::ApplyScenario(server, *scenario.scenario);
        // The home page connects the main hub whatever the scenario; it pings as the scenario's
        // hubs do (and a real server does), so a test that runs long under load keeps its hub.
        server.AddHub(kMainHub, {.pingInterval = std::chrono::seconds(15)});
        std::string error;
        EXPECT_TRUE(server.Start(0, &error)) << error;

        options.paths = {config.dataDirectory.value_or(data.path()), assets};
        options.hostAddress = server.baseUrl();
        options.pages = config.pages;
        options.startPage = config.startPage;
        options.printStack = false;

        session = &t.engine->persistentScene().CreateObject("Terminal").AddComponent<engine::ui::terminal::TerminalSession>();
        session->Configure(Mafia::Presentation::Installers::MakeClientScreenModel(*t.engine),
                           [this](std::string_view text) { _output += text; });
        Mafia::Presentation::Installers::LoadClientScene(*t.engine, options);
        if (config.seed) config.seed(container());
        t.Step();
    }
    ~Client() {
        server.Stop();
        Mafia::Services::Infrastructure::ServerTime::Reset();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    engine::Engine& engine() { return *t.engine; }
    engine::DiContainer& container() { return *engine::SceneContext::Of(*t.engine); }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return container().Resolve<T>();
    }

    // Everything printed so far (screens, echoed commands, "! " failures).
    const std::string& output() const { return _output; }
    void ClearOutput() { _output.clear(); }
    // The screen as it is now.
    std::string Screen() { return engine::ui::terminal::RenderScreen(*t.engine, session->model()); }

    // Queues the commands and steps until they have all run, plus a few frames for their
    // effects. False when they did not finish within maxFrames or one of them failed (a press
    // refused, a name not found: the reason is in output()).
    bool Run(std::initializer_list<std::string> commands, int settleFrames = 3, int maxFrames = 6000) {
        const auto failures = session->failures().size();
        for (const auto& c : commands) session->Enqueue(c);
        const bool done = t.engine->StepUntil([this] { return session->idle(); }, maxFrames, enginetest::kFrame);
        t.Step(settleFrames);
        return done && session->failures().size() == failures;
    }
    // Steps frames until the condition holds, giving the server's thread real time between
    // frames; false after `timeout` of real time.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return t.StepUntil(condition, timeout);
    }

    // Steps (as StepUntil) until the screen shows the text; false after `timeout`.
    bool WaitForScreen(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return StepUntil([&] { return Screen().find(text) != std::string::npos; }, timeout);
    }
    // The requests the server received for a path ("/api/v1/" + path).
    std::size_t RequestsTo(std::string_view path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == "/api/v1/" + std::string(path)) ++n;
        return n;
    }

    PersistenceTest::TemporaryDirectory data;
    std::filesystem::path assets;
    fakeserver::FakeGameServer server;
    enginetest::TestEngine t;
    Mafia::Presentation::Installers::ClientOptions options;
    engine::ui::terminal::TerminalSession* session = nullptr;

private:
    std::string _output;
};

// The client holds a signed-in player with this id (an access token and the account's record),
// as a table or page test needs before it opens its page.
inline void SignInAs(Client& client, std::int64_t userId) {
    auto tokens = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
    tokens->accessToken = "token-1";
    client.Resolve<Mafia::Services::UserToken::IUserTokenService>()->set_tokens(tokens);
    auto account = std::make_shared<Mafia::Services::Startup::Models::AccountDetailsServiceOutput>();
    account->userId = userId;
    client.Resolve<Mafia::Services::Account::IAccountService>()->set_data(account);
}

// The calls the client sent on a hub after the first `from`, as "Target [args]".
inline std::vector<std::string> HubCalls(const Client& client, const std::string& hub, std::size_t from = 0) {
    std::vector<std::string> out;
    for (const auto& m : client.server.hubMessages(hub))
        if (m.type == fakeserver::kHubInvocation) out.push_back(m.target + " " + m.arguments);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
}

// Whether the client was composed anew (a restart) since this was called. It holds a service of
// the container of the call, so the new container's cannot take its address, as a new container
// may take a freed one's.
inline std::function<bool()> RestartedSince(Client& client) {
    return [&client, held = client.Resolve<Mafia::Services::Account::IAccountService>()] {
        return client.Resolve<Mafia::Services::Account::IAccountService>() != held;
    };
}

// Waits for `expected` calls after the first `from`, and a little longer so that a call too many
// shows.
inline std::vector<std::string> WaitForHubCalls(Client& client, const std::string& hub, std::size_t from,
                                                std::size_t expected) {
    client.StepUntil([&] { return HubCalls(client, hub, from).size() >= expected; });
    client.StepUntil([&] { return HubCalls(client, hub, from).size() > expected; }, std::chrono::milliseconds(300));
    return HubCalls(client, hub, from);
}

}  // namespace ClientTest
