// Messages per second from the fake server over loopback.
//
// BM_HubMessagesToHandler ends in the hub client's handler on its receive thread: parsing
// the records, routing by name and the call itself.
//   range(0): payload, 0 = two small arguments, 1 = a lobby-sized object (about 2 KB)
//   range(1): records per WebSocket message (1, or many packed together)
//
// BM_HubMessagesToMainThread goes on through the application's hub base: the message is
// decoded into the event's argument types and each subscriber of the event runs on the main
// thread in a hand-off of its own, while the main thread runs the engine's frames (each frame
// drains the queued hand-offs within its budget). The receive thread queues without waiting.
//   range(0): subscribers of the event
//   range(1): the debug switch (1: the "SSE Received" line is written, one more hand-off)

#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/HubService/HubBinding.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"
#include "engine/hub/HubConnection.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/array.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* kHub = "/signalr/main";
constexpr std::int64_t kBatch = 4096;

std::string SmallArguments() { return R"(["lobby-42",7])"; }

std::string LobbyArguments() {
    std::string players;
    for (int i = 0; i < 12; ++i) {
        if (i) players += ",";
        players += R"({"id":)" + std::to_string(900000000000LL + i) + R"(,"displayName":"بازیکن شماره )" +
                   std::to_string(i) +
                   R"(","avatarDetails":{"avatarId":12,"frameId":3,"crownId":null},"isReady":true,"level":31})";
    }
    return R"([{"id":"5f1c2a9e-lobby","name":"لابی شبانه","ownerId":900000000001,"setupType":3,"gameType":1,)"
           R"("isVip":false,"level":4,"password":null,"capacity":12,"moderators":[],"players":[)" +
           players + "]}]";
}

// A server, a connected client and a handler that counts.
class Link {
public:
    Link() {
        server.AddHub(kHub);
        if (!server.Start()) return;
        connection = engine::hub::HubConnectionBuilder().WithUrl(server.baseUrl() + kHub).Build();
        connection->On("LobbyAddedOrUpdated", [this](const boost::json::array& arguments) {
            benchmark::DoNotOptimize(arguments.size());
            if (received.fetch_add(1, std::memory_order_acq_rel) + 1 == target.load(std::memory_order_acquire)) {
                std::lock_guard lock(mutex);
                reached.notify_all();
            }
        });
        auto started = connection->StartAsync();
        started.Wait();
        ready = started.status() == engine::TaskStatus::RanToCompletion && server.WaitForHubClients(kHub, 1, 5s);
    }

    // Waits until the handler has seen count messages in all.
    bool WaitForTotal(std::uint64_t count) {
        target.store(count, std::memory_order_release);
        std::unique_lock lock(mutex);
        return reached.wait_for(lock, 30s, [&] { return received.load(std::memory_order_acquire) >= count; });
    }

    fakeserver::FakeGameServer server;
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> target{0};
    std::mutex mutex;
    std::condition_variable reached;
    bool ready = false;
    std::unique_ptr<engine::hub::HubConnection> connection;  // last: it goes first
};

void BM_HubMessagesToHandler(benchmark::State& state) {
    const std::string arguments = state.range(0) == 0 ? SmallArguments() : LobbyArguments();
    const auto perMessage = static_cast<std::size_t>(state.range(1));
    const std::string record = R"({"type":1,"target":"LobbyAddedOrUpdated","arguments":)" + arguments + "}\x1e";

    std::vector<std::string> frames;
    for (std::int64_t sent = 0; sent < kBatch;) {
        std::string frame;
        for (std::size_t i = 0; i < perMessage && sent < kBatch; ++i, ++sent) frame += record;
        frames.push_back(std::move(frame));
    }

    Link link;
    if (!link.ready) {
        state.SkipWithError("the hub client did not connect");
        return;
    }
    std::uint64_t total = 0;
    for (auto _ : state) {
        total += kBatch;
        if (!link.server.HubSendRaw(kHub, frames) || !link.WaitForTotal(total)) {
            state.SkipWithError("the messages did not arrive");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBatch);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBatch *
                            static_cast<std::int64_t>(record.size()));
    link.connection->StopAsync().Wait();
}

BENCHMARK(BM_HubMessagesToHandler)
    ->ArgNames({"lobby", "perFrame"})
    ->Args({0, 1})
    ->Args({0, 64})
    ->Args({1, 1})
    ->Args({1, 16})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// --- through the hub base to the main thread -----------------------------------------------

using Mafia::Services::HubService::AccessTokenSource;
using Mafia::Services::HubService::Hub;
using Mafia::Services::HubService::HubEvent;
using Mafia::Services::HubService::HubMessageEvent;

constexpr const char* kAppHub = "/signalr/bench";
constexpr std::int64_t kMainThreadBatch = 1024;

class BenchHub : public Hub<BenchHub> {
public:
    HubMessageEvent<std::string, std::int32_t> lobbyAddedOrUpdated;

    BenchHub(std::string address, std::string deviceId, AccessTokenSource token,
             Mafia::Services::HubService::HubDependencies dependencies)
        : Hub(std::move(address), std::move(deviceId), std::move(token), std::move(dependencies)) {
        BindEvent(HubEvent{"LobbyAddedOrUpdated"}, lobbyAddedOrUpdated);
    }
};

// The main-thread services a hub takes from the container: the dispatcher over the engine's
// queue, the debugger and the debug switch.
struct BenchInstaller final : engine::Installer {
    bool debug = false;
    void InstallBindings(engine::DiContainer& c) override {
        auto settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        settings->debug = debug;
        c.Bind<Mafia::Presentation::Settings::AppSettings>().FromInstance(settings);
        c.Bind<Mafia::Services::Debugger::IDebuggerService>().To<Mafia::Services::Debugger::DebuggerService>().AsSingle();
        c.BindInterfacesTo<Mafia::Services::Dispatcher::DispatcherService, Mafia::Services::Dispatcher::IDispatcherService>()
            .AsSingle();
    }
};

// An engine on a manual clock (frames of zero length, so no retry timer fires), the fake
// server and a started hub whose event has `subscribers` counting subscribers.
class MainThreadLink {
public:
    MainThreadLink(int subscribers, bool debug) : engine(std::make_unique<engine::ManualClock>()) {
        server.AddHub(kAppHub);
        if (!server.Start()) return;
        engine.LoadScene("bench", [debug](engine::Scene& s) {
            auto& context = s.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller<BenchInstaller>().debug = debug;
        });
        hub = std::make_unique<BenchHub>(server.baseUrl() + kAppHub, "bench-device",
                                         [] { return std::optional<std::string>("bench-token"); },
                                         Mafia::Services::HubService::HubDependencies::From(
                                             *engine::SceneContext::Of(engine)));
        for (int i = 0; i < subscribers; ++i)
            hub->lobbyAddedOrUpdated.Subscribe([this](const std::string& id, std::int32_t n) {
                benchmark::DoNotOptimize(id.size() + static_cast<std::size_t>(n));
                ++received;  // main thread only
            });
        auto started = hub->RetryingStartConnectionAsync(5);
        ready = RunFramesUntil([&] { return started.IsCompleted(); }) &&
                started.status() == engine::TaskStatus::RanToCompletion &&
                server.WaitForHubClients(kAppHub, 1, 5s);
    }
    ~MainThreadLink() {
        if (hub) {
            auto stopped = hub->StopConnectionAsync();
            RunFramesUntil([&] { return stopped.IsCompleted(); });
            hub.reset();
        }
        engine.StepFrames(2, 0.0);  // lets a connection handed to the main thread end there
    }

    // Runs frames until the condition holds; false after 30 s.
    template <class F>
    bool RunFramesUntil(F condition) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Step(0.0);
        }
        return true;
    }

    engine::Engine engine;
    fakeserver::FakeGameServer server;
    std::uint64_t received = 0;
    bool ready = false;
    std::unique_ptr<BenchHub> hub;
};

void BM_HubMessagesToMainThread(benchmark::State& state) {
    const auto subscribers = static_cast<int>(state.range(0));
    const std::string record = R"({"type":1,"target":"LobbyAddedOrUpdated","arguments":)" + SmallArguments() + "}\x1e";
    const std::vector<std::string> frames(static_cast<std::size_t>(kMainThreadBatch), record);

    MainThreadLink link(subscribers, state.range(1) != 0);
    if (!link.ready) {
        state.SkipWithError("the hub did not connect");
        return;
    }
    std::uint64_t total = 0;
    for (auto _ : state) {
        total += static_cast<std::uint64_t>(kMainThreadBatch * subscribers);
        if (!link.server.HubSendRaw(kAppHub, frames) || !link.RunFramesUntil([&] { return link.received >= total; })) {
            state.SkipWithError("the messages did not arrive");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kMainThreadBatch);
    state.counters["subscriberCalls"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                        static_cast<double>(kMainThreadBatch * subscribers),
                                                    benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HubMessagesToMainThread)
    ->ArgNames({"subscribers", "debug"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
