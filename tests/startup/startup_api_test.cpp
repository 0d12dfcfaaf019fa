// The start-up, settings and voice-server areas against the fake game server: each
// operation's request as it arrives (method, path, query, exact body) and the decoding of
// realistic replies, including the keys a reply may leave out.

#include "startup_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/WebApi/Settings/SettingsApi.hpp"
#include "Scripts/WebApi/VoiceServer/VoiceServerApi.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace StartupTest;
using RestTest::Calls;
using Mafia::Core::Time::DateTime;
using Mafia::Domain::Enums::SetupType;
using Mafia::Services::Platform::Platform;
using Mafia::Services::Startup::Models::Gender;
namespace web = Mafia::WebApi;
namespace models = Mafia::WebApi::Startup::Models;

// Sends single operations of the web API classes to a local fake server and checks both
// directions: the request as the server recorded it, and the payload decoded from its reply. A
// call on an API object only makes a job; Exchange puts the reply in place, clears old requests
// and then runs that job. The decoding tests collect the callback's result in a Calls object, and
// Only hands back its single response for the field checks.
DateTime At(const char* iso) { return DateTime::ParseIso(iso).value(); }

class StartupApiTest : public StartupFixture {
protected:
    // Runs the job against `reply` on every route and returns the one request that arrived.
    std::optional<fakeserver::RecordedRequest> Exchange(const engine::Job& job, const std::string& reply) {
        // As the default for every route it also answers a request to a wrong path, and the
        // mistake then shows in the caller's path comparison.
        server.SetDefaultReply({.status = 200, .body = reply});
        // Requests left from an earlier exchange in the same test would break the count below.
        server.ClearRequests();
        if (!RunToEnd(job)) {
            // ADD_FAILURE with a return, because the fatal ASSERT macros cannot be used in a
            // function that returns a value.
            ADD_FAILURE() << "the job did not end";
            return std::nullopt;
        }
        const auto seen = server.requests();
        // Exactly one: a repeated or additional request fails here even if its content is right.
        if (seen.size() != 1) {
            ADD_FAILURE() << "expected one request, got " << seen.size();
            return std::nullopt;
        }
        return seen.front();
    }

    // Returns a reference into `calls`, so `calls` must outlive the result. The expectation also
    // fails when the callback ran more than once.
    template <class TPayload>
    const web::Infrastructure::HttpResponse<TPayload>& Only(const Calls<TPayload>& calls) {
        EXPECT_EQ(calls.responses.size(), 1u);
        return calls.responses.front();
    }

public:
    // Public because the lambdas in the operation table reach these members through a
    // StartupApiTest reference; from a test class derived from it, protected members would not be
    // accessible that way.
    std::shared_ptr<web::Startup::StartupApi> api = MakeStartupApi();
    std::shared_ptr<web::Settings::SettingsApi> settingsApi =
        std::make_shared<web::Settings::SettingsApi>(std::make_shared<web::Infrastructure::RestTransport>(transport()));
};

struct Operation {
    const char* name;
    // Makes the job without running it. The function passed in is called when the typed callback
    // fires, which hides the differing payload types from the table.
    std::function<engine::Job(StartupApiTest&, std::function<void()>)> call;
    const char* method;
    const char* path;
    std::vector<fakeserver::Field> query;
    // Compared as exact text, so key order, escaping and number format are part of the contract.
    std::string body;
};

TEST_F(StartupApiTest, EveryOperationSendsItsRequest) {
    const std::vector<Operation> operations = {
        {"GetStartupData",
         [](StartupApiTest& t, std::function<void()> done) {
             // The generic lambda accepts any response type and drops it; this table checks
             // requests, not decoding.
             return t.api->GetStartupData([done](auto) { done(); });
         },
         "GET", "Startup/GetStartupData", {{"Platform", "1"}}, ""},
        {"GetGameData",
         [](StartupApiTest& t, std::function<void()> done) {
             return t.api->GetGameData([done](auto) { done(); });
         },
         "GET", "Startup/GetGameData", {}, ""},
        {"SetNotificationToken",
         [](StartupApiTest& t, std::function<void()> done) {
             // The quote in the token checks escaping: it has to arrive with a backslash before it
             // inside the JSON string.
             return t.api->SetNotificationToken("fcm:abc\"1", [done](auto) { done(); });
         },
         "POST", "Startup/SetNotificationToken", {}, R"({"token":"fcm:abc\"1"})"},
        // No token: the member is left out.
        {"SetNotificationToken without a token",
         [](StartupApiTest& t, std::function<void()> done) {
             return t.api->SetNotificationToken(std::nullopt, [done](auto) { done(); });
         },
         "POST", "Startup/SetNotificationToken", {}, "{}"},
        // The arguments come as sound effect, music, narrator; the keys as music, sound effect, narrator.
        {"SetSoundsVolume",
         [](StartupApiTest& t, std::function<void()> done) {
             // Three different values, so a swapped pair would show: 0.2 is the sound effect and
             // lands under the second key, 0.5 is the music and comes first. 1.0f is written as 1.
             return t.settingsApi->SetSoundsVolume(0.2f, 0.5f, 1.0f, [done](auto) { done(); });
         },
         "POST", "Settings/SetSoundsVolume", {},
         R"({"musicVolume":0.5,"soundEffectVolume":0.2,"narratorVolume":1})"},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        int calls = 0;
        // The counter goes up while Exchange runs the job, so it can be checked right after. A
        // reply with only a code is enough, as the payload is ignored.
        const auto request = Exchange(op.call(*this, [&calls] { ++calls; }), R"({"code":0})");
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(request->method, op.method);
        EXPECT_EQ(request->path, std::string("/api/v1/") + op.path);
        EXPECT_EQ(request->query, op.query);
        // The parsed query may look the same for a bare path and one ending in a lone question
        // mark, so the raw target is searched.
        if (op.query.empty()) {
            EXPECT_EQ(request->target.find('?'), std::string::npos);
        }
        EXPECT_EQ(request->body, op.body);
    }
}

TEST_F(StartupApiTest, ThePlatformIsReadWhenTheJobRunsNotWhenItIsMade) {
    // The number changes between making and running the job. Seeing 2 in the query, and a single
    // question to the platform, shows that the value is fetched during the run and not captured
    // earlier.
    platform->number = 1;
    Calls<models::StartupDataApiOutput> calls;
    engine::Job job = api->GetStartupData(calls.Callback());
    EXPECT_EQ(platform->asked, 0);
    platform->number = 2;
    const auto request = Exchange(job, R"({"code":0})");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(platform->asked, 1);
    EXPECT_EQ(request->queryValue("Platform"), "2");
}

TEST_F(StartupApiTest, DecodesARealisticStartupReply) {
    Calls<models::StartupDataApiOutput> calls;
    ASSERT_TRUE(Exchange(api->GetStartupData(calls.Callback()), ReadReply("GetStartupData.json")));
    const auto& response = Only(calls);
    ASSERT_TRUE(response.isSucceeded());
    ASSERT_TRUE(response.payload().has_value());
    const models::StartupDataApiOutput& m = *response.payload();
    EXPECT_EQ(m.minVersion, "1.4.0");
    EXPECT_EQ(m.tokenPlatform, Platform::CafeBazaar);
    EXPECT_EQ(m.tokenVersion, "1.6.2");
    EXPECT_EQ(m.serverTime, At("2026-12-27T12:00:10Z"));
    EXPECT_EQ(m.targetVersion, "1.7.0");
    EXPECT_EQ(m.updateLink, "https://example.invalid/download/latest");
    // rfind with position 0 can match only at the start, which makes this a starts-with test.
    EXPECT_EQ(m.updateMessage.rfind("نسخه جدید بازی", 0), 0u);
}

TEST_F(StartupApiTest, AStartupReplyWithoutTheTokenKeysLeavesThemNull) {
    Calls<models::StartupDataApiOutput> calls;
    // tokenPlatform is an explicit null and tokenVersion is absent; both decode to an empty
    // optional. The link is a plain string, so its absence gives "" instead.
    ASSERT_TRUE(Exchange(api->GetStartupData(calls.Callback()),
                         R"({"code":0,"model":{"minVersion":"1.0.0","tokenPlatform":null,)"
                         R"("serverTime":"2026-12-27T12:00:00Z","targetVersion":"1.0.0"}})"));
    const auto& response = Only(calls);
    ASSERT_TRUE(response.payload().has_value());
    EXPECT_FALSE(response.payload()->tokenPlatform.has_value());
    EXPECT_FALSE(response.payload()->tokenVersion.has_value());
    EXPECT_EQ(response.payload()->updateLink, "");
}

TEST_F(StartupApiTest, DecodesARealisticGameDataReply) {
    Calls<models::GetGameDataApiOutput> calls;
    ASSERT_TRUE(Exchange(api->GetGameData(calls.Callback()), ReadReply("GetGameData.json")));
    const auto& response = Only(calls);
    ASSERT_TRUE(response.isSucceeded());
    ASSERT_TRUE(response.payload().has_value());
    const models::GetGameDataApiOutput& m = *response.payload();
    const models::AccountDetailsApiOutput& a = m.accountDetails;
    EXPECT_EQ(a.notificationToken, "fcm:d4Jx9QeZR0m3kLp7VtYb2w:APA91bH8s0Kq");
    EXPECT_EQ(a.avatarDetails.avatar, 12);
    EXPECT_EQ(a.avatarDetails.crown, 3);
    EXPECT_EQ(a.avatarDetails.frame, 7);
    EXPECT_EQ(a.avatarInventory, (std::vector<std::int32_t>{1, 2, 5, 12}));
    EXPECT_EQ(a.frameInventory, (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(a.crownInventory, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(a.coins, 2450);
    EXPECT_EQ(a.displayName, "شیرِ شب");
    EXPECT_EQ(a.gems, 38);
    EXPECT_EQ(a.gemGift, 5);
    EXPECT_EQ(a.coinGift, 200);
    EXPECT_EQ(a.stickerCount, 14);
    EXPECT_EQ(a.gender, Gender::Woman);
    EXPECT_TRUE(a.isTrusted);
    EXPECT_FALSE(a.isModerator);
    EXPECT_TRUE(a.rate);
    EXPECT_EQ(a.level, 17);
    EXPECT_TRUE(a.isProfileCompleted);
    EXPECT_EQ(a.renameAbilityCount, 1);
    EXPECT_EQ(a.score, 1320);
    EXPECT_EQ(a.experience, 340);
    EXPECT_FLOAT_EQ(a.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(a.narratorVolume, 0.9f);
    EXPECT_EQ(a.mobileNumber, "09121234567");
    EXPECT_FLOAT_EQ(a.soundEffectVolume, 0.75f);
    EXPECT_EQ(a.experienceCapacity, 500);
    EXPECT_EQ(a.newInboxMessageCount, 3);
    // Above 2147483647, so the value survives only in a field wider than 32 bits.
    EXPECT_EQ(a.userId, 4815162342);
    EXPECT_EQ(a.uniqueCode, "MF-7Q2K9");
    EXPECT_TRUE(a.isRulesAccepted);
    EXPECT_EQ(a.birthDate, At("1998-03-21T00:00:00Z"));
    EXPECT_EQ(a.lobbyVipDate, At("2027-01-05T18:30:00Z"));
    ASSERT_TRUE(a.group.has_value());
    EXPECT_EQ(a.group->title, "شب‌گردها");
    // At this level the badge is still JSON text inside a string; the start-up service turns it
    // into a BadgeModel.
    EXPECT_EQ(a.group->badge, R"({"iconId":4,"backgroundId":9})");
    EXPECT_EQ(a.group->id, 90210);
    EXPECT_EQ(a.unclaimedAchivementCount, 2);
    EXPECT_EQ(a.nextValidVideoAdTime, At("2026-12-27T12:30:00Z"));
    EXPECT_EQ(m.currentGameSetupType, SetupType::Interrogator);
    EXPECT_TRUE(m.isCafeBazaarOfferActive);
    const models::SettingsApiOutput& s = m.settings;
    // Compared by position, so the order here must match the expected numbers: rankedGameCoin is
    // second with 250, and seasonalSecondRankGemReward is second to last with 200.
    const std::vector<std::int32_t> settings = {
        s.friendlyGameCoin, s.rankedGameCoin, s.buyingRenameAbilityCoin, s.buyingGroupMemberCapacityGem,
        s.creatingGroupGem, s.groupMaxMember, s.addSetupGem, s.editSetupGem, s.buyingLobbyVipGem,
        s.lobbyVipDurationHours, s.videoSeenCoinsReward, s.seasonalFirstRankGemReward, s.seasonalLotteryGemReward,
        s.seasonalLotteryWinnerCount, s.seasonalSecondRankGemReward, s.seasonalThirdRankGemReward};
    EXPECT_EQ(settings, (std::vector<std::int32_t>{100, 250, 1000, 20, 50, 60, 15, 5, 30, 72, 40, 300, 25, 10, 200,
                                                   100}));
}

TEST_F(StartupApiTest, AGameDataReplyMayLeaveOutTheNullableKeys) {
    Calls<models::GetGameDataApiOutput> calls;
    // Some keys are null and others are absent; either way the optionals come out empty.
    // isCafeBazaarOfferActive is not nullable and falls back to false.
    ASSERT_TRUE(Exchange(api->GetGameData(calls.Callback()),
                         R"({"code":0,"model":{"accountDetails":{"coins":5,"gender":null,"group":null,)"
                         R"("lobbyVipDate":null},"settings":{"friendlyGameCoin":1}}})"));
    const auto& response = Only(calls);
    ASSERT_TRUE(response.payload().has_value());
    const auto& m = *response.payload();
    EXPECT_EQ(m.accountDetails.coins, 5);
    EXPECT_FALSE(m.accountDetails.gender.has_value());
    EXPECT_FALSE(m.accountDetails.birthDate.has_value());
    EXPECT_FALSE(m.accountDetails.lobbyVipDate.has_value());
    EXPECT_FALSE(m.accountDetails.nextValidVideoAdTime.has_value());
    EXPECT_FALSE(m.accountDetails.group.has_value());
    EXPECT_FALSE(m.currentGameSetupType.has_value());
    EXPECT_FALSE(m.isCafeBazaarOfferActive);
    EXPECT_EQ(m.settings.friendlyGameCoin, 1);
}

TEST_F(StartupApiTest, AReplyWithoutAModelSucceedsWithoutAPayload) {
    Calls<models::GetGameDataApiOutput> calls;
    // Success follows from the code and the payload from the model, so callers must check the
    // payload even when isSucceeded is true.
    ASSERT_TRUE(Exchange(api->GetGameData(calls.Callback()), R"({"code":0,"message":null})"));
    const auto& response = Only(calls);
    EXPECT_TRUE(response.isSucceeded());
    EXPECT_FALSE(response.payload().has_value());
}

TEST_F(StartupApiTest, TheVoiceServerRegistrationPostsToItsOwnUnversionedBase) {
    auto debugger = std::make_shared<PersistenceTest::RecordingDebugger>();
    web::VoiceServer::VoiceServerApi voice(requests, responses, serializer, debugger, http());
    // Sets the base address, so it has to come before ServerReady. The base ends in /api/ without
    // a version, unlike the /api/v1/ of the operations in the table.
    voice.CreateUrl(server.baseUrl());
    EXPECT_TRUE(debugger->Contains(server.baseUrl() + "/api/"));
    int calls = 0;
    bool succeeded = false;
    const auto request = Exchange(voice.ServerReady("instance-7", [&](web::Infrastructure::HttpResponse<> r) {
        ++calls;
        succeeded = r.isSucceeded();
    }),
                                  R"({"code":0})");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->path, "/api/Instances/InstanceInitialized");
    EXPECT_EQ(request->body, R"({"id":"instance-7"})");
}

}  // namespace
