/*
 * Drives a real hub service from both ends and compares what comes out. Make registers the hub
 * path on the server, loads a scene with the container on first use and builds the service from
 * it. Connect starts the service and notes it for teardown, after which ExpectRaised sends traffic
 * from the server and ExpectInvoked sends it from the service, both stepping the engine until it
 * has arrived. The account, tokens and progress box are shared by all services a test makes
 * through Make, so a change to one reaches them all. Make must come before Connect, and Watch
 * before ExpectRaised, since the journal hears only events it has subscribed to.
 */
#pragma once
// The application's hub services against the fake server's hubs over loopback, on a steppable
// engine whose frames drain the dispatcher. A test makes a service, connects it, pushes server
// messages and reads back what the service raised (as JSON text of the arguments) and what the
// server received.

#include "engine/TestEngine.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/HubService/Hub.hpp"
#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "engine/SceneContext.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hubtest {

using namespace std::chrono_literals;
namespace Account = Mafia::Services::Account;
namespace Startup = Mafia::Services::Startup;

// Used at both ends: Tokens hands it out, and Make has the server demand it after "Bearer ".
constexpr const char* kAccessToken = "access-secret-9";
constexpr const char* kDevice = "device-7";

struct Device final : Mafia::Services::SystemInfo::ISystemInfoService {
    std::string GetDeviceUniqueIdentifier() override { return kDevice; }
};

struct Tokens final : Mafia::Services::UserToken::IUserTokenService {
    // Built by a lambda called on the spot, with only the access token filled in.
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> held = [] {
        auto tokens = std::make_shared<Mafia::Domain::Account::OAuthTokens>();
        tokens->accessToken = kAccessToken;
        return tokens;
    }();
    std::shared_ptr<Mafia::Domain::Account::OAuthTokens> tokens() const override { return held; }
    void set_tokens(std::shared_ptr<Mafia::Domain::Account::OAuthTokens> value) override { held = std::move(value); }
    // Empties the token inside the shared record, so whoever holds the same pointer sees it go.
    // `held` must not be null here or in Set.
    void InvalidateAccessToken() override { held->accessToken.reset(); }
    // Keeps the first string only; the second string, the time and the number are dropped.
    void Set(std::optional<std::string> access, std::optional<std::string>, const Mafia::Core::Time::DateTime&,
             std::int32_t) override {
        held->accessToken = std::move(access);
    }
    // Age never ends the token here; a test takes it away with InvalidateAccessToken or Set.
    bool Expired(const Mafia::Core::Time::DateTime&, std::int32_t) const override { return false; }
};

// Signed in or not, as the test says; nothing else is used by the hubs.
class SignedIn final : public Account::IAccountService {
public:
    // Read at each isLoggedIn call, so a test may flip it after the service is made.
    bool loggedIn = true;
    // Null even while loggedIn is true.
    std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> data() const override { return nullptr; }
    void set_data(std::shared_ptr<Startup::Models::AccountDetailsServiceOutput>) override {}
    bool isLoggedIn() const override { return loggedIn; }
    void LogOut() override {}
    // This and the calls below drop their callback, so code waiting for it would never go on.
    engine::Job SetAvatar(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetFrame(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetCrown(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job AcceptRules(Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetDisplayName(std::string, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job ChangeDisplayName(std::string, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetProfile(std::string, std::int32_t, Startup::Models::Gender, std::int32_t, std::int32_t, std::int32_t,
                           Mafia::Services::Infrastructure::ServiceCallback<>) override {
        return {};
    }
    Account::OAuthTokensValidationResult ValidateTokens(std::int32_t) const override { return {}; }
};

struct Box final : Mafia::Services::HubService::IConnectionProgressBox {
    int shown = 0, hidden = 0;
    // Each call counts one box shown, and running the returned function counts one hidden, so
    // equal counts mean that every box was closed when each function is run once. The function
    // points back at this Box, which must outlive it.
    std::function<void()> Show(const std::string&, const std::string&) override {
        ++shown;
        return [this] { ++hidden; };
    }
};

// What the hubs take from the application's container: the debugger and the dispatcher.
struct CoreInstaller final : engine::Installer {
    // Has to be set before InstallBindings copies it into the settings; Make does so on the
    // reference AddInstaller returns.
    bool debug = true;
    void InstallBindings(engine::DiContainer& c) override {
        auto settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        settings->debug = debug;
        c.Bind<Mafia::Presentation::Settings::AppSettings>().FromInstance(settings);
        c.Bind<Mafia::Services::Debugger::IDebuggerService>().To<Mafia::Services::Debugger::DebuggerService>().AsSingle();
        // A single instance, because what the hubs post and what the frames drain must be the same
        // queue.
        c.BindInterfacesTo<Mafia::Services::Dispatcher::DispatcherService,
                           Mafia::Services::Dispatcher::IDispatcherService>()
            .AsSingle();
    }
};

// Every raise of the watched events, as "name(arguments as JSON)", in order.
class Journal {
public:
    // Nothing unsubscribes, and the handler keeps a pointer to this journal, so the journal must
    // stay in place for as long as the event can be raised.
    template <class... Args>
    void Watch(std::string name, engine::Event<Args...>& event) {
        event.Subscribe([this, name](Args... args) {
            std::string line = name + "(";
            // The fold runs left to right and puts a comma before all but the first argument: an
            // event "X" raised with 5 and 6 gives "X(5,6)", and one without arguments gives "X()".
            bool first = true;
            ((line += (first ? "" : ","), line += Mafia::Services::Serialization::ToJson(args), first = false), ...);
            lines.push_back(line + ")");
        });
    }
    // Has no lock, so the watched events must be raised on the thread that steps the engine and
    // reads this.
    std::vector<std::string> lines;
};

// One server message and what it must raise; `raised` is the whole entry, or the event's
// name followed by fragments its JSON must hold (for records, whose text holds every field).
struct MessageCase {
    const char* message;
    const char* arguments;
    // With `holds` filled this is the bare name, without a parenthesis, as ExpectRaised adds the
    // "(" itself.
    std::string raised;
    std::vector<std::string> holds{};
};

// One call of the service and the invocation the server must receive.
struct CallCase {
    const char* name;
    // Run later, inside ExpectInvoked, so whatever it captures by reference must still be alive
    // then.
    std::function<void()> call;
    const char* target;
    const char* arguments;
};

class HubServices : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body.
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override {
        // Hubs are stopped while the engine and server still live, and one at a time, because the
        // stop callback arrives only as frames are stepped.
        for (auto* hub : _started) {
            bool stopped = false;
            hub->StopHub([&] { stopped = true; });
            t.StepUntil([&] { return stopped; });
        }
        // Comes after the loop because `_started` holds plain pointers to these services.
        _services.clear();
    }

    // A service made as the container makes it, against the fake server's hub at `path`.
    template <class TService>
    std::shared_ptr<TService> Make(const std::string& path, bool debug = true) {
        server.AddHub(path, {.requiredAuthorization = std::string("Bearer ") + kAccessToken});
        // The scene is loaded once per test, so only the first Make call's `debug` counts and
        // later services share its container.
        if (!_composed) {
            t.engine->LoadScene("main", [debug](engine::Scene& s) {
                auto& context = s.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
                context.AddInstaller<CoreInstaller>().debug = debug;
            });
            _composed = true;
        }
        auto settings = std::make_shared<Mafia::WebApi::Infrastructure::ServerSettings>();
        // Taken from the running server, so Make can be used only after SetUp.
        settings->hostAddress = server.baseUrl();
        auto& container = *engine::SceneContext::Of(*t.engine);
        auto debugger = container.Resolve<Mafia::Services::Debugger::IDebuggerService>();
        auto service = std::make_shared<TService>(
            settings, std::make_shared<Device>(), account, box, tokens, debugger,
            std::make_shared<Mafia::Services::HubService::HubDependencies>(
                Mafia::Services::HubService::HubDependencies::From(container)));
        // Keeps the service alive until TearDown even if the test drops its own pointer.
        _services.push_back(service);
        return service;
    }

    // Starts the service and waits until the server holds its connection.
    bool Connect(Mafia::Services::HubService::IHubService& hub, const std::string& path) {
        bool started = false;
        hub.StartHub([&] { started = true; });
        // Noted before the wait, so a hub whose start fails is stopped in TearDown too.
        _started.push_back(&hub);
        // Both ends must agree: the service's callback alone does not show that the server already
        // holds a client it can push to.
        return t.StepUntil([&] { return started; }) && server.WaitForHubClients(path, 1, 2s);
    }

    // Pushes every message in order and expects each to raise exactly its own event, once.
    void ExpectRaised(const std::string& path, const std::vector<MessageCase>& cases) {
        // Drops entries from earlier steps, so the counts and indexes below belong to these cases
        // alone.
        journal.lines.clear();
        for (const auto& c : cases) ASSERT_TRUE(server.HubInvoke(path, c.message, c.arguments)) << c.message;
        ASSERT_TRUE(t.StepUntil([&] { return journal.lines.size() >= cases.size(); }))
            << journal.lines.size() << " of " << cases.size() << " raised";
        // The wait ends as soon as enough entries are in; three more frames let a surplus raise
        // show up and fail the exact count below.
        t.Step(3);
        ASSERT_EQ(journal.lines.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].message);
            if (cases[i].holds.empty()) {
                EXPECT_EQ(journal.lines[i], cases[i].raised);
                continue;
            }
            // A search limited to position 0 is a prefix test. The added "(" stops a longer event
            // name with the same beginning from passing.
            EXPECT_EQ(journal.lines[i].rfind(cases[i].raised + "(", 0), 0u) << journal.lines[i];
            for (const auto& fragment : cases[i].holds)
                EXPECT_NE(journal.lines[i].find(fragment), std::string::npos) << fragment << " in " << journal.lines[i];
        }
    }

    // Makes every call in order and expects the server to receive each with its arguments.
    void ExpectInvoked(const std::string& path, const std::vector<CallCase>& cases) {
        // Calls already received are skipped: with 2 before and 3 cases, the wait is for 5 and
        // entries 2, 3 and 4 are compared.
        const auto before = Invocations(path).size();
        for (const auto& c : cases) c.call();
        ASSERT_TRUE(t.StepUntil([&] { return Invocations(path).size() >= before + cases.size(); }))
            << Invocations(path).size() - before << " of " << cases.size() << " received";
        t.Step(3);
        const auto received = Invocations(path);
        ASSERT_EQ(received.size(), before + cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_EQ(received[before + i].target, cases[i].target);
            EXPECT_EQ(received[before + i].arguments, cases[i].arguments);
        }
    }

    // Leaves out the other message types the server records, which would shift the indexes
    // ExpectInvoked relies on.
    std::vector<fakeserver::HubMessage> Invocations(const std::string& path) const {
        std::vector<fakeserver::HubMessage> calls;
        for (const auto& m : server.hubMessages(path))
            if (m.type == fakeserver::kHubInvocation) calls.push_back(m);
        return calls;
    }
    std::vector<std::string> Lines(engine::LogLevel level) const { return t.engine->log().Texts(level); }
    // Counts lines equal to the whole text, not lines that merely contain it.
    std::size_t Count(engine::LogLevel level, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : Lines(level))
            if (line == text) ++n;
        return n;
    }

    fakeserver::FakeGameServer server;
    enginetest::TestEngine t;
    std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
    std::shared_ptr<SignedIn> account = std::make_shared<SignedIn>();
    std::shared_ptr<Box> box = std::make_shared<Box>();
    Journal journal;

private:
    bool _composed = false;
    // Plain pointers: a hub given to Connect must live until TearDown, as those from Make do.
    std::vector<Mafia::Services::HubService::IHubService*> _started;
    // A shared_ptr<void> still runs the right destructor, so services of different types fit in
    // one list.
    std::vector<std::shared_ptr<void>> _services;
};

}  // namespace hubtest
