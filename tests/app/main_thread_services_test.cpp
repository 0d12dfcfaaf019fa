// The dispatcher, the scene executor, the debugger and the hub client's logger adapter,
// composed the way the application composes them.

#include "engine/TestEngine.hpp"

#include "Scripts/Core/Logging/EngineLogger.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"
#include "Scripts/Services/Dispatcher/TaskExtensions.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/SceneContext.hpp"
#include "engine/Task.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace enginetest;
using Mafia::Presentation::Settings::AppSettings;
using Mafia::Services::Debugger::IDebuggerService;
using Mafia::Services::Dispatcher::IDispatcherService;
using Mafia::Services::SceneExecutor::ISceneExecutorService;

namespace {

// Added to the context before the services installer and supplies the settings that carry the
// debug switch.
struct SettingsInstaller : engine::Installer {
    explicit SettingsInstaller(bool debug) : debug(debug) {}
    bool debug;
    void InstallBindings(engine::DiContainer& c) override {
        auto settings = std::make_shared<AppSettings>();
        settings->debug = debug;
        c.Bind<AppSettings>().FromInstance(settings);
    }
};

class App : public ::testing::Test {
protected:
    // Each test calls this first, as the pointers below are null until then. The switch is fixed
    // here for the whole test.
    void Compose(bool debug) {
        t.engine->LoadScene("main", [debug](engine::Scene& s) {
            auto& context = s.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller<SettingsInstaller>(debug);
            context.AddInstaller<Mafia::Presentation::Installers::ServicesInstaller>(
                Mafia::Presentation::Installers::ServicesInstaller::Scope::MainThreadOnly);
        });
        // A plain pointer to the container of the loaded scene; the fixture does not own it.
        container = engine::SceneContext::Of(*t.engine);
        ASSERT_NE(container, nullptr);
        dispatcher = container->Resolve<IDispatcherService>();
        debugger = container->Resolve<IDebuggerService>();
        executor = container->Resolve<ISceneExecutorService>();
    }
    // Steps frames on this (the main) thread until the condition holds; bounded.
    template <class F>
    bool StepUntil(F condition) {
        // The condition is tried before each frame and once more after the last, so a condition
        // that already holds costs no frame. Yielding gives worker threads a chance to run between
        // frames.
        for (int i = 0; i < 100000 && !condition(); ++i) {
            t.Step();
            std::this_thread::yield();
        }
        return condition();
    }
    std::vector<std::string> Plain() { return t.engine->log().Texts(engine::LogLevel::Plain); }
    std::vector<std::string> Errors() { return t.engine->log().Texts(engine::LogLevel::Error); }

    // Declared before the services so that it is destroyed after the fixture lets go of them.
    TestEngine t;
    engine::DiContainer* container = nullptr;
    std::shared_ptr<IDispatcherService> dispatcher;
    std::shared_ptr<IDebuggerService> debugger;
    std::shared_ptr<ISceneExecutorService> executor;
};

}  // namespace

TEST_F(App, DispatcherSendRunsAtOnceOnTheMainThreadPostAtTheNextFrame) {
    Compose(true);
    std::vector<std::string> order;
    // Post only queues, even on the main thread, so the later Send gets ahead of it.
    dispatcher->Post([&] { order.push_back("post"); });
    dispatcher->Send([&] { order.push_back("send"); });
    EXPECT_EQ(order, (std::vector<std::string>{"send"}));
    EXPECT_EQ(dispatcher->Send([](int x) { return x * 2; }, 21), 42);
    // Arguments are passed on in order: 7 and "x" give "x7".
    EXPECT_EQ(dispatcher->Send([](int a, const std::string& b) { return b + std::to_string(a); }, 7, std::string("x")),
              "x7");
    // On the main thread the exception reaches the caller; from a worker, as the next test shows,
    // it does not.
    EXPECT_THROW(dispatcher->Send([] { throw std::runtime_error("on main"); }), std::runtime_error);
    t.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"send", "post"}));
}

TEST_F(App, ThreadedDispatcherSendsFromAWorkerKeepOrderAndFailuresReturnTheDefault) {
    Compose(true);
    std::vector<int> order;
    std::atomic<bool> done{false};
    // These start values differ from the expected results (-1 against 0, true against false,
    // "unset" against empty), so an assignment that never happened cannot pass.
    int failedInt = -1;
    bool failedBool = true;
    std::string failedText = "unset";
    int twoArgs = 0;
    std::thread worker([&] {
        // This send and the next add 1 and then 1 + 1 = 2, so the list shows their order.
        dispatcher->Send([&order](int v) { order.push_back(v); }, 1);
        dispatcher->Send([&order](int a, int b) { order.push_back(a + b); }, 1, 1);
        // The exception is thrown on the main thread, and the worker gets the default value of the
        // return type in its place.
        failedInt = dispatcher->Send([](int) -> int { throw std::runtime_error("fails"); }, 5);
        failedBool = dispatcher->Send([](int) -> bool { throw std::runtime_error("fails"); }, 5);
        failedText = dispatcher->Send([](int) -> std::string { throw std::runtime_error("fails"); }, 5);
        twoArgs = dispatcher->Send([](int a, int b) { return a * b; }, 6, 7);
        done = true;
    });
    // Frames must be stepped before the join: each Send holds the worker until the main thread has
    // run its function, so joining first would wait forever.
    ASSERT_TRUE(StepUntil([&] { return done.load(); }));
    // After the join the plain variables the worker wrote can be read without a lock.
    worker.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(failedInt, 0);
    EXPECT_FALSE(failedBool);
    EXPECT_EQ(failedText, "");
    EXPECT_EQ(twoArgs, 42);
    EXPECT_EQ(Errors().size(), 3u) << "each failure is logged on the main thread";
}

TEST_F(App, ThreadedContinueWithOnMainThreadRunsOnceTheTaskEnds) {
    Compose(true);
    engine::TaskCompletionSource source;
    // 0 means not run yet, 1 run on the main thread, 2 run on another thread.
    std::atomic<int> ranOn{0};
    const auto mainThread = std::this_thread::get_id();
    // Registered while the task is still open, so it is the worker's SetException that sets it
    // off.
    Mafia::Services::Dispatcher::TaskExtensions::ContinueWithOnMainThread(
        dispatcher, source.task(), [&] { ranOn = std::this_thread::get_id() == mainThread ? 1 : 2; });
    std::thread worker([&] { source.SetException(std::make_exception_ptr(std::runtime_error("failed task"))); });
    ASSERT_TRUE(StepUntil([&] { return ranOn.load() != 0; })) << "a failed task continues too";
    worker.join();
    EXPECT_EQ(ranOn.load(), 1);

    // The other order: the task has ended before the continuation is added, and it still must not
    // run inside the call.
    bool ranLater = false;
    Mafia::Services::Dispatcher::TaskExtensions::ContinueWithOnMainThread(dispatcher, engine::Task::Completed(),
                                                                         [&] { ranLater = true; });
    EXPECT_FALSE(ranLater) << "an ended task is continued at the next drain";
    t.Step();
    EXPECT_TRUE(ranLater);
}

TEST_F(App, SceneExecutorRunsActionsAtOnceDelaysAndStopsItsOwnJobs) {
    Compose(true);
    auto* runner = t.scene().FindRoot("_CoroutineRunner");
    ASSERT_NE(runner, nullptr);

    bool ran = false;
    executor->Run([&] { ran = true; });
    EXPECT_TRUE(ran) << "Run(action) has run the action when it returns";
    // Calling an empty std::function would throw, so it must be checked for before the call.
    executor->Run(std::function<void()>{});  // a null action takes its steps and runs nothing

    bool delayed = false;
    executor->DelayedRun([&] { delayed = true; }, 0.0f);
    EXPECT_FALSE(delayed);
    t.Step();
    EXPECT_TRUE(delayed) << "a zero delay runs on the next frame";

    bool late = false;
    executor->DelayedRun([&] { late = true; }, 1.0f);
    // 30 frames of 0.02 s make 0.6 s, short of the 1 s delay; the 25 below bring it to 1.1 s.
    t.Step(30, 0.02);
    EXPECT_FALSE(late);
    t.Step(25, 0.02);
    EXPECT_TRUE(late);

    int ticks = 0;
    // The counter comes in as a reference parameter and the lambda captures nothing, so the
    // coroutine depends only on `ticks`, which outlives it.
    auto ticking = [](int& n) -> engine::Job {
        for (;;) {
            ++n;
            co_await engine::NextFrame();
        }
    };
    engine::Job job = ticking(ticks);
    executor->Run(job);
    t.Step(2);
    executor->Stop(job);
    t.Step(2);
    // One tick at the start and one in each of the first two frames make 3; the two frames after
    // Stop add none.
    EXPECT_EQ(ticks, 3);
    executor->Stop(job);  // not running: no effect

    engine::Job other = ticking(ticks);
    executor->Run(other);
    // Stops a job without being handed it, so the executor has to keep track of those it runs.
    executor->StopAll();
    EXPECT_EQ(other.status(), engine::JobStatus::Stopped);
}

TEST_F(App, DebuggerWithTheSwitchOnLogsEveryPlainForm) {
    Compose(true);
    debugger->Log(std::string("one"));
    // A list is logged as one entry per element, so an empty one, as below, logs nothing.
    debugger->Log(std::vector<int>{1, 2, 3});
    debugger->Log(std::vector<std::string>{});
    debugger->LogError(std::string("bad"));
    debugger->Log(true);
    debugger->Log(2.5);
    // The two editor forms write nothing here, even with the switch on.
    debugger->EditorLog("never");
    debugger->EditorLogOnMainThread("never");
    EXPECT_EQ(Plain(), (std::vector<std::string>{"one", "1", "2", "3", "True", "2.5"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"bad"}));
}

TEST_F(App, ThreadedDebuggerWithTheSwitchOffWritesOnlyForcedFormsButStillWaits) {
    Compose(false);
    // Set by the worker; 2 means that all its calls have returned, including those whose text is
    // dropped.
    std::atomic<int> stage{0};
    std::thread worker([&] {
        debugger->LogOnMainThread(std::string("quiet"));
        stage = 1;  // returned only after the main thread handled it
        debugger->ForcedLogOnMainThread("loud");
        debugger->LogErrorOnMainThread(std::string("quiet error"));
        debugger->ForcedLogErrorOnMainThread("loud error");
        // The list form obeys the switch too, so neither "a" nor "b" is expected below.
        debugger->LogOnMainThread(std::vector<std::string>{"a", "b"});
        stage = 2;
    });
    ASSERT_TRUE(StepUntil([&] { return stage.load() == 2; }));
    worker.join();
    // Runs after the join, which puts "forced" behind the worker's "loud" in the log.
    debugger->Log(std::string("quiet"));
    debugger->ForcedLog(std::string("forced"));
    EXPECT_EQ(Plain(), (std::vector<std::string>{"loud", "forced"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"loud error"}));
}

TEST(EngineLogger, LevelsMapToPlainOrWarningAndExceptionsAreDescribed) {
    // The adapter needs only a log, so no engine is made for this test.
    auto shared = std::make_shared<engine::EngineLog>();
    auto& log = *shared;
    Mafia::Core::Logging::EngineLoggerProvider provider(shared);
    auto logger = provider.CreateLogger("any category");
    // Ignores the exception it is given, so the exception text expected below must be added by the
    // logger itself.
    auto format = [](const std::string& state, const std::exception_ptr&) { return "[" + state + "]"; };
    using engine::logging::LogLevel;
    logger->Log(LogLevel::Information, {}, "info", nullptr, format);
    // The event id, 3 and "x", does not appear in the expected text.
    logger->Log(LogLevel::Error, {3, "x"}, "failed", std::make_exception_ptr(std::invalid_argument("bad arg")), format);
    for (auto level : {LogLevel::Trace, LogLevel::Debug, LogLevel::Warning, LogLevel::Critical, LogLevel::None})
        logger->Log(level, {}, "l", nullptr, format);

    auto entries = log.Entries();
    // Two entries from the single calls and five from the loop; the level None is written as well.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Plain);
    EXPECT_EQ(entries[0].text, "[info]");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[1].text, "[failed]\nException: std::invalid_argument\nbad arg\n");
    // In the order of the loop above: Trace, Debug, Warning, Critical, None.
    const engine::LogLevel expected[] = {engine::LogLevel::Plain, engine::LogLevel::Plain, engine::LogLevel::Warning,
                                         engine::LogLevel::Warning, engine::LogLevel::Plain};
    // Offset by 2 to skip the two entries already checked.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(entries[i + 2].level, expected[i]) << i;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "nothing becomes an engine error";
    EXPECT_TRUE(logger->IsEnabled(LogLevel::Trace));
    auto scope = logger->BeginScope("scope");
    // Callers dispose of the scope without a check, so it must be an object even though nothing
    // here depends on its content.
    ASSERT_NE(scope, nullptr);
    scope->Dispose();
}

// A hub's thread may still log while it winds down after the engine that made its logger is
// gone (a test's engine, a reloaded scene): the logger keeps the log alive.
TEST(EngineLogger, ThreadedALoggerOutlivesItsEngine) {
    auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    // Takes the shared log and not the engine, which is what lets it be used after the engine is
    // gone.
    Mafia::Core::Logging::EngineLoggerProvider provider(engine->logShared());
    auto logger = provider.CreateLogger("hub");
    // A weak pointer, so the test does not itself keep the log alive and hide a logger that failed
    // to.
    std::weak_ptr<engine::EngineLog> log = engine->logShared();
    // The engine is gone before the thread starts, so the late write cannot race with its
    // destruction.
    engine.reset();
    // Passes a null formatter as well, and the state text must still reach the log.
    std::thread late([&] { logger->Log(engine::logging::LogLevel::Information, {}, "stopping", nullptr, nullptr); });
    late.join();
    ASSERT_FALSE(log.expired());
    EXPECT_TRUE(log.lock()->Contains("stopping"));
}
