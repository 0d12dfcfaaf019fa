#pragma once
// Resumable jobs: C++20 coroutines that the frame loop advances.
//
//   engine::Job Blink(Image& image) {
//       for (int i = 0; i < 3; ++i) {
//           image.set_visible(!image.visible());
//           co_await engine::WaitForSeconds(0.5);
//       }
//       co_await FadeOut(image);          // a nested job, run to its end
//   }
//
// A job is lazy: nothing runs until it is started (Component::StartJob or the engine's
// scheduler). Starting runs its first step at once, inside the start call, up to its first
// wait. Only the frame loop resumes a job, never another thread. A Job value is a cheap
// handle to one coroutine; copies name the same job (its identity), so a job can be
// stopped through any copy. Stopping destroys the coroutine frame, which is the
// cancellation: its locals are destroyed, nested jobs with it. A failure inside a job
// ends it (status Failed) and is logged; in a nested job it reaches the awaiting parent.
//
// Never start a job made by a temporary capturing lambda: the captures live in the lambda
// object, not in the coroutine frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class EngineLog;
struct FrameTime;
class JobScheduler;

enum class JobStatus { Created, Running, Finished, Stopped, Failed };

namespace detail {
struct JobFrame;
struct JobRunner;
}  // namespace detail

class Job {
public:
    struct promise_type {
        detail::JobFrame* frame = nullptr;
        std::exception_ptr error;

        Job get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // An empty job: counts as done at once.
    Job() = default;

    JobStatus status() const;
    bool IsDone() const;      // finished, stopped, failed, or empty
    bool IsRunning() const;
    bool empty() const { return _frame == nullptr; }
    friend bool operator==(const Job& a, const Job& b) { return a._frame == b._frame; }

    class NestedAwaiter;
    NestedAwaiter operator co_await() const;

private:
    friend class JobScheduler;
    explicit Job(std::shared_ptr<detail::JobFrame> frame) : _frame(std::move(frame)) {}
    std::shared_ptr<detail::JobFrame> _frame;
};

namespace detail {

struct WaitState {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until, EndOfFrame };
    Kind kind = Kind::None;
    std::uint64_t setFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
};

struct JobFrame {
    Job::Handle handle;
    JobStatus status = JobStatus::Created;
    JobRunner* runner = nullptr;   // the chain this frame runs in, while it runs
    Job::Handle continuation;      // the parent awaiting this frame, if nested
    JobFrame() = default;
    JobFrame(const JobFrame&) = delete;
    JobFrame& operator=(const JobFrame&) = delete;
    ~JobFrame() {
        if (handle) handle.destroy();
    }
};

struct JobRunner {
    JobScheduler* scheduler = nullptr;
    std::shared_ptr<JobFrame> root;
    Job::Handle leaf;              // the innermost frame: the one to resume
    WaitState wait;
    const void* owner = nullptr;   // the component that owns the job, or null
    bool resuming = false;
    bool stopRequested = false;
    bool ended = false;
};

// The runner of the job that is executing `h`; waits register themselves on it.
JobRunner& RunnerOf(Job::Handle h);
const FrameTime& TimeOf(const JobRunner& runner);

}  // namespace detail

class Job::NestedAwaiter {
public:
    explicit NestedAwaiter(std::shared_ptr<detail::JobFrame> child) : _child(std::move(child)) {}
    bool await_ready() const noexcept;
    bool await_suspend(Job::Handle parent);
    void await_resume() const;

private:
    std::shared_ptr<detail::JobFrame> _child;
};

// --- Waits ----------------------------------------------------------------------------
// Every wait lasts at least until the next frame, so a zero-second wait resumes next frame.

struct WaitAwaiter {
    detail::WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Job::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitForSeconds(double seconds);           // game time (scaled)
WaitAwaiter WaitForSecondsRealtime(double seconds);   // unscaled time
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);
WaitAwaiter WaitForEndOfFrame();                     // after the late updates of this frame

// --- The scheduler ----------------------------------------------------------------------

class JobScheduler {
public:
    JobScheduler(const FrameTime& time, EngineLog& log);
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // Starts the job for `owner` (may be null) and runs its first step at once.
    // A job that already ran is not run again: a finished one simply stays finished.
    void Start(const Job& job, const void* owner = nullptr);
    void Stop(const Job& job);
    // Stops the job only when `owner` started it.
    void Stop(const Job& job, const void* owner);
    void StopAllOwnedBy(const void* owner);
    void StopAll();

    // Unscaled seconds until a job's wait may be over: 0 for the next frame (a frame wait, a
    // condition), infinity for none; game-time waits count only while timeScale > 0.
    double SecondsUntilDue(double timeScale) const;
    void ResumeReady();        // the jobs phase of a frame
    void ResumeEndOfFrame();   // after the late updates

    std::size_t runningCount() const;
    std::size_t runningCount(const void* owner) const;
    const FrameTime& time() const { return _time; }

private:
    void Resume(detail::JobRunner& runner);
    void End(detail::JobRunner& runner, JobStatus status);
    void RequestStop(detail::JobRunner& runner);
    void Compact();

    const FrameTime& _time;
    EngineLog& _log;
    std::vector<std::shared_ptr<detail::JobRunner>> _runners;
    std::unordered_map<const void*, std::size_t> _runningByOwner;  // runners not ended, per owner
    int _passDepth = 0;
};

}  // namespace engine
