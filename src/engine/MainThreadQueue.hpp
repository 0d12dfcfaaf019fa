#pragma once
// The main thread's work queue: other threads hand work to the frame loop through it.
//
// Post queues work and returns at once (also on the main thread: the work runs at the
// next drain); network threads hand over this way, so they never wait for a frame. Send
// waits until the work has run; called on the main thread it runs the work at once, on the
// caller's stack, and a failure reaches the caller. The frame loop drains the queue once per
// frame, in the order the work was handed over: a drain runs the work queued before it
// until its time budget is spent (at least one piece), and the rest waits for the next
// drain, ahead of newer work; work queued while a drain runs waits for the next one. When a
// piece of work fails, the failure is logged, that drain ends, and the rest stays queued in
// order. A waiting sender is always released: after its work ran, after it failed, or when
// the queue is closed.
//
// The wake hook is called on the handing thread after every Post or waiting Send has queued
// its work (outside the queue's lock): a frame loop that sleeps while nothing is due wakes on
// it. It must be cheap and safe to call from any thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class EngineLog;

class MainThreadQueue {
public:
    explicit MainThreadQueue(EngineLog& log);
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Makes the calling thread the main thread.
    void CaptureMainThread();
    bool IsMainThread() const;

    void Post(std::function<void()> work);

    // Returns true when the work ran to its end, false when it failed (off the main thread)
    // or was never run because the queue closed. On the main thread a failure propagates.
    bool Send(std::function<void()> work);

    // Runs the work queued before the call, within the drain budget. Returns the number of
    // pieces run.
    std::size_t Drain();

    // How long one drain may run before the rest is left to the next (at least one piece
    // runs per drain, so zero means one piece a drain).
    static constexpr std::chrono::microseconds kDefaultDrainBudget{8000};
    void set_drainBudget(std::chrono::microseconds budget);
    std::chrono::microseconds drainBudget() const;

    // Called after work is queued, on the handing thread; null: none.
    void set_wakeHook(std::function<void()> hook);

    // Releases every waiting sender without running its work; later hand-offs are dropped.
    void Close();
    std::size_t pending() const;

private:
    struct Completion {
        std::mutex mutex;
        std::condition_variable signal;
        bool done = false;
        bool succeeded = false;
        void Finish(bool ok);
    };
    struct Item {
        std::function<void()> work;
        std::shared_ptr<Completion> completion;  // null for Post
    };

    EngineLog& _log;
    mutable std::mutex _mutex;
    std::deque<Item> _items;
    bool _closed = false;
    std::thread::id _mainThread;
    std::chrono::microseconds _budget = kDefaultDrainBudget;
    std::shared_ptr<const std::function<void()>> _wake;

    void Wake();
};

}  // namespace engine
