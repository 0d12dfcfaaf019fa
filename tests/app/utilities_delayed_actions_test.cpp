// Delayed actions on a scene component: on game time and on the server's clock.

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "app/utilities_support.hpp"
#include "engine/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using Mafia::Core::Extensions::ComponentExtensions;
using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;
using Mafia::Services::Infrastructure::ServerTime;

using UtilitiesTest::Host;

// Two kinds of time are driven separately here. t.Step(frames, seconds) moves game time, while
// server time follows the device clock, which tests replace with a manual one, plus a static
// offset. The offset is reset before and after each test because it outlives the fixture. The
// engine is declared before host, which refers to a component in its scene.
class DelayedActions : public ::testing::Test {
protected:
    void SetUp() override { ServerTime::Reset(); }
    void TearDown() override { ServerTime::Reset(); }

    enginetest::TestEngine t;
    Host& host = t.scene().CreateObject("Host").AddComponent<Host>();
    int runs = 0;
    // The one action shared by the tests; each run adds one to runs, so a second or early run
    // shows in the count.
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(DelayedActions, OnGameTimeRunsOnceTheSecondsHavePassed) {
    // The steps add up to 0.25, then 0.45, then 0.55 seconds, so the delay of 0.5 is first passed
    // in the third step.
    ComponentExtensions::RunAfterTime(host, count, 0.5f);
    t.Step(1, 0.25);
    EXPECT_EQ(runs, 0);
    t.Step(1, 0.2);
    EXPECT_EQ(runs, 0);
    t.Step(1, 0.1);
    EXPECT_EQ(runs, 1);
    t.Step(10, 0.5);
    EXPECT_EQ(runs, 1);  // once

    // Even no delay waits for the next frame.
    ComponentExtensions::RunAfterTime(host, count, 0.0f);
    EXPECT_EQ(runs, 1);
    t.Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayedActions, OnGameTimeStandsStillWhileThePlayIsPausedOrSlowed) {
    ComponentExtensions::RunAfterTime(host, count, 1.0f);
    t.engine->SetPaused(true);
    // Five seconds of frames go by while paused, and none of them count towards the delay.
    t.Step(10, 0.5);
    EXPECT_EQ(runs, 0);
    t.engine->SetPaused(false);
    t.engine->set_timeScale(0.5);
    t.Step(1, 1.5);  // 0.75 s of game time
    EXPECT_EQ(runs, 0);
    // Half of 0.5 adds 0.25 to the 0.75 so far and gives exactly 1.0: reaching the delay is
    // enough, it need not be exceeded.
    t.Step(1, 0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedActions, OnServerTimeFollowsTheDeviceClockAndTheServerOffset) {
    ManualDeviceClock clock(*DateTime::ParseIso("2024-05-01T10:00:00+03:30"));
    ScopedDeviceClock use(clock);

    ComponentExtensions::RunAfterTimeByServerTime(host, count, 30.0f);
    t.Step(100, 1.0);  // frames pass, the wall clock does not
    EXPECT_EQ(runs, 0);

    // One second short of the delay of 30; the next advance reaches it exactly, and the action
    // runs on the following frame.
    clock.Advance(TimeSpan::FromSeconds(29));
    t.Step();
    EXPECT_EQ(runs, 0);
    clock.Advance(TimeSpan::FromSeconds(1));
    t.Step();
    EXPECT_EQ(runs, 1);

    // A new offset from the server moves its clock as much as the device's own clock would.
    ComponentExtensions::RunAfterTimeByServerTime(host, count, 60.0f);
    t.Step();
    // The server clock jumps 120 seconds ahead, past the 60 asked for. Setting it runs nothing by
    // itself; the waiting action notices at the next step.
    ServerTime::set_now(ServerTime::now() + TimeSpan::FromMinutes(2));
    EXPECT_EQ(runs, 1);
    t.Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayedActions, OnServerTimeCountsTimeSpentPaused) {
    ManualDeviceClock clock(*DateTime::ParseIso("2024-05-01T10:00:00Z"));
    ScopedDeviceClock use(clock);
    ComponentExtensions::RunAfterTimeByServerTime(host, count, 5.0f);
    // The same delay on game time, started alongside for comparison: ten seconds pass on both
    // clocks, but the pause stops this one.
    ComponentExtensions::RunAfterTime(host, count, 5.0f);
    t.engine->SetPaused(true);
    clock.Advance(TimeSpan::FromSeconds(10));
    t.Step(1, 10.0);
    EXPECT_EQ(runs, 1);  // the server-time one only

    // No delay: at once, inside the call.
    ComponentExtensions::RunAfterTimeByServerTime(host, count, 0.0f);
    // RunAfterTime waits for a frame even with a delay of zero, but this one does not, so its
    // caller must be ready for the action to run before the call returns.
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayedActions, EndWithTheirComponentAndTolerateAnEmptyAction) {
    ManualDeviceClock clock;
    ScopedDeviceClock use(clock);
    ComponentExtensions::RunAfterTime(host, count, 1.0f);
    ComponentExtensions::RunAfterTimeByServerTime(host, count, 1.0f);
    ComponentExtensions::RunAfterTime(host, nullptr, 0.5f);
    ComponentExtensions::RunAfterTimeByServerTime(host, nullptr, 0.5f);
    // Game time and then the device clock move by 0.6 seconds, past the empty actions' 0.5 but
    // short of the counting actions' 1.0.
    t.Step(1, 0.6);
    clock.Advance(TimeSpan::FromMilliseconds(600));
    t.Step();  // the empty actions come due and do nothing
    // The two jobs left are the counting ones, one on each clock; the empty ones have ended.
    EXPECT_EQ(t.engine->jobs().runningCount(&host), 2u);

    t.engine->Destroy(host.gameObject());
    // A frame passes after Destroy before time moves on, and then both clocks go well beyond the
    // remaining delays.
    t.Step();
    clock.Advance(TimeSpan::FromSeconds(5));
    t.Step(5, 1.0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(t.engine->jobs().runningCount(), 0u);
    // An empty action must end quietly and not be logged as a failed job.
    EXPECT_FALSE(t.engine->log().Contains("failed"));
}

TEST_F(DelayedActions, AnInactiveComponentCannotStartThem) {
    host.gameObject().SetActive(false);
    ComponentExtensions::RunAfterTime(host, count, 0.0f);
    // On an active component this would run at once, so the later count of zero also covers the
    // immediate path.
    ComponentExtensions::RunAfterTimeByServerTime(host, count, 0.0f);
    // Activating the component afterwards does not bring back the refused actions, however many
    // frames follow.
    host.gameObject().SetActive(true);
    t.Step(3);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(t.engine->log().Contains("not active and enabled"));
}

}  // namespace
