/*
 * Checks coroutine jobs and timed calls on a component, driven frame by frame on a manual clock.
 * StartJob runs a job up to its first wait, and later steps resume it, so each test picks its step
 * lengths to land just before or on the moment it checks. The small coroutines at the top log
 * their progress, nest, fail or run forever. The tests then follow a job's status through
 * finishing, failing and being stopped, by hand or along with its component.
 */
#include "TestEngine.hpp"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::Job;
using engine::JobStatus;

namespace {

class Host : public engine::Component {};

// Passes through three kinds of wait in turn and logs after each, so the last entry tells which
// wait the job is held in.
Job Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::NextFrame();
    log.push_back("frame");
    co_await engine::WaitForSeconds(0.5);
    log.push_back("seconds");
    co_await engine::WaitForEndOfFrame();
    log.push_back("end-of-frame");
}

Job Child(std::vector<std::string>& log, bool wait) {
    log.push_back("child");
    if (wait) co_await engine::NextFrame();
    log.push_back("child done");
}

// With wait false the whole chain completes without suspending for a frame; with wait true the
// parent is held until the child's frame wait ends.
Job Parent(std::vector<std::string>& log, bool wait) {
    log.push_back("parent");
    co_await Child(log, wait);
    log.push_back("parent done");
}

Job Immediate() { co_return; }

// Each level awaits the next, so the innermost job finishes with depth unfinished parents above
// it.
Job DeepChain(int depth) {
    if (depth > 0) co_await DeepChain(depth - 1);
}

Job ManyImmediateChildren(int n, int& counted) {
    for (int i = 0; i < n; ++i) {
        co_await Immediate();
        ++counted;
    }
}

// Waits a frame first, so the exception is thrown during a later step and not inside StartJob.
Job Throwing() {
    co_await engine::NextFrame();
    throw std::runtime_error("job broke");
}

Job CatchesChild(bool& caught) {
    try {
        co_await Throwing();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

// Counts destructions of a coroutine's locals, which shows that the frame itself was destroyed and
// not merely left suspended.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// The guard is constructed when the body first runs, so a job that was never started adds nothing
// to the count.
Job Forever(int* destroyed) {
    Guard g{destroyed};
    for (;;) co_await engine::NextFrame();
}

}  // namespace

TEST(Jobs, FirstStepRunsInsideStartAndWaitsResumeInLaterFrames) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    std::vector<std::string> log;
    Job job = host.StartJob(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    t.Step(1, 0.125);
    EXPECT_EQ(log.back(), "frame");
    // The wait of 0.5 s began in the previous step. Three steps make 0.375 s, the fourth exactly
    // 0.5 s; 0.125 is exact in binary, so no rounding shifts the frame.
    t.Step(3, 0.125);  // 0.375 s of game time since the wait began
    EXPECT_EQ(log.back(), "frame");
    t.Step(1, 0.125);
    EXPECT_EQ(log.back(), "end-of-frame") << "the end-of-frame wait resumes in the same frame";
    EXPECT_EQ(job.status(), JobStatus::Finished);
}

TEST(Jobs, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    t.engine->set_timeScale(0.5);
    bool game = false, real = false;
    // The flag is a parameter, not a capture: parameters are kept in the coroutine frame, captures
    // in the lambda object, which the coroutine does not keep alive.
    auto waitGame = [](bool& flag) -> Job { co_await engine::WaitForSeconds(1.0); flag = true; };
    auto waitReal = [](bool& flag) -> Job { co_await engine::WaitForSecondsRealtime(1.0); flag = true; };
    host.StartJob(waitGame(game));
    host.StartJob(waitReal(real));
    // Eleven steps give 1.1 s of real time but 0.55 s of game time at half speed. Ten more bring
    // game time to 1.05 s. Both totals go a little past 1.0 so that rounding of 0.1 does not
    // matter.
    t.Step(11, 0.1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    t.Step(10, 0.1);
    EXPECT_TRUE(game);
}

TEST(Jobs, ZeroWaitsAndConditionsResumeNoEarlierThanNextFrame) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    int stage = 0;
    bool go = false;
    auto job = [](int& s, bool& g) -> Job {
        co_await engine::WaitForSeconds(0);
        s = 1;
        co_await engine::WaitUntil([&g] { return g; });
        s = 2;
    };
    host.StartJob(job(stage, go));
    // Even a wait of zero seconds suspends the job, so nothing after it has run when StartJob
    // returns.
    EXPECT_EQ(stage, 0);
    t.Step();
    EXPECT_EQ(stage, 1);
    t.Step(3);
    // The condition is still false after three more frames; setting the flag does not resume the
    // job by itself, the next step does.
    EXPECT_EQ(stage, 1);
    go = true;
    t.Step();
    EXPECT_EQ(stage, 2);
}

TEST(Jobs, NestedJobsRunToTheirEndBeforeTheParentGoesOn) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    std::vector<std::string> immediate, waiting;
    host.StartJob(Parent(immediate, false));
    EXPECT_EQ(immediate, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));

    Job parent = host.StartJob(Parent(waiting, true));
    // Only "parent" and "child" are logged so far: the child waits for a frame and holds its
    // parent with it.
    EXPECT_EQ(waiting.size(), 2u);
    EXPECT_TRUE(parent.IsRunning());
    t.Step();
    EXPECT_EQ(waiting, immediate);
    EXPECT_TRUE(parent.IsDone());
}

TEST(Jobs, DeepAndLongChainsDoNotGrowTheStack) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    int counted = 0;
    // All the children finish without waiting, so the loop completes inside StartJob. If each
    // finished child resumed its parent by a nested call, 200000 of them would overflow the stack.
    host.StartJob(ManyImmediateChildren(200000, counted));
    EXPECT_EQ(counted, 200000);
    Job deep = host.StartJob(DeepChain(2000));
    EXPECT_EQ(deep.status(), JobStatus::Finished);
}

TEST(Jobs, FailuresEndTheJobAndReachAnAwaitingParent) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    Job failing = host.StartJob(Throwing());
    bool caught = false;
    // Here the same exception passes from the child into the parent's co_await, where the parent
    // catches it and finishes normally.
    Job catching = host.StartJob(CatchesChild(caught));
    t.Step();
    EXPECT_EQ(failing.status(), JobStatus::Failed);
    EXPECT_TRUE(t.engine->log().Contains("Job failed: job broke"));
    EXPECT_TRUE(caught);
    EXPECT_EQ(catching.status(), JobStatus::Finished);
    // Two jobs threw, but only the one with no parent to receive its exception is logged as an
    // error.
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Error), 1u);
}

TEST(Jobs, StoppingDestroysTheFrameAndIsSafeFromInside) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    int destroyed = 0;
    Job forever = host.StartJob(Forever(&destroyed));
    t.Step(3);
    host.StopJob(forever);
    EXPECT_EQ(destroyed, 1) << "locals of a stopped job are destroyed";
    EXPECT_EQ(forever.status(), JobStatus::Stopped);
    host.StopJob(forever);  // stopping again does nothing

    int steps = 0;
    // A coroutine may be destroyed only while it is suspended, so a stop from inside cannot
    // destroy the frame on the spot. The job is not resumed after it, and steps stays at 1.
    auto selfStopping = [](Host& h, int& s) -> Job {
        for (;;) {
            ++s;
            h.StopAllJobs();
            co_await engine::NextFrame();
        }
    };
    Job self = host.StartJob(selfStopping(host, steps));
    t.Step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(self.status(), JobStatus::Stopped);

    Job done = host.StartJob(Immediate());
    host.StartJob(done);  // a finished job stays finished
    EXPECT_EQ(done.status(), JobStatus::Finished);
}

TEST(Jobs, JobsStopWhenTheirComponentIsDisabledOrDestroyed) {
    TestEngine t;
    auto& object = t.scene().CreateObject("h");
    auto& host = object.AddComponent<Host>();
    int destroyedA = 0, destroyedB = 0, destroyedC = 0;
    Job a = host.StartJob(Forever(&destroyedA));
    // Disabling stops the job at once, with no step needed, and destroys its locals.
    host.set_enabled(false);
    EXPECT_EQ(a.status(), JobStatus::Stopped);
    EXPECT_EQ(destroyedA, 1);

    host.set_enabled(true);
    Job b = host.StartJob(Forever(&destroyedB));
    object.SetActive(false);
    EXPECT_EQ(b.status(), JobStatus::Stopped);
    // The refused job is not used up: it stays Created with its body not begun, and can be started
    // once the object is active again.
    Job refused = host.StartJob(Forever(&destroyedC));
    EXPECT_EQ(refused.status(), JobStatus::Created) << "an inactive component cannot start jobs";
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Warning), 1u);

    object.SetActive(true);
    Job c = host.StartJob(std::move(refused));
    t.engine->Destroy(object);
    // The destruction is carried out by this step, and the component's job ends with it.
    t.Step();
    EXPECT_EQ(c.status(), JobStatus::Stopped);
    EXPECT_EQ(destroyedC, 1);
    EXPECT_EQ(t.engine->jobs().runningCount(), 0u);
}

TEST(TimedCalls, InvokeRepeatCancelByName) {
    TestEngine t;
    auto& host = t.scene().CreateObject("h").AddComponent<Host>();
    std::vector<std::string> calls;
    host.Invoke("once", [&] { calls.push_back("once"); }, 0.0);
    host.InvokeRepeating("tick", [&] { calls.push_back("tick"); }, 0.1, 0.1);
    host.Invoke("cancelled", [&] { calls.push_back("cancelled"); }, 0.05);
    EXPECT_TRUE(host.IsInvoking("tick"));
    // Cancelling by name leaves the other two calls pending.
    host.CancelInvoke("cancelled");
    EXPECT_TRUE(calls.empty()) << "a zero delay runs next frame";
    t.Step(1, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    t.Step(6, 0.05);  // up to 0.35 s: ticks at 0.1, 0.2, 0.3
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tick"), 3);
    host.CancelInvoke();
    EXPECT_FALSE(host.IsInvoking("tick"));
    t.Step(10, 0.05);
    // One "once" and three ticks; the ten steps after CancelInvoke add nothing, and "cancelled"
    // never ran.
    EXPECT_EQ(calls.size(), 4u);
}

// Each component's jobs and timers are counted apart: ending one owner's leaves another's.
TEST(TimedCalls, JobsAndTimersAreCountedPerOwner) {
    TestEngine t;
    auto& a = t.scene().CreateObject("a").AddComponent<Host>();
    auto& b = t.scene().CreateObject("b").AddComponent<Host>();
    int destroyed = 0;
    std::vector<std::string> log;
    a.StartJob(Forever(&destroyed));
    a.StartJob(Steps(log));
    b.StartJob(Forever(&destroyed));
    a.Invoke("once", [] {}, 0.0);
    a.InvokeRepeating("tick", [] {}, 0.1, 0.1);
    // The same name as a's timer on purpose: names are looked up per component.
    b.InvokeRepeating("tick", [] {}, 0.1, 0.1);
    EXPECT_EQ(t.engine->jobs().runningCount(&a), 2u);
    EXPECT_EQ(t.engine->jobs().runningCount(&b), 1u);

    // The first step ends the frame wait, the next two make up the 0.5 s, and the end-of-frame
    // wait resumes within that third step, so three steps are just enough.
    t.Step(3, 0.25);  // "Steps" finishes; "once" fired
    EXPECT_EQ(t.engine->jobs().runningCount(&a), 1u) << "a finished job is no longer counted";
    EXPECT_FALSE(a.IsInvoking("once")) << "a call that ran once is no longer pending";
    EXPECT_TRUE(a.IsInvoking("tick"));

    a.CancelInvoke("tick");
    EXPECT_FALSE(a.IsInvoking("tick"));
    EXPECT_TRUE(b.IsInvoking("tick")) << "the same name of another owner stays";
    a.StopAllJobs();
    EXPECT_EQ(t.engine->jobs().runningCount(&a), 0u);
    EXPECT_EQ(t.engine->jobs().runningCount(&b), 1u);
    // Only a's endless job was destroyed; b's is still running, although both count into the same
    // variable.
    EXPECT_EQ(destroyed, 1);

    a.InvokeRepeating("tick", [] {}, 0.1, 0.1);
    EXPECT_TRUE(a.IsInvoking("tick")) << "an owner whose calls all ended may start new ones";
}
