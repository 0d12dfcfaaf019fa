#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThreadQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::EngineLog;
using engine::MainThreadQueue;

namespace {
// Drains on this (the main) thread until the condition holds; bounded.
template <class F>
bool DrainUntil(MainThreadQueue& q, F condition) {
    for (int i = 0; i < 200000 && !condition(); ++i) {
        q.Drain();
        std::this_thread::yield();
    }
    return condition();
}
}  // namespace

TEST(MainThreadQueue, SendOnTheMainThreadRunsAtOncePostWaitsForTheDrain) {
    EngineLog log;
    MainThreadQueue q(log);
    std::vector<int> order;
    q.Post([&] { order.push_back(1); });
    EXPECT_TRUE(q.Send([&] { order.push_back(2); }));
    EXPECT_EQ(order, (std::vector<int>{2}));
    q.Drain();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_THROW(q.Send([] { throw std::runtime_error("x"); }), std::runtime_error)
        << "on the main thread the failure reaches the caller";
}

TEST(MainThreadQueue, AFailureEndsTheDrainAndKeepsTheRestInOrder) {
    EngineLog log;
    MainThreadQueue q(log);
    std::vector<int> order;
    q.Post([&] { order.push_back(1); });
    q.Post([] { throw std::runtime_error("bad work"); });
    q.Post([&] { order.push_back(3); });
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("bad work"));
    q.Post([&] { order.push_back(4); });
    q.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

TEST(MainThreadQueue, WorkQueuedDuringADrainWaitsForTheNext) {
    EngineLog log;
    MainThreadQueue q(log);
    int runs = 0;
    q.Post([&] {
        ++runs;
        q.Post([&] { ++runs; });
    });
    q.Drain();
    EXPECT_EQ(runs, 1);
    q.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ThreadedSendsFromOneWorkerRunInOrderOneByOne) {
    EngineLog log;
    MainThreadQueue q(log);
    std::vector<int> order;
    std::atomic<int> returned{0};
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            q.Send([&order, i] { order.push_back(i); });
            returned.fetch_add(1);
            // The next Send is not queued before this one ran.
        }
    });
    ASSERT_TRUE(DrainUntil(q, [&] { return returned.load() == 50; }));
    worker.join();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(MainThreadQueue, ThreadedFailingSendReleasesTheSenderWithFalse) {
    EngineLog log;
    MainThreadQueue q(log);
    std::atomic<int> result{-1};
    std::thread worker([&] { result = q.Send([] { throw std::runtime_error("fails"); }) ? 1 : 0; });
    ASSERT_TRUE(DrainUntil(q, [&] { return result.load() != -1; }));
    worker.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_TRUE(log.Contains("fails"));
}

TEST(MainThreadQueue, ThreadedCloseReleasesWaitingSenders) {
    EngineLog log;
    MainThreadQueue q(log);
    std::atomic<bool> ran{false};
    std::atomic<int> result{-1};
    std::thread worker([&] { result = q.Send([&] { ran = true; }) ? 1 : 0; });
    while (q.pending() == 0) std::this_thread::yield();
    q.Close();
    worker.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_FALSE(ran.load());
}

// A network thread may still hand work over after the engine is gone (a connection ending
// late at shutdown). The queue it reached through the container outlives the engine, closed.
TEST(MainThreadQueue, ThreadedHandOffAfterTheEngineIsGoneIsDropped) {
    auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    std::shared_ptr<MainThreadQueue> queue = engine->mainThreadShared();
    engine.reset();
    std::atomic<int> result{-1};
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        queue->Post([&] { ran = true; });
        result = queue->Send([&] { ran = true; }) ? 1 : 0;
    });
    worker.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_FALSE(ran.load());
    EXPECT_EQ(queue->pending(), 0u);
}

// A drain stops once its budget is spent and leaves the rest, in order, ahead of newer work;
// a budget of zero still runs one piece a drain, so nothing starves.
TEST(MainThreadQueue, ADrainKeepsToItsBudgetAndTheRestRunsNextInOrder) {
    EngineLog log;
    MainThreadQueue q(log);
    EXPECT_EQ(q.drainBudget(), MainThreadQueue::kDefaultDrainBudget);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) q.Post([&order, i] { order.push_back(i); });
    q.set_drainBudget(std::chrono::microseconds::zero());
    EXPECT_EQ(q.Drain(), 1u);
    q.Post([&order] { order.push_back(9); });
    EXPECT_EQ(q.Drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    q.set_drainBudget(MainThreadQueue::kDefaultDrainBudget);
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));

    // Work slower than the budget: the first piece runs, the next waits for the next drain.
    q.set_drainBudget(std::chrono::microseconds(2000));
    q.Post([&order] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        order.push_back(10);
    });
    q.Post([&order] { order.push_back(11); });
    EXPECT_EQ(q.Drain(), 1u);
    EXPECT_EQ(q.pending(), 1u);
    EXPECT_EQ(q.Drain(), 1u);
    EXPECT_EQ(order.back(), 11);
}

// A worker's posts never wait for the main thread: a burst is queued whole before any drain,
// every post rings the wake hook, and one drain takes it all in order.
TEST(MainThreadQueue, ThreadedPostsNeverWaitAndRingTheWakeHook) {
    EngineLog log;
    MainThreadQueue q(log);
    std::atomic<int> wakes{0};
    q.set_wakeHook([&] { wakes.fetch_add(1); });
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i) q.Post([&order, i] { order.push_back(i); });
    });
    worker.join();  // no drain ran meanwhile
    EXPECT_EQ(q.pending(), 1000u);
    EXPECT_EQ(wakes.load(), 1000);
    EXPECT_EQ(q.Drain(), 1000u);
    ASSERT_EQ(order.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);

    // A waiting send rings it too; without a hook nothing is called.
    std::atomic<bool> sent{false};
    std::thread sender([&] { sent = q.Send([] {}); });
    ASSERT_TRUE(DrainUntil(q, [&] { return sent.load(); }));
    sender.join();
    EXPECT_EQ(wakes.load(), 1001);
    q.set_wakeHook(nullptr);
    q.Post([] {});
    EXPECT_EQ(wakes.load(), 1001);
}
