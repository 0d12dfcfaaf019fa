// The real-time loop: it keeps its rate while something is due and sleeps while nothing is,
// and the update lists visit what updates, in creation order.

#include "TestEngine.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace enginetest;
using Journal = std::vector<std::string>;

namespace {

// Keeps the loop awake until the given unscaled time, then quits at `quitAt`.
class Busy : public engine::Component {
public:
    double busyUntil = 0;
    double quitAt = 1e9;

protected:
    void Update() override {
        const double now = engine().time().unscaledTime;
        if (now < busyUntil) engine().KeepAwake();
        if (now >= quitAt) engine().Quit();
        else engine().WakeAt(quitAt);
    }
};

engine::Job QuitAfter(engine::Engine& e, bool realTime, double seconds) {
    if (realTime)
        co_await engine::WaitForSecondsRealtime(seconds);
    else
        co_await engine::WaitForSeconds(seconds);
    e.Quit();
}

}  // namespace

TEST(FrameLoop, AnIdleLoopSleepsUntilWhatIsDueAndThenRunsIt) {
    // Each source of a due time on its own: the loop must reach it on time (not later) and
    // with a handful of frames instead of 60 a second.
    struct Case {
        const char* name;
        std::function<void(TestEngine&)> arrange;
    };
    const Case cases[] = {
        {"timer", [](TestEngine& t) {
             auto& c = t.scene().CreateObject("o").AddComponent<Busy>();
             c.Invoke("quit", [&t] { t.engine->Quit(); }, 2.5);
         }},
        {"game-time job", [](TestEngine& t) { t.engine->jobs().Start(QuitAfter(*t.engine, false, 2.5)); }},
        {"real-time job", [](TestEngine& t) { t.engine->jobs().Start(QuitAfter(*t.engine, true, 2.5)); }},
        {"wake request", [](TestEngine& t) { t.scene().CreateObject("o").AddComponent<Busy>().quitAt = 2.5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        c.arrange(t);
        t.engine->Run(1000);
        EXPECT_TRUE(t.engine->quitRequested());
        EXPECT_GE(t.engine->time().unscaledTime, 2.5 - 1e-9);
        EXPECT_LT(t.engine->time().unscaledTime, 2.5 + 2 * kFrame) << "woken late";
        EXPECT_LT(t.engine->framesRun(), 20u) << "an idle loop runs only the frames something is due in";
        EXPECT_GT(t.engine->idleSleeps(), 0u);
    }
}

TEST(FrameLoop, PausedGameTimeDoesNotWakeTheLoopButRealTimeDoes) {
    TestEngine t;
    auto& c = t.scene().CreateObject("o").AddComponent<Busy>();
    c.Invoke("never", [&t] { t.engine->Quit(7); }, 0.5);  // game time: stands still while paused
    t.engine->SetPaused(true);
    t.engine->jobs().Start(QuitAfter(*t.engine, true, 4.0));
    EXPECT_EQ(t.engine->Run(1000), 0);
    EXPECT_GE(t.engine->time().unscaledTime, 4.0 - 1e-9);
    EXPECT_LT(t.engine->framesRun(), 20u);
}

TEST(FrameLoop, KeepAwakeHoldsTheFrameRateAndTheLoopSleepsAfterwards) {
    TestEngine t;
    auto& c = t.scene().CreateObject("o").AddComponent<Busy>();
    c.busyUntil = 1.0;
    c.quitAt = 10.0;
    t.engine->Run(10000);
    EXPECT_GE(t.engine->time().unscaledTime, 10.0 - 1e-9);
    // About 60 frames of the busy second, a few settling ones, then one a second at most.
    EXPECT_GE(t.engine->framesRun(), 60u);
    EXPECT_LT(t.engine->framesRun(), 60u + engine::Engine::kSettleFrames + 20u);
}

TEST(FrameLoop, ThreadedAHandOffFromAnotherThreadWakesASleepingLoop) {
    engine::Engine e;  // the system clock: the loop really sleeps on the main-thread queue
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        e.mainThread().Post([&] {
            ran = true;
            e.Quit();
        });
    });
    const auto start = std::chrono::steady_clock::now();
    e.Run(10000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_LT(elapsed, std::chrono::milliseconds(150) + ScaledTimeout(std::chrono::milliseconds(600)))
        << "the hand-off, not the longest sleep, ended the wait";
    EXPECT_LT(e.framesRun(), 30u) << "asleep while it waited";
}

// The window's way: a wait of its own, ended by a wake of its own, which is then the queue's one
// wake hook; cleared, the hook is the engine's again.
TEST(FrameLoop, ThreadedAnIdleWaitOfItsOwnIsEndedByItsWake) {
    engine::Engine e;
    std::mutex mutex;
    std::condition_variable signal;
    bool woken = false;
    int wakes = 0, waits = 0;
    e.set_idleWait(
        [&](double seconds) {
            std::unique_lock lock(mutex);
            ++waits;
            signal.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return woken; });
            woken = false;
        },
        [&] {
            {
                std::lock_guard lock(mutex);
                woken = true;
                ++wakes;
            }
            signal.notify_all();
        });
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        e.mainThread().Post([&] { e.Quit(); });
    });
    const auto start = std::chrono::steady_clock::now();
    e.Run(10000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    worker.join();
    EXPECT_LT(elapsed, std::chrono::milliseconds(150) + ScaledTimeout(std::chrono::milliseconds(600)))
        << "the wake, not the longest sleep, ended the wait";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(wakes, 1);
        EXPECT_GE(waits, 1);
    }

    e.set_idleWait(nullptr, nullptr);
    std::thread([&] { e.mainThread().Post([] {}); }).join();
    std::lock_guard lock(mutex);
    EXPECT_EQ(wakes, 1) << "the cleared wake is no longer the queue's hook";
}

TEST(FrameLoop, UpdatesFollowCreationOrderAcrossDisablingAndLateStarts) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    auto& a = t.scene().CreateObject("a").AddComponent<Recorder>(j, "a");
    auto& bObject = t.scene().CreateObject("b");
    auto& b = bObject.AddComponent<Recorder>(j, "b");
    auto& c = t.scene().CreateObject("c").AddComponent<Recorder>(j, "c");
    for (auto* r : {&a, &b, &c}) r->recordUpdates = true;
    b.set_enabled(false);
    t.Step();
    a.set_enabled(false);
    j.clear();
    t.Step();
    EXPECT_EQ(j, (Journal{"c.Update", "c.LateUpdate"}));
    j.clear();
    b.set_enabled(true);  // starts late, after c
    a.set_enabled(true);  // comes back after both
    t.Step();
    EXPECT_EQ(j, (Journal{"b.OnEnable", "a.OnEnable", "b.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                          "b.LateUpdate", "c.LateUpdate"}));
    j.clear();
    bObject.SetActive(false);
    t.engine->Destroy(c);
    t.Step();
    EXPECT_EQ(j, (Journal{"b.OnDisable", "a.Update", "a.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
}
