// The group chat on the composed client: the fake game server's demo group with a history of
// N messages (long and short, Persian and Latin) is opened in the home page's group panel, then
// every frame the list scrolls on by a few rows' worth, wrapping at its end. The figure is the
// main thread's CPU time per frame (us_per_frame); open_ms is the reload of the whole history as
// its first showing does (it measures the newest messages), measure_frame_max_ms the longest of
// the frames that measure the older ones after it, measure_frames how many there were. The
// frame's cost is that of the rows in view, not of N.

#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/ListView.hpp"
#include "fakeserver/DemoGroupRoad.hpp"

#include "BenchClient.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;
using Chat = Mafia::Presentation::Main::HomePage::Group::Scroller::GroupChatScrollController;
using bench::kFrame;

constexpr std::int64_t kMe = 1001;

void BM_GroupChatScrolledFrame(benchmark::State& state) {
    const int messages = static_cast<int>(state.range(0));
    bench::BenchClient client;
    auto& server = client.server;
    auto& engine = client.engine;
    fakeserver::DemoGroupRoad road(server, {.ownUserId = kMe, .historySize = messages});
    road.Start();
    client.Start({"/signalr/main", "/signalr/group"}, {"Pages/HomePage"});

    // A signed-in member of the demo group on the home page.
    client.SignIn(kMe, [](auto& account) { account.set_hasGroup(true); });
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->OpenAsPrimary(PageType::HomePage);
    client.Step(2);
    auto* panel = engine.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::GroupPage>(true);
    auto* chat = engine.scene().FindObjectOfType<Chat>(true);
    if (!panel || !chat) throw std::runtime_error("the group panel is not in the home page");
    const auto history = static_cast<std::size_t>(messages) + 8;  // the other events of the demo history
    navigation->OpenPagePanel(*panel);
    // The frame that lays the history out is timed on its own.
    if (!client.StepUntil([&] { return server.requestCount() > 0 && chat->data(); }, 20s))
        throw std::runtime_error("the chat did not load");
    if (chat->data()->size() != history) throw std::runtime_error("the chat holds " + std::to_string(chat->data()->size()) + " events");
    // Measured afresh: a reload without data forgets every measured height.
    auto* events = const_cast<Chat::Events*>(chat->data());
    chat->Reload(nullptr, false);
    const auto openStart = std::chrono::steady_clock::now();
    chat->Reload(events, false);
    const auto openTime = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openStart).count();
    double measureFrameMax = 0;
    int measureFrames = 0;
    while (chat->unmeasuredCount() > 0 && measureFrames < 10000) {
        const auto frameStart = std::chrono::steady_clock::now();
        engine.StepFrames(1, kFrame);
        measureFrameMax = std::max(
            measureFrameMax, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
        ++measureFrames;
    }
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
    state.counters["measure_frame_max_ms"] = measureFrameMax;
    state.counters["measure_frames"] = measureFrames;
    state.counters["rows_shown"] = static_cast<double>(chat->scroller()->activeCells().size());
    road.Stop();
}
BENCHMARK(BM_GroupChatScrolledFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
