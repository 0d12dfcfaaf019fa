#include "engine/hub/HubThread.hpp"
#include "engine/ThreadName.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace engine::hub::detail {

namespace {

// Connection threads that are still running. The record is never destroyed, so that it
// outlives every static.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

LiveThreads& Live() {
    static auto* live = new LiveThreads;
    return *live;
}

void WaitForLiveThreadsAtExit() {
    auto& live = Live();
    std::unique_lock lock(live.mutex);
    live.ended.wait_for(lock, std::chrono::seconds(2), [&] { return live.count == 0; });
}

void Ended() {
    auto& live = Live();
    std::lock_guard lock(live.mutex);
    --live.count;
    live.ended.notify_all();
}

}  // namespace

// Registered after the crypto library registered its own clean-up (a connection's TLS context
// exists by then), so it runs before that clean-up.
HubThread::HubThread() {
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(WaitForLiveThreadsAtExit); });
}

void HubThread::Start(std::function<void()> body) {
    {
        std::lock_guard lock(Live().mutex);
        ++Live().count;
    }
    try {
        // The body may end this very object (its owner going with the last reference), so
        // the thread touches nothing of it afterwards.
        _thread = std::thread([body = std::move(body)]() mutable {
            NameThisThread("hub-io");
            body();
            body = nullptr;
            Ended();
        });
    } catch (...) {
        Ended();
        throw;
    }
}

void HubThread::End(bool join) {
    if (!_thread.joinable()) return;
    if (join) {
        _thread.join();
    } else {
        _thread.detach();
    }
}

}  // namespace engine::hub::detail
