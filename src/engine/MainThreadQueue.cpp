/*
 * Moves work from other threads to the main thread through a locked deque. Post and Send append to
 * it; Drain takes the whole deque out, then runs the pieces with the lock released, so a piece may
 * itself post work. Send shares a Completion with its item and sleeps until Drain or Close marks
 * it done.
 */
#include "engine/MainThreadQueue.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

void MainThreadQueue::Completion::Finish(bool ok) {
    {
        std::lock_guard lock(mutex);
        done = true;
        succeeded = ok;
    }
    // The item being finished still holds the completion, so it outlives this call even if the
    // sender wakes and returns first.
    signal.notify_all();
}

MainThreadQueue::MainThreadQueue(EngineLog& log) : _log(log), _mainThread(std::this_thread::get_id()) {}

MainThreadQueue::~MainThreadQueue() { Close(); }

void MainThreadQueue::CaptureMainThread() {
    std::lock_guard lock(_mutex);
    _mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() const {
    std::lock_guard lock(_mutex);
    return std::this_thread::get_id() == _mainThread;
}

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        if (_closed) return;
        _items.push_back({std::move(work), nullptr});
    }
    Wake();
}

void MainThreadQueue::Wake() {
    std::shared_ptr<const std::function<void()>> wake;
    {
        std::lock_guard lock(_mutex);
        wake = _wake;
    }
    // Called outside the lock, so the hook may use the queue; the shared pointer keeps it alive if
    // set_wakeHook replaces it meanwhile.
    if (wake && *wake) (*wake)();
}

void MainThreadQueue::set_wakeHook(std::function<void()> hook) {
    auto next = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
    std::lock_guard lock(_mutex);
    _wake = std::move(next);
}

void MainThreadQueue::set_drainBudget(std::chrono::microseconds budget) {
    std::lock_guard lock(_mutex);
    _budget = std::max(budget, std::chrono::microseconds::zero());
}

std::chrono::microseconds MainThreadQueue::drainBudget() const {
    std::lock_guard lock(_mutex);
    return _budget;
}

bool MainThreadQueue::Send(std::function<void()> work) {
    // Waiting here would never end, since the main thread is the one that drains.
    if (IsMainThread()) {
        work();
        return true;
    }
    auto completion = std::make_shared<Completion>();
    {
        std::lock_guard lock(_mutex);
        // Checked under the same lock as the push: an item added after Close emptied the queue
        // would leave its sender waiting.
        if (_closed) return false;
        _items.push_back({std::move(work), completion});
    }
    Wake();
    std::unique_lock wait(completion->mutex);
    completion->signal.wait(wait, [&] { return completion->done; });
    return completion->succeeded;
}

std::size_t MainThreadQueue::Drain() {
    std::deque<Item> batch;
    std::chrono::microseconds budget;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_items);
        budget = _budget;
    }
    const auto end = std::chrono::steady_clock::now() + budget;
    std::size_t ran = 0;
    while (!batch.empty()) {
        // The clock is read only between pieces: with a budget of 8 ms, a first piece of 20 ms
        // still runs to its end and the rest is put back.
        if (ran > 0 && std::chrono::steady_clock::now() >= end) break;
        Item item = std::move(batch.front());
        batch.pop_front();
        ++ran;
        try {
            item.work();
            if (item.completion) item.completion->Finish(true);
        } catch (const std::exception& e) {
            if (item.completion) item.completion->Finish(false);
            _log.Error(std::string("Unhandled exception in main-thread work: ") + e.what());
            break;
        } catch (...) {
            if (item.completion) item.completion->Finish(false);
            _log.Error("Unhandled exception in main-thread work");
            break;
        }
    }
    if (!batch.empty()) {
        // The rest of this drain goes back to the front, ahead of work queued meanwhile.
        std::lock_guard lock(_mutex);
        // Pushing from the back keeps the order: B, C left over and D newly queued become B, C, D.
        while (!batch.empty()) {
            _items.push_front(std::move(batch.back()));
            batch.pop_back();
        }
    }
    return ran;
}

void MainThreadQueue::Close() {
    std::deque<Item> dropped;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        dropped.swap(_items);
    }
    // Senders are released after the lock is let go; posted work is simply destroyed.
    for (auto& item : dropped)
        if (item.completion) item.completion->Finish(false);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _items.size();
}

}  // namespace engine
