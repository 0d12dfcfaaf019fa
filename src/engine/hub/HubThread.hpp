#pragma once
// A hub connection's own I/O thread. Its owner joins it, or, when it may not wait (it is that
// very thread, or user code on it is still running), leaves it to end on its own. A thread left
// that way may still be ending when the process exits: the exit waits a little for it, so that
// it never frees its TLS context after the crypto library has been torn down.

#include <functional>
#include <thread>

namespace engine::hub::detail {

class HubThread {
public:
    HubThread();
    HubThread(const HubThread&) = delete;
    HubThread& operator=(const HubThread&) = delete;

    // Runs body on a new thread; throws what std::thread throws.
    void Start(std::function<void()> body);
    // Joins the thread (join true) or leaves it to end on its own; nothing when none runs.
    void End(bool join);
    // Whether the calling thread is this one.
    bool IsCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    std::thread _thread;
};

}  // namespace engine::hub::detail
