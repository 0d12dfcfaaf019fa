// Messages per second from the fake server to a handler of the hub client, over loopback.
// What is measured ends in the client's handler on its receive thread: parsing the records,
// routing by name and the call itself (the hand-off to the main thread comes on top).
//
//   range(0): payload, 0 = two small arguments, 1 = a lobby-sized object (about 2 KB)
//   range(1): records per WebSocket message (1, or many packed together)

#include "engine/hub/HubConnection.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/array.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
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

}  // namespace
