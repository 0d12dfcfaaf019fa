#pragma once
// What the demo's scripted roads share: a thread that watches what the client sends and
// answers as the server does, and the journal of what happened, which tests wait on.
//
//   class MyRoad : public DemoRoad {
//   public:
//       void Start() {
//           if (!BeginStart()) return;           // running already
//           server.AddRoute(...);                // the road's routes
//           Launch(server, [state = _state](DemoRoad::Thread& thread) { state->Run(thread); });
//       }
//   };
//
// Every public member may be called from any thread.

#include "fakeserver/FakeGameServer.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakeserver {

class DemoRoad {
public:
    // The road's thread side: its journal and its waits, which end when the road stops.
    class Thread {
    public:
        void Note(std::string entry);
        // Sleeps up to `delay`; false when the road stops first.
        bool Sleep(std::chrono::milliseconds delay);
        // Waits for the server's next activity (a request, a hub message, a hub client coming or
        // going) or up to `most`, whichever is first; false when the road stops first.
        bool Await(std::chrono::milliseconds most);

    private:
        friend class DemoRoad;
        mutable std::mutex _mutex;
        mutable std::condition_variable _changed;
        std::vector<std::string> _journal;
        bool _stopping = false;
        bool _started = false;
        bool _activity = false;
        std::thread _thread;
        FakeGameServer* _server = nullptr;
        std::uint64_t _listener = 0;
    };

    DemoRoad(const DemoRoad&) = delete;
    DemoRoad& operator=(const DemoRoad&) = delete;

    void Stop();

    // What happened, in order (each road names its entries).
    std::vector<std::string> journal() const;
    bool WaitForJournal(const std::string& entry, std::chrono::milliseconds timeout) const;

protected:
    DemoRoad();
    ~DemoRoad();  // stops

    // Marks the road started; false when it runs already (its routes are added once a start).
    bool BeginStart();
    // Runs the road's watch on its thread until Stop; its Await wakes on the server's activity.
    void Launch(FakeGameServer& server, std::function<void(Thread&)> run);

private:
    std::shared_ptr<Thread> _thread;
};

// A server reply's envelope around a JSON model.
std::string DemoEnvelope(const std::string& model, int code = 0);
// A member of the request's JSON body as compact JSON, or "".
std::string DemoRequestMember(const RecordedRequest& request, const char* key);

}  // namespace fakeserver
