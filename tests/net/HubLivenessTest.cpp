// The keep-alive and the server time-out on a clock the test moves.

#include "engine/hub/HubLiveness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::hub::detail::Liveness;

struct FakeClock {
    Liveness::Clock::time_point now{Liveness::Clock::duration(1'000'000)};
    Liveness::Now Source() {
        return [this] { return now; };
    }
};

TEST(HubLivenessTest, APingIsDueOnlyAfterTheIntervalWithoutWriting) {
    FakeClock clock;
    Liveness liveness(15s, 30s, clock.Source());
    liveness.Sent();
    EXPECT_EQ(liveness.PingDueAt(), clock.now + 15s);
    clock.now += 14'999ms;
    EXPECT_FALSE(liveness.PingDue());
    liveness.Sent();  // a write moves the ping
    clock.now += 14'999ms;
    EXPECT_FALSE(liveness.PingDue());
    clock.now += 1ms;
    EXPECT_TRUE(liveness.PingDue());
    // Reading is no writing: the server still needs to hear from us.
    liveness.Received();
    EXPECT_TRUE(liveness.PingDue());
}

TEST(HubLivenessTest, TheServerIsSilentAfterTheTimeOutWithoutReading) {
    FakeClock clock;
    Liveness liveness(15s, 30s, clock.Source());
    liveness.Received();
    clock.now += 20s;
    liveness.Sent();  // our own writes are no sign of the server
    liveness.Received();
    EXPECT_EQ(liveness.SilentAt(), clock.now + 30s);
    clock.now += 29'999ms;
    EXPECT_FALSE(liveness.ServerSilent());
    clock.now += 1ms;
    EXPECT_TRUE(liveness.ServerSilent());
}

TEST(HubLivenessTest, ZeroTurnsEachCheckOff) {
    FakeClock clock;
    Liveness liveness(0ms, -1ms, clock.Source());
    liveness.Sent();
    liveness.Received();
    clock.now += 24h;
    EXPECT_FALSE(liveness.keepsAlive());
    EXPECT_FALSE(liveness.watchesServer());
    EXPECT_FALSE(liveness.PingDue());
    EXPECT_FALSE(liveness.ServerSilent());
}

}  // namespace
