#include "engine/MainThreadQueue.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

namespace engine {

void MainThreadQueue::Completion::Finish(bool ok) {
    {
        std::lock_guard lock(mutex);
        done = true;
        succeeded = ok;
    }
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
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(_mutex);
        if (_closed) return;
        _items.push_back({std::move(work), nullptr});
        hook = _wakeHook;
    }
    Wake(hook);
}

void MainThreadQueue::Wake(const std::shared_ptr<const std::function<void()>>& hook) {
    _wake.notify_all();
    if (hook && *hook) (*hook)();
}

bool MainThreadQueue::WaitForWork(double seconds) {
    std::unique_lock lock(_mutex);
    if (seconds > 0)
        _wake.wait_for(lock, std::chrono::duration<double>(std::min(seconds, 3600.0)),
                       [this] { return _closed || !_items.empty(); });
    return !_items.empty();
}

void MainThreadQueue::set_wakeHook(std::function<void()> hook) {
    std::lock_guard lock(_mutex);
    _wakeHook = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
}

bool MainThreadQueue::Send(std::function<void()> work) {
    if (IsMainThread()) {
        work();
        return true;
    }
    auto completion = std::make_shared<Completion>();
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(_mutex);
        if (_closed) return false;
        _items.push_back({std::move(work), completion});
        hook = _wakeHook;
    }
    Wake(hook);
    std::unique_lock wait(completion->mutex);
    completion->signal.wait(wait, [&] { return completion->done; });
    return completion->succeeded;
}

std::size_t MainThreadQueue::Drain() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_items);
    }
    std::size_t ran = 0;
    while (!batch.empty()) {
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
    _wake.notify_all();
    for (auto& item : dropped)
        if (item.completion) item.completion->Finish(false);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _items.size();
}

}  // namespace engine
