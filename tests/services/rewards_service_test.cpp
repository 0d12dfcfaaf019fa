// The daily reward and the rewarded video against the fake game server: what each sends, when
// the catalogue's ladder and the account change around the callback, and that only a reply
// that succeeded with code Ok changes anything. The video report's steps reach the log even
// with the debug switch off.

#include "services_support.hpp"

#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Ads/AdsService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Debugger/DebuggerService.hpp"
#include "Scripts/Services/Dispatcher/DispatcherService.hpp"
#include "Scripts/Services/RewardService/RewardsService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Ads/AdsApi.hpp"
#include "Scripts/WebApi/Rewards/RewardsApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using svc::Ads::Models::RewardedVideoWereSeenServiceOutput;
using svc::Startup::Models::AccountDetailsServiceOutput;
using Journal = std::vector<std::string>;

// Connects the real services as the rewards need them: a claim goes through the rewards service to
// the account and the shop's catalogue, and a seen video goes through the ads service, which gets
// its reward from the game data held by the start-up service. The coin event and the callbacks
// share one journal, so its order shows which came first. Tests call LoadGameData() before
// anything that reads data, which is null until then.
class RewardsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto accountApi = std::make_shared<Mafia::WebApi::Account::AccountApi>(bundle());
        account = std::make_shared<svc::Account::AccountService>(accountApi, handler, reachability, tokens);
        auto appSettings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        // The debug switch stays off for every test here, so the report lines checked below prove
        // that they do not depend on it.
        appSettings->debug = false;
        // The queue and the log belong to the test engine. These shared_ptrs have an empty owner,
        // so they point at them without ever deleting them.
        debugger = std::make_shared<svc::Debugger::DebuggerService>(
            appSettings,
            std::make_shared<svc::Dispatcher::DispatcherService>(
                std::shared_ptr<engine::MainThreadQueue>(std::shared_ptr<void>(), &engine().mainThread())),
            std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log()));
        // Built before the rewards service, which takes the same shop and moves the ladder in its
        // catalogue.
        shop = std::make_shared<svc::Shops::ShopService>(
            std::make_shared<Mafia::WebApi::Shops::ShopApi>(bundle()), handler,
            reachability, account, debugger);
        rewards = std::make_shared<svc::RewardService::RewardsService>(
            std::make_shared<Mafia::WebApi::Achivments::RewardsApi>(bundle()), handler,
            reachability, account, shop);
        // Built before the ads service, which takes it as an argument. It shares the account
        // service, so loading the game data also fills account->data().
        startup = std::make_shared<svc::Startup::StartupService>(
            std::make_shared<Mafia::WebApi::Startup::StartupApi>(bundle(), std::make_shared<FixedPlatform>(), nullptr),
            handler, reachability, account,
            std::make_shared<svc::Badge::BadgeService>(
                serializer, std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log())),
            std::make_shared<svc::Settings::SettingsService>(storage.repository),
            std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log()));
        ads = std::make_shared<svc::Ads::AdsService>(
            std::make_shared<Mafia::WebApi::Ads::AdsApi>(bundle()), handler, reachability,
            startup, debugger);
    }

    // The game data as the start-up loads it: 400 coins, 20 coins a video.
    void LoadGameData() {
        Answer("GET", "Startup/GetGameData", 0,
               R"({"accountDetails":{"coins":400,"displayName":"x"},"settings":{"videoSeenCoinsReward":20}})");
        Answers<std::shared_ptr<svc::Startup::Models::GetGameDataServiceOutput>> loaded;
        ASSERT_TRUE(RunToEnd(startup->GetGameData(loaded.Callback())));
        ASSERT_TRUE(loaded.only().isSucceeded);
        // The object the start-up call put into the account, not a copy made by the test, so later
        // changes by the services are visible through it.
        data = account->data();
        ASSERT_NE(data, nullptr);
        // Subscribed after the load, so the first 400 coins are not journalled. Each call adds a
        // subscriber, so a test should load the game data once, or coin changes would be logged
        // twice.
        data->onCoinsChanged.Subscribe([this](std::int32_t before, std::int32_t after) {
            journal.push_back("coins " + std::to_string(before) + ">" + std::to_string(after));
        });
    }
    // The catalogue with claimable day 3 and last claimed day 2.
    void LoadCatalogue() {
        // Loading again brings the ladder back to last=2 claimable=3, which is how the claim test
        // undoes a claim that succeeded.
        Answer("GET", "Shops/GetAll", 0,
               R"({"dailyRewards":[{"coins":50,"day":3,"pictureId":1}],"dailyRewardClaimableDay":3,
                   "dailyRewardLastClaimedDay":2})");
        Answers<svc::Shops::Models::ShopServiceOutput> loaded;
        ASSERT_TRUE(RunToEnd(shop->GetAll(loaded.Callback())));
        ASSERT_NE(shop->shopData(), nullptr);
    }

    std::string Ladder() const {
        // The catalogue is null until the shop has been loaded, and one test claims in exactly
        // that state.
        const auto catalogue = shop->shopData();
        if (!catalogue) return "no catalogue";
        return "last=" + std::to_string(catalogue->dailyRewardLastClaimedDay) +
               " claimable=" + std::to_string(catalogue->dailyRewardClaimableDay);
    }
    // Reads data without a null check, so the game data must be loaded first.
    std::string State() const { return Ladder() + " coins=" + std::to_string(data->coins()); }
    // Keeps only the video report's lines, in the order they were logged, so that other log output
    // does not disturb the comparison.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : test.engine->log().Texts(engine::LogLevel::Plain))
            if (line.rfind("RewardedVideoWereSeen", 0) == 0) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<svc::Debugger::DebuggerService> debugger;
    std::shared_ptr<svc::Shops::ShopService> shop;
    std::shared_ptr<svc::RewardService::RewardsService> rewards;
    std::shared_ptr<svc::Startup::StartupService> startup;
    std::shared_ptr<svc::Ads::AdsService> ads;
    std::shared_ptr<AccountDetailsServiceOutput> data;
    Journal journal;
};

// A server reply and whether it may change the account.
struct Reply {
    const char* name;
    int status;
    std::string body;
    bool counts;  // the reply succeeded with code Ok
};

// Four ways to fail next to one success: a refusal, a handled error, a server error without a
// body, and a 200 whose body is cut-off JSON and cannot be parsed.
const std::vector<Reply> kClaimReplies = {
    {"claimed", 200, R"({"code":0})", true},
    {"already claimed", 200, R"({"code":37,"message":"claimed"})", false},
    {"general error (handled)", 200, R"({"code":1,"message":"boom"})", false},
    {"server error", 500, "", false},
    {"not an envelope", 200, "{", false},
};

// The claim pays after its callback, so the caller still sees the old coins and ladder even when
// it succeeded.
TEST_F(RewardsTest, AClaimPaysAndMovesTheLadderAfterTheCallbackOnlyWhenItSucceeded) {
    LoadGameData();
    for (const Reply& reply : kClaimReplies) {
        SCOPED_TRACE(reply.name);
        // A successful claim leaves claimable at 0, so the catalogue is reloaded to give every
        // reply the same start.
        LoadCatalogue();
        // Must come before the journal is cleared: going back from 450 to 400 raises a coin event
        // of its own.
        data->set_coins(400);
        journal.clear();
        server.ClearRequests();
        server.AddRoute("POST", "/api/v1/Rewards/ClaimDailyReward", {.status = reply.status, .body = reply.body});
        // The 50 comes from the caller and is only used to pay the account; the body check below
        // shows that it is never sent.
        ASSERT_TRUE(RunToEnd(rewards->Claim(50, [this](const ServiceResponse<>&) {
            journal.push_back("callback " + State());
        })));
        EXPECT_EQ(OnlyRequest().body, " ") << "the claim names no day and no amount";
        if (reply.counts) {
            // The coin event follows the callback entry: 400 + 50 = 450.
            EXPECT_EQ(journal, (Journal{"callback last=2 claimable=3 coins=400", "coins 400>450"}));
            // The claimable day 3 becomes the last claimed day, and claimable drops to 0.
            EXPECT_EQ(State(), "last=3 claimable=0 coins=450");
        } else {
            EXPECT_EQ(journal, (Journal{"callback last=2 claimable=3 coins=400"}));
            EXPECT_EQ(State(), "last=2 claimable=3 coins=400");
        }
    }
}

TEST_F(RewardsTest, AClaimWithoutACatalogueStillPaysAndWithoutInternetDoesNothing) {
    LoadGameData();
    Answer("POST", "Rewards/ClaimDailyReward", 0);
    Answers<> paid;
    // No catalogue has been loaded, so there is no ladder to move, but the coins must still be
    // paid.
    ASSERT_TRUE(RunToEnd(rewards->Claim(50, paid.Callback())));
    EXPECT_TRUE(paid.only().isSucceeded);
    EXPECT_EQ(State(), "no catalogue coins=450");

    LoadCatalogue();
    // Loading the catalogue was a request too and would spoil the count of zero below.
    server.ClearRequests();
    network->reachable = false;
    Answers<> offline;
    ASSERT_TRUE(RunToEnd(rewards->Claim(50, offline.Callback())));
    EXPECT_TRUE(offline.only().isInternetNotReachable);
    EXPECT_EQ(server.requestCount(), 0u);
    // The 450 is left from the paid claim above; a second payment would have made it 500.
    EXPECT_EQ(State(), "last=2 claimable=3 coins=450");
}

// The model part of a reply, without its envelope, so the same text serves both the hand-written
// bodies and Answer().
const char* const kNextVideo = R"({"nextValidTime":"2026-03-01T10:30:00Z"})";

// The order is the reverse of the daily claim: the coins and the next video time are set before
// the callback runs.
TEST_F(RewardsTest, ASeenVideoIsCountedBeforeTheCallbackOnlyWhenItSucceeded) {
    LoadGameData();
    // The refusal carries a valid time on purpose. The time must reach neither the account nor the
    // caller, so a model in the reply is not enough.
    const std::vector<Reply> replies = {
        {"counted", 200, std::string(R"({"code":0,"model":)") + kNextVideo + "}", true},
        {"refused with a time", 200, std::string(R"({"code":3,"model":)") + kNextVideo + "}", false},
        {"general error (handled)", 200, R"({"code":1,"message":"boom"})", false},
        {"server error", 500, "", false},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        // Coins first and the journal after, since setting them back from 420 raises an event.
        data->set_coins(400);
        data->nextValidVideoAdTime.reset();
        journal.clear();
        // Report lines pile up in the engine's log, and ReportLines() would return those of the
        // earlier replies as well.
        engine().log().Clear();
        server.ClearRequests();
        server.AddRoute("POST", "/api/v1/Ads/RewardedVideoWereSeen", {.status = reply.status, .body = reply.body});
        Answers<RewardedVideoWereSeenServiceOutput> answers;
        // Notes what the account holds at the moment of the callback; " next" is added only if the
        // next video time is already set.
        answers.during = [&](const auto&) {
            journal.push_back("callback coins=" + std::to_string(data->coins()) +
                              (data->nextValidVideoAdTime ? " next" : ""));
        };
        ASSERT_TRUE(RunToEnd(ads->RewardedVideoWereSeen(answers.Callback())));
        EXPECT_EQ(OnlyRequest().body, " ");
        const auto& r = answers.only();
        if (reply.counts) {
            ASSERT_TRUE(r.output.has_value());
            EXPECT_EQ(r.output->nextValidTime, DateTime::ParseIso("2026-03-01T10:30:00Z").value());
            EXPECT_EQ(data->nextValidVideoAdTime, r.output->nextValidTime);
            // The 20 coins are videoSeenCoinsReward from the game data, not part of the reply: 400
            // + 20 = 420.
            EXPECT_EQ(journal, (Journal{"coins 400>420", "callback coins=420 next"})) << "the changes come first";
            // A counted video logs five steps and any other reply stops after the third, so the
            // last two lines mark the part that runs only on success.
            EXPECT_EQ(ReportLines(),
                      (std::vector<std::string>{"RewardedVideoWereSeen Server 1", "RewardedVideoWereSeen Server 2",
                                                "RewardedVideoWereSeen Server 3", "RewardedVideoWereSeen Server 4",
                                                "RewardedVideoWereSeen Server 5"}));
        } else {
            EXPECT_FALSE(r.output.has_value());
            EXPECT_FALSE(data->nextValidVideoAdTime.has_value());
            EXPECT_EQ(journal, (Journal{"callback coins=400"}));
            EXPECT_EQ(ReportLines(),
                      (std::vector<std::string>{"RewardedVideoWereSeen Server 1", "RewardedVideoWereSeen Server 2",
                                                "RewardedVideoWereSeen Server 3"}));
        }
    }
}

// Never loads the game data, so data stays null here and State() must not be used.
TEST_F(RewardsTest, ASeenVideoWithoutInternetOrGameDataChangesNothing) {
    network->reachable = false;
    Answers<RewardedVideoWereSeenServiceOutput> offline;
    ASSERT_TRUE(RunToEnd(ads->RewardedVideoWereSeen(offline.Callback())));
    EXPECT_TRUE(offline.only().isInternetNotReachable);
    EXPECT_EQ(server.requestCount(), 0u);
    // The first line is logged even without internet, and the second is never reached, which tells
    // the offline case apart from a failed reply with its three lines.
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"RewardedVideoWereSeen Server 1"}));

    // No game data held: the reward is unknown, so no account is touched; the caller still
    // learns when the next video counts.
    network->reachable = true;
    // The fixture's server now answers with code 0 and a time, so the missing game data is the
    // only thing that differs from a normal success.
    Answer("POST", "Ads/RewardedVideoWereSeen", 0, std::string(kNextVideo));
    Answers<RewardedVideoWereSeenServiceOutput> counted;
    ASSERT_TRUE(RunToEnd(ads->RewardedVideoWereSeen(counted.Callback())));
    EXPECT_TRUE(counted.only().isSucceeded);
    EXPECT_TRUE(counted.only().output.has_value());
}

// A reply that counts the video but names no time still pays; the next video time stays.
TEST_F(RewardsTest, ASeenVideoCountedWithoutATimeStillPays) {
    LoadGameData();
    // Code 0 without a model: the call succeeds but has no output.
    Answer("POST", "Ads/RewardedVideoWereSeen", 0);
    Answers<RewardedVideoWereSeenServiceOutput> untimed;
    ASSERT_TRUE(RunToEnd(ads->RewardedVideoWereSeen(untimed.Callback())));
    EXPECT_TRUE(untimed.only().isSucceeded);
    EXPECT_FALSE(untimed.only().output.has_value());
    // The payment depends on the result and the game data, not on the time, so 400 still becomes
    // 420.
    EXPECT_EQ(journal, (Journal{"coins 400>420"}));
    // The loaded game data named no next video time, so the field was empty before and must not be
    // filled with a default.
    EXPECT_FALSE(data->nextValidVideoAdTime.has_value());
}

}  // namespace
