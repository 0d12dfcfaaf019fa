/*
 * Runs a road's loop on a thread and keeps its journal. BeginStart must succeed before Launch, and
 * Stop ends the waits, joins the thread and allows a new start. One mutex guards the journal and
 * flags, and one condition variable wakes both the road's waits and those who wait on the journal.
 */
#include "fakeserver/DemoRoad.hpp"
#include "engine/ThreadName.hpp"

#include <boost/json.hpp>

#include <algorithm>

namespace fakeserver {

void DemoRoad::Thread::Note(std::string entry) {
    {
        std::lock_guard lock(_mutex);
        _journal.push_back(std::move(entry));
    }
    _changed.notify_all();
}

// The predicate looks at the stop flag alone, so journal notes and server activity do not cut the
// sleep short.
bool DemoRoad::Thread::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(_mutex);
    return !_changed.wait_for(lock, delay, [this] { return _stopping; });
}

bool DemoRoad::Thread::Await(std::chrono::milliseconds most) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, most, [this] { return _stopping || _activity; });
    // Activity that came while the road was working leaves the flag set, so the next Await returns
    // at once and nothing waits for the timeout.
    _activity = false;
    return !_stopping;
}

DemoRoad::DemoRoad() : _thread(std::make_shared<Thread>()) {}

DemoRoad::~DemoRoad() { Stop(); }

bool DemoRoad::BeginStart() {
    std::lock_guard lock(_thread->_mutex);
    if (_thread->_started) return false;
    _thread->_started = true;
    _thread->_stopping = false;
    return true;
}

void DemoRoad::Launch(FakeGameServer& server, std::function<void(Thread&)> run) {
    _thread->_server = &server;
    // A weak pointer, so the listener does not keep the thread's data alive.
    _thread->_listener = server.AddActivityListener([thread = std::weak_ptr<Thread>(_thread)] {
        const auto alive = thread.lock();
        if (!alive) return;
        {
            std::lock_guard lock(alive->_mutex);
            alive->_activity = true;
        }
        alive->_changed.notify_all();
    });
    _thread->_thread = std::thread([thread = _thread, run = std::move(run)] {
        engine::NameThisThread("fake-demo-road");
        run(*thread);
    });
}

void DemoRoad::Stop() {
    auto& t = *_thread;
    {
        std::lock_guard lock(t._mutex);
        t._stopping = true;
    }
    t._changed.notify_all();
    // Joined without the lock, because the road needs the mutex to see the stop flag and leave its
    // wait.
    if (t._thread.joinable()) t._thread.join();
    if (t._server) t._server->RemoveActivityListener(t._listener);
    t._server = nullptr;
    std::lock_guard lock(t._mutex);
    t._started = false;
}

std::vector<std::string> DemoRoad::journal() const {
    std::lock_guard lock(_thread->_mutex);
    return _thread->_journal;
}

bool DemoRoad::WaitForJournal(const std::string& entry, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_thread->_mutex);
    // Searches the whole journal, so an entry noted before the call counts, even one from an
    // earlier start, as the journal is not cleared.
    return _thread->_changed.wait_for(lock, timeout, [&] {
        return std::find(_thread->_journal.begin(), _thread->_journal.end(), entry) != _thread->_journal.end();
    });
}

std::string DemoEnvelope(const std::string& model, int code) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":null,"model":)" + model + "}";
}

std::string DemoRequestMember(const RecordedRequest& request, const char* key) {
    boost::json::error_code error;
    const auto body = boost::json::parse(request.body, error);
    const auto* object = error ? nullptr : body.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value ? boost::json::serialize(*value) : std::string();
}

}  // namespace fakeserver
