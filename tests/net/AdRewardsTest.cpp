// The fake server's rewarded-video reports: paid once per waiting time, per player, with the
// player's game data following the balance.

#include "fakeserver/AdRewards.hpp"
#include "net/NetSupport.hpp"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace nettest {
namespace {

using namespace std::chrono_literals;

// Two players told apart by their token, each paid what their settings say.
constexpr const char* kScenario = R"([
  { "method": "GET", "path": "/api/v1/Startup/GetGameData", "when": { "headers": { "Authorization": "Bearer a" } },
    "body": { "code": 0, "message": null, "model": { "accountDetails": { "coins": 100, "nextValidVideoAdTime": null },
                                                     "settings": { "videoSeenCoinsReward": 40 } } } },
  { "method": "GET", "path": "/api/v1/Startup/GetGameData",
    "body": { "code": 0, "message": null, "model": { "accountDetails": { "coins": 7 }, "settings": { "videoSeenCoinsReward": 15 } } } },
  { "method": "POST", "path": "/api/v1/Ads/RewardedVideoWereSeen",
    "body": { "code": 0, "message": null, "model": { "nextValidTime": "2000-01-01T00:00:00Z" } } }
])";

TEST(AdRewardsTest, AReportPaysOncePerWaitingTimeAndTheGameDataCarriesTheBalance) {
    const auto parsed = fakeserver::ParseScenario(kScenario);
    ASSERT_TRUE(parsed) << parsed.error;
    fakeserver::FakeGameServer server;
    fakeserver::ApplyScenario(server, *parsed.scenario);
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 28} + 10h;
    auto now = std::make_shared<std::atomic<std::int64_t>>(0);  // seconds after the start
    auto ledger = fakeserver::ServeAdRewards(server, *parsed.scenario,
                                             {.wait = 90s, .now = [start, now] { return start + std::chrono::seconds(now->load()); }});
    ASSERT_TRUE(server.Start());
    HttpClient client;
    auto call = [&](bool report, const char* token) {
        auto request = report ? WebRequest::Post(server.baseUrl() + fakeserver::kRewardedVideoPath, " ")
                              : WebRequest::Get(server.baseUrl() + fakeserver::kGameDataPath);
        if (token) request->SetRequestHeader("Authorization", std::string("Bearer ") + token);
        return boost::json::parse(Fetch(client, std::move(request))->downloadText());
    };
    auto account = [&](const char* token) { return call(false, token).at("model").at("accountDetails"); };

    struct Step {
        std::int64_t at;  // seconds after the start
        const char* token;
        int code;
        const char* nextValidTime;  // the reply's, when paid
    };
    const Step steps[] = {
        {0, "a", 0, "2026-12-28T10:01:30Z"},
        {30, "a", 37, nullptr},  // within the waiting time: refused, nothing paid
        {30, "b", 0, "2026-12-28T10:02:00Z"},  // another player waits on their own
        {90, "a", 0, "2026-12-28T10:03:00Z"},  // the waiting time over
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.at) + " " + s.token);
        now->store(s.at);
        const auto reply = call(true, s.token);
        EXPECT_EQ(reply.at("code").as_int64(), s.code);
        if (s.nextValidTime) EXPECT_EQ(reply.at("model").at("nextValidTime").as_string(), s.nextValidTime);
        else EXPECT_TRUE(reply.at("model").is_null());
    }
    EXPECT_EQ(ledger->videosPaid(), 3u);
    EXPECT_EQ(ledger->reportsRefused(), 1u);
    EXPECT_EQ(account("a").at("coins").as_int64(), 180);
    EXPECT_EQ(account("a").at("nextValidVideoAdTime").as_string(), "2026-12-28T10:03:00Z");
    EXPECT_EQ(account("b").at("coins").as_int64(), 22);
    // A player who watched nothing gets the scenario's game data as it stands.
    EXPECT_EQ(account(nullptr).at("coins").as_int64(), 7);
    EXPECT_FALSE(account(nullptr).as_object().contains("nextValidVideoAdTime"));
}

}  // namespace
}  // namespace nettest
