/*
 * Runs coroutine jobs step by step: a started job gets a runner whose leaf is the innermost
 * coroutine of its chain of nested jobs, and a wait inside a step parks its condition on that
 * runner. Start runs the first step at once; ResumeReady and ResumeEndOfFrame run the later ones
 * when the wait is over. Resume climbs from an ended nested job to its parent, and End closes the
 * chain's books. Job code may start or stop jobs during a pass, so passes walk a copy of the
 * runner list and _passDepth puts off removals.
 */
#include "engine/Job.hpp"

#include "engine/Log.hpp"
#include "engine/Time.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <string>

namespace engine {

namespace {
bool IsEnded(JobStatus s) { return s == JobStatus::Finished || s == JobStatus::Stopped || s == JobStatus::Failed; }

JobStatus EndStatusOf(Job::Handle h) { return h.promise().error ? JobStatus::Failed : JobStatus::Finished; }

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Job Job::promise_type::get_return_object() {
    auto frame = std::make_shared<detail::JobFrame>();
    frame->handle = Handle::from_promise(*this);
    // The promise keeps a plain pointer because the record owns the coroutine, and a shared one
    // would form a cycle that frees neither.
    this->frame = frame.get();
    return Job(std::move(frame));
}

JobStatus Job::status() const { return _frame ? _frame->status : JobStatus::Finished; }
bool Job::IsDone() const { return IsEnded(status()); }
bool Job::IsRunning() const { return status() == JobStatus::Running; }

Job::NestedAwaiter Job::operator co_await() const { return NestedAwaiter(_frame); }

namespace detail {
JobRunner& RunnerOf(Job::Handle h) { return *h.promise().frame->runner; }
const FrameTime& TimeOf(const JobRunner& runner) { return runner.scheduler->time(); }
}  // namespace detail

// A nested job runs inside its parent's chain. Its first step runs directly from here;
// when it ends at once the parent goes on without suspending (the stack unwinds), and when
// it waits the scheduler resumes it later and returns to the parent when it ends. No
// symmetric transfer is used, so deep chains do not grow the stack at any optimisation level.
bool Job::NestedAwaiter::await_ready() const noexcept {
    // Awaiting starts a job only from Created. For an empty job or one in another state, Running
    // included, the parent goes straight on to await_resume.
    return !_child || _child->status != JobStatus::Created;
}

bool Job::NestedAwaiter::await_suspend(Job::Handle parent) {
    auto& runner = detail::RunnerOf(parent);
    // These links must stand before the resume: the child's first wait finds the runner through
    // its frame, and a deeper await moves leaf further down.
    _child->runner = &runner;
    _child->continuation = parent;
    _child->status = JobStatus::Running;
    runner.leaf = _child->handle;
    _child->handle.resume();
    // The child ended without waiting, so its links are undone and leaf goes back to the parent.
    // This awaiter is still alive because a stop is put off while the runner is resuming.
    if (_child->handle.done()) {
        _child->status = EndStatusOf(_child->handle);
        _child->runner = nullptr;
        _child->continuation = {};
        runner.leaf = parent;
        return false;
    }
    return true;
}

// Runs in the parent's body, which can catch the child's error. Uncaught, it lands in the parent's
// own promise and fails that job as well.
void Job::NestedAwaiter::await_resume() const {
    if (_child && _child->handle && _child->handle.done() && _child->handle.promise().error)
        std::rethrow_exception(_child->handle.promise().error);
}

void WaitAwaiter::await_suspend(Job::Handle h) {
    auto& runner = detail::RunnerOf(h);
    const auto& time = detail::TimeOf(runner);
    state.setFrame = time.frameCount;
    // The duration becomes a point in time: 0.5 seconds asked for at game time 10.0 is stored as
    // 10.5.
    if (state.kind == detail::WaitState::Kind::GameTime) state.until += time.time;
    if (state.kind == detail::WaitState::Kind::RealTime) state.until += time.unscaledTime;
    runner.wait = std::move(state);
}

WaitAwaiter NextFrame() { return {{detail::WaitState::Kind::NextFrame, 0, 0.0, {}}}; }
WaitAwaiter WaitForSeconds(double seconds) { return {{detail::WaitState::Kind::GameTime, 0, seconds, {}}}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) { return {{detail::WaitState::Kind::RealTime, 0, seconds, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{detail::WaitState::Kind::Until, 0, 0.0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
WaitAwaiter WaitForEndOfFrame() { return {{detail::WaitState::Kind::EndOfFrame, 0, 0.0, {}}}; }

JobScheduler::JobScheduler(const FrameTime& time, EngineLog& log) : _time(time), _log(log) {}

JobScheduler::~JobScheduler() { StopAll(); }

void JobScheduler::Start(const Job& job, const void* owner) {
    if (!job._frame) return;
    if (job._frame->status != JobStatus::Created) {
        if (job._frame->status == JobStatus::Running) _log.Warning("A job that is already running was started again");
        return;
    }
    auto runner = std::make_shared<detail::JobRunner>();
    runner->scheduler = this;
    runner->root = job._frame;
    runner->leaf = job._frame->handle;
    runner->owner = owner;
    // Counted and listed before the first step, since that step may already end the job or ask to
    // stop it.
    ++_runningByOwner[owner];
    job._frame->runner = runner.get();
    job._frame->status = JobStatus::Running;
    _runners.push_back(runner);
    // If the job ends in this step, Compact may drop it from _runners; the local shared pointer
    // keeps the runner alive until Resume returns.
    Resume(*runner);
}

void JobScheduler::Resume(detail::JobRunner& runner) {
    runner.resuming = true;
    runner.wait = {};
    auto h = runner.leaf;
    h.resume();
    // Climbs while frames are done. With A awaiting B awaiting C, the end of C resumes B, and if B
    // then ends, A; the loop stops at the first one that waits.
    while (!runner.stopRequested && h.done()) {
        auto* frame = h.promise().frame;
        frame->status = EndStatusOf(h);
        frame->runner = nullptr;
        auto parent = std::exchange(frame->continuation, {});
        if (!parent) {
            runner.resuming = false;
            // Logged before End, which may release the last hold on the coroutine and with it the
            // error.
            if (h.promise().error) _log.Error("Job failed: " + DescribeError(h.promise().error));
            End(runner, frame->status);
            return;
        }
        runner.leaf = parent;
        h = parent;
        h.resume();
    }
    runner.resuming = false;
    if (runner.stopRequested) End(runner, JobStatus::Stopped);
}

void JobScheduler::End(detail::JobRunner& runner, JobStatus status) {
    if (runner.ended) return;
    // Set first: destroying the coroutine runs its locals' destructors, and a stop asked for there
    // must find this runner already ended.
    runner.ended = true;
    if (auto it = _runningByOwner.find(runner.owner); it != _runningByOwner.end() && --it->second == 0)
        _runningByOwner.erase(it);
    if (status == JobStatus::Stopped) {
        // Mark every frame of the chain, innermost first, then destroy the root frame:
        // that destroys the nested jobs' frames it holds, unless someone else keeps them.
        for (auto h = runner.leaf; h;) {
            auto* frame = h.promise().frame;
            frame->status = JobStatus::Stopped;
            frame->runner = nullptr;
            h = std::exchange(frame->continuation, {});
        }
        runner.root->status = JobStatus::Stopped;
        runner.root->runner = nullptr;
        if (runner.root->handle) {
            auto handle = std::exchange(runner.root->handle, {});
            handle.destroy();
        }
    }
    runner.leaf = {};
    runner.root.reset();
    if (_passDepth == 0) Compact();
}

void JobScheduler::RequestStop(detail::JobRunner& runner) {
    if (runner.ended) return;
    // A coroutine may only be destroyed while suspended, so one in the middle of a step is marked
    // and Resume ends it afterwards.
    if (runner.resuming) {
        runner.stopRequested = true;  // ends when its current step yields
        return;
    }
    End(runner, JobStatus::Stopped);
}

void JobScheduler::Stop(const Job& job) {
    if (!job._frame) return;
    // End can erase from _runners, so the loop walks a copy. Only chain roots are compared; a
    // nested job matches nothing.
    for (auto& runner : std::vector(_runners))
        if (!runner->ended && runner->root == job._frame) RequestStop(*runner);
}

void JobScheduler::Stop(const Job& job, const void* owner) {
    if (!job._frame) return;
    for (auto& runner : std::vector(_runners))
        if (!runner->ended && runner->root == job._frame && runner->owner == owner) RequestStop(*runner);
}

void JobScheduler::StopAllOwnedBy(const void* owner) {
    // Called for every component that stops or goes (a whole scene at a teardown): most own no job.
    if (!_runningByOwner.contains(owner)) return;
    for (auto& runner : std::vector(_runners))
        if (!runner->ended && runner->owner == owner) RequestStop(*runner);
}

void JobScheduler::StopAll() {
    for (auto& runner : std::vector(_runners))
        if (!runner->ended) RequestStop(*runner);
}

void JobScheduler::ResumeReady() {
    using Kind = detail::WaitState::Kind;
    ++_passDepth;
    for (auto& runner : std::vector(_runners)) {
        if (runner->ended || runner->resuming) continue;
        const auto& w = runner->wait;
        // Apart from end-of-frame waits, a wait set in frame 7 is first looked at in frame 8,
        // however short it is.
        if (w.kind == Kind::EndOfFrame || _time.frameCount <= w.setFrame) continue;
        bool ready = true;
        switch (w.kind) {
            case Kind::GameTime: ready = _time.time >= w.until; break;
            case Kind::RealTime: ready = _time.unscaledTime >= w.until; break;
            case Kind::Until: ready = !w.predicate || w.predicate(); break;
            default: break;
        }
        // The predicate is user code and may have stopped this very job, hence the second look at
        // ended.
        if (ready && !runner->ended) Resume(*runner);
    }
    --_passDepth;
    Compact();
}

double JobScheduler::SecondsUntilDue(double timeScale) const {
    using Kind = detail::WaitState::Kind;
    double due = std::numeric_limits<double>::infinity();
    for (const auto& runner : _runners) {
        if (runner->ended) continue;
        const auto& w = runner->wait;
        if (w.kind == Kind::GameTime) {
            // Converts game time to real time: 2 game seconds left at a scale of 2 are due in 1
            // second, and an overdue wait gives 0.
            if (timeScale > 0) due = std::min(due, std::max(0.0, (w.until - _time.time) / timeScale));
        } else if (w.kind == Kind::RealTime) {
            due = std::min(due, std::max(0.0, w.until - _time.unscaledTime));
        } else {
            return 0;
        }
    }
    return due;
}

void JobScheduler::ResumeEndOfFrame() {
    ++_passDepth;
    // There is no frame check, so a job that began this wait earlier in the same frame resumes
    // now. Each runner is visited once, so waiting again lasts until a later pass.
    for (auto& runner : std::vector(_runners))
        if (!runner->ended && !runner->resuming && runner->wait.kind == detail::WaitState::Kind::EndOfFrame)
            Resume(*runner);
    --_passDepth;
    Compact();
}

void JobScheduler::Compact() {
    if (_passDepth != 0) return;
    std::erase_if(_runners, [](const auto& r) { return r->ended; });
}

std::size_t JobScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(_runners.begin(), _runners.end(), [](const auto& r) { return !r->ended; }));
}

std::size_t JobScheduler::runningCount(const void* owner) const {
    const auto it = _runningByOwner.find(owner);
    return it == _runningByOwner.end() ? 0 : it->second;
}

}  // namespace engine
