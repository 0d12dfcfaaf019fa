// The start-up service against the fake game server: what it keeps from the first game-data
// reply, how later replies update the same objects (events in mapping order), the local sound
// settings, the server-time offset, and the replies that must change nothing.

#include "startup_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace StartupTest;
using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::ManualDeviceClock;
using Mafia::Core::Time::ScopedDeviceClock;
using Mafia::Core::Time::TimeSpan;
using Mafia::Domain::Enums::SetupType;
using Mafia::Services::Badge::BadgeModel;
using Mafia::Services::Infrastructure::ServerTime;
using Mafia::Services::Infrastructure::ServiceResponse;
using Mafia::Services::Platform::Platform;
using Mafia::Services::Startup::IStartupService;
using Mafia::Services::Startup::Models::AccountDetailsServiceOutput;
using Mafia::Services::Startup::Models::Gender;
using Mafia::Services::Startup::Models::GetStartupDataServiceOutput;

// Runs the start-up service against the fake server and follows a reply into local state. The
// first game-data reply builds the kept data and hands its account object to the account holder;
// later replies write into those same objects, so pointers and event subscriptions taken after the
// first reply stay good. A game-data reply with a payload also overwrites the local sound volumes
// and saves them. Start-up data goes a different way: it is returned to the caller and sets the
// static offset of ServerTime, which the fixture resets after each test.
DateTime At(const char* iso) { return DateTime::ParseIso(iso).value(); }

// A later game-data reply: the same coins (the event fires anyway), the same inbox count (it
// does not), a new experience capacity only, no VIP date and no group.
const char* const kSecondReply =
    R"({"code":0,"model":{"accountDetails":{"avatarDetails":{"avatar":13,"crown":3,"frame":7},)"
    R"("avatarInventory":[1,2,5,12,13],"frameInventory":[1,7],"crownInventory":[3],"coins":2450,)"
    R"("displayName":"شیرِ شب","gems":30,"gemGift":0,"coinGift":0,"stickerCount":13,"gender":1,)"
    R"("isTrusted":false,"isModerator":true,"rate":false,"level":18,"isProfileCompleted":true,)"
    R"("renameAbilityCount":0,"score":1400,"experience":340,"musicVolume":0.1,"narratorVolume":0.2,)"
    R"("mobileNumber":"09121234567","soundEffectVolume":0.3,"experienceCapacity":650,)"
    R"("newInboxMessageCount":3,"userId":4815162342,"uniqueCode":"MF-7Q2K9","isRulesAccepted":true,)"
    R"("birthDate":"1998-03-21T00:00:00","lobbyVipDate":null,"group":null,"unclaimedAchivementCount":0,)"
    R"("nextValidVideoAdTime":null},"currentGameSetupType":null,)"
    R"("settings":{"friendlyGameCoin":120,"buyingLobbyVipGem":35},"isCafeBazaarOfferActive":true}})";

// Every change event of the account, by name, in the order raised.
struct EventRecorder {
    // Also holds displayName and vip, which write no entry in details, so positions in the two
    // lists do not correspond.
    std::vector<std::string> names;
    std::vector<std::string> details;  // name and arguments

    // The handlers keep a pointer to this recorder, so it must not be moved or destroyed while the
    // account can still raise events. Attach it after the first game-data reply, since the service
    // has no account before then.
    void Attach(AccountDetailsServiceOutput& a) {
        auto pair = [this](const char* name) {
            return [this, name](std::int32_t o, std::int32_t n) {
                names.push_back(name);
                details.push_back(std::string(name) + "(" + std::to_string(o) + "," + std::to_string(n) + ")");
            };
        };
        // The auto parameter serves both bool and integer events; std::to_string turns a bool into
        // 0 or 1, hence "hasGroup(0)".
        auto one = [this](const char* name) {
            return [this, name](auto v) {
                names.push_back(name);
                details.push_back(std::string(name) + "(" + std::to_string(v) + ")");
            };
        };
        a.onAvatarChanged.Subscribe([this](auto v) {
            names.push_back("avatar");
            details.push_back("avatar(" + std::to_string(v.avatar) + ")");
        });
        a.onCoinsChanged.Subscribe(pair("coins"));
        a.onDisplayNameChanged.Subscribe([this](std::string, std::string) { names.push_back("displayName"); });
        a.onGemsChanged.Subscribe(pair("gems"));
        a.onGemGiftChanged.Subscribe(pair("gemGift"));
        a.onCoinGiftChanged.Subscribe(pair("coinGift"));
        a.onStickerCountChanged.Subscribe(pair("stickerCount"));
        a.onLevelChanged.Subscribe(pair("level"));
        a.onScoreChanged.Subscribe(pair("score"));
        a.onHasGroupChanged.Subscribe(one("hasGroup"));
        a.onRatedChanged.Subscribe(one("rated"));
        a.newInboxMessageCountChanged.Subscribe(pair("inbox"));
        a.onVipChanged.Subscribe([this](DateTime) { names.push_back("vip"); });
        // Raised by the experience setter and the capacity setter alike, so one mapping leaves two
        // entries under this name.
        a.onExperienceChanged.Subscribe(pair("experience"));
        a.onUnclaimedAchivementCountChanged.Subscribe(one("achievements"));
    }
};

class StartupServiceTest : public StartupFixture {
protected:
    // The offset is static and would otherwise carry over into the next test.
    void TearDown() override { ServerTime::Reset(); }

    // Runs GetGameData to its end against this reply; the callback's responses.
    std::vector<IStartupService::GameDataResponse> GameData(const std::string& reply) {
        Answer("Startup/GetGameData", reply);
        std::vector<IStartupService::GameDataResponse> seen;
        EXPECT_TRUE(RunToEnd(service->GetGameData([&](const auto& r) { seen.push_back(r); })));
        EXPECT_EQ(seen.size(), 1u);
        return seen;
    }

    // Unlike GameData this installs no reply: the caller registers the route first, and so can
    // also use a handler that moves the clock.
    std::vector<IStartupService::StartupDataResponse> StartupData() {
        std::vector<IStartupService::StartupDataResponse> seen;
        EXPECT_TRUE(RunToEnd(service->GetStartupData([&](const auto& r) { seen.push_back(r); })));
        EXPECT_EQ(seen.size(), 1u);
        return seen;
    }

    std::shared_ptr<Mafia::Services::Startup::StartupService> service = MakeService();
};

TEST_F(StartupServiceTest, WithoutNetworkEveryOperationAnswersAtOnceAndSendsNothing) {
    network->reachable = false;
    std::vector<ServiceResponse<>> seen;
    // Takes the response type without output, so the three operations can share one list; the
    // lambdas check the output before passing their response on.
    auto record = [&](const ServiceResponse<>& r) { seen.push_back(r); };
    const std::vector<engine::Job> jobs = {
        service->GetGameData([&](const auto& r) {
            EXPECT_FALSE(r.output.has_value());
            record(r);
        }),
        service->GetStartupData([&](const auto& r) {
            EXPECT_FALSE(r.output.has_value());
            record(r);
        }),
        service->SetNotificationToken("t", record),
    };
    for (const engine::Job& job : jobs) EXPECT_TRUE(RunToEnd(job));
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& r : seen) {
        // Both flags are set: a missing connection counts as a network error too, so code that
        // asks only for isNetworkError also covers this case.
        EXPECT_TRUE(r.isInternetNotReachable);
        EXPECT_TRUE(r.isNetworkError);
        EXPECT_FALSE(r.isSucceeded);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(service->data(), nullptr);
}

TEST_F(StartupServiceTest, TheFirstGameDataReplyBuildsTheKeptStateAndSharesTheAccount) {
    const auto seen = GameData(ReadReply("GetGameData.json"));
    const auto data = service->data();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(seen[0].isSucceeded);
    ASSERT_TRUE(seen[0].output.has_value());
    // The output is the kept object itself and not a copy, so a caller that holds on to it sees
    // later replies.
    EXPECT_EQ(*seen[0].output, data);
    ASSERT_NE(data->accountDetails, nullptr);
    EXPECT_EQ(account->data(), data->accountDetails);
    // Counts how often the service handed over an account; a later reply must not raise it.
    EXPECT_EQ(account->setCount, 1);

    const AccountDetailsServiceOutput& a = *data->accountDetails;
    EXPECT_EQ(a.avatarDetails().avatar, 12);
    EXPECT_EQ(a.avatarInventory, (std::vector<std::int32_t>{1, 2, 5, 12}));
    EXPECT_EQ(a.coins(), 2450);
    EXPECT_EQ(a.displayName(), "شیرِ شب");
    EXPECT_EQ(a.gems(), 38);
    EXPECT_EQ(a.coinGift(), 200);
    EXPECT_EQ(a.level(), 17);
    EXPECT_EQ(a.score(), 1320);
    EXPECT_EQ(a.gender, Gender::Woman);
    EXPECT_TRUE(a.rated());
    EXPECT_TRUE(a.isTrusted);
    EXPECT_EQ(a.newInboxMessageCount(), 3);
    EXPECT_EQ(a.experience(), 340);
    EXPECT_EQ(a.experienceCapacity(), 500);
    EXPECT_EQ(a.userId, 4815162342);
    EXPECT_EQ(a.uniqueCode, "MF-7Q2K9");
    EXPECT_EQ(a.notificationToken, "fcm:d4Jx9QeZR0m3kLp7VtYb2w:APA91bH8s0Kq");
    EXPECT_EQ(a.mobileNumber, "09121234567");
    EXPECT_FLOAT_EQ(a.musicVolume, 0.6f);
    EXPECT_EQ(a.birthDate, At("1998-03-21T00:00:00Z"));
    EXPECT_EQ(a.lobbyVipDate(), At("2027-01-05T18:30:00Z"));
    EXPECT_EQ(a.nextValidVideoAdTime, At("2026-12-27T12:30:00Z"));
    EXPECT_EQ(a.unclaimedAchivementCount(), 2);
    EXPECT_TRUE(a.hasGroup());
    ASSERT_TRUE(a.group.has_value());
    EXPECT_EQ(a.group->id, 90210);
    EXPECT_EQ(a.group->title, "شب‌گردها");
    EXPECT_EQ(a.group->badge, (BadgeModel{.iconId = 4, .backgroundId = 9}));

    ASSERT_NE(data->settings, nullptr);
    EXPECT_EQ(data->settings->friendlyGameCoin, 100);
    EXPECT_EQ(data->settings->buyingVipLobbyGem, 30);  // from "buyingLobbyVipGem"
    EXPECT_EQ(data->settings->seasonalThirdRankGemReward, 100);
    EXPECT_EQ(data->currentGameSetupType, SetupType::Interrogator);
    EXPECT_FALSE(data->isCafeBazaarOfferActive);  // the reply said true
}

TEST_F(StartupServiceTest, ALaterReplyUpdatesTheSameObjectsInMappingOrderAndCallsBackWithoutOutput) {
    GameData(ReadReply("GetGameData.json"));
    const auto data = service->data();
    ASSERT_NE(data, nullptr);
    // Copies of the pointers, so the checks below compare object identity and not content.
    const auto accountObject = data->accountDetails;
    const auto settingsObject = data->settings;
    // Set by hand so that a reset to false can be told from a flag that was never touched. The
    // reply carries true, yet the flag must end false.
    data->isCafeBazaarOfferActive = true;
    EventRecorder events;
    // Attached only now, so the events of the first mapping are not recorded.
    events.Attach(*accountObject);

    const auto seen = GameData(kSecondReply);
    EXPECT_TRUE(seen[0].isSucceeded);
    // Only the first reply delivers an output; on later ones the caller reads data(), whose
    // objects have changed in place.
    EXPECT_FALSE(seen[0].output.has_value());
    EXPECT_EQ(service->data(), data);
    EXPECT_EQ(data->accountDetails, accountObject);
    EXPECT_EQ(data->settings, settingsObject);
    EXPECT_EQ(account->data(), accountObject);
    // Still 1: the holder keeps the same account, and with it the subscriptions already made on
    // it.
    EXPECT_EQ(account->setCount, 1);

    // No inbox event (unchanged count) and no VIP event (no date).
    EXPECT_EQ(events.names, (std::vector<std::string>{"avatar", "coins", "displayName", "gems", "gemGift", "coinGift",
                                                      "stickerCount", "level", "score", "hasGroup", "rated",
                                                      "experience", "experience", "achievements"}));
    // The arguments show old state against new: gems go from 38 to 30, while coins repeat 2450
    // because that setter does not compare. The two experience entries are the experience,
    // unchanged at 340, and then the capacity, from 500 to 650.
    EXPECT_EQ(events.details, (std::vector<std::string>{"avatar(13)", "coins(2450,2450)", "gems(38,30)",
                                                        "gemGift(5,0)", "coinGift(200,0)", "stickerCount(14,13)",
                                                        "level(17,18)", "score(1320,1400)", "hasGroup(0)", "rated(0)",
                                                        "experience(340,340)", "experience(500,650)",
                                                        "achievements(0)"}));
    const AccountDetailsServiceOutput& a = *accountObject;
    EXPECT_FALSE(a.group.has_value());
    EXPECT_FALSE(a.lobbyVipDate().has_value());
    EXPECT_FALSE(a.nextValidVideoAdTime.has_value());
    EXPECT_TRUE(a.isModerator);
    EXPECT_FALSE(a.isTrusted);
    EXPECT_EQ(a.renameAbilityCount, 0);
    EXPECT_EQ(a.avatarInventory.back(), 13);
    EXPECT_EQ(settingsObject->friendlyGameCoin, 120);
    EXPECT_EQ(settingsObject->buyingVipLobbyGem, 35);
    // A missing number arrives as 0 and overwrites the earlier 250; replies are not merged key by
    // key.
    EXPECT_EQ(settingsObject->rankedGameCoin, 0);  // missing from this reply
    EXPECT_FALSE(data->currentGameSetupType.has_value());
    EXPECT_FALSE(data->isCafeBazaarOfferActive);
}

TEST_F(StartupServiceTest, AChangedInboxCountAndAVipDateAreAnnouncedOnALaterReply) {
    GameData(ReadReply("GetGameData.json"));
    EventRecorder events;
    events.Attach(*service->data()->accountDetails);
    std::string reply = ReadReply("GetGameData.json");
    // The text has to match the reply file down to the space after the colon. The check below
    // guards the replace, since std::string::replace throws when given npos.
    const std::string from = R"("newInboxMessageCount": 3)";
    ASSERT_NE(reply.find(from), std::string::npos);
    reply.replace(reply.find(from), from.size(), R"("newInboxMessageCount": 5)");
    GameData(reply);
    EXPECT_EQ(std::count(events.details.begin(), events.details.end(), "inbox(3,5)"), 1);
    // The date is the same as before and is announced all the same, while the inbox event needs a
    // changed count.
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "vip"), 1);
    // A group again: a new record with the badge decoded.
    EXPECT_TRUE(service->data()->accountDetails->hasGroup());
    EXPECT_EQ(service->data()->accountDetails->group->badge, (BadgeModel{.iconId = 4, .backgroundId = 9}));
}

TEST_F(StartupServiceTest, TheServerVolumesReplaceTheLocalOnesAndAreSaved) {
    std::vector<float> musicEvents;
    settingsService->musicVolumeChanged.Subscribe([&](float, float n) { musicEvents.push_back(n); });
    GameData(ReadReply("GetGameData.json"));
    const auto& general = settingsService->generalSettings();
    EXPECT_FLOAT_EQ(general->musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(general->soundEffectVolume(), 0.75f);
    EXPECT_FLOAT_EQ(general->narratorVolume(), 0.9f);
    EXPECT_EQ(musicEvents, (std::vector<float>{0.6f}));

    GameData(kSecondReply);  // every reply, not only the first
    storage.Relaunch();
    // A second service is built from the repository after the relaunch: it sees 0.1, 0.2 and 0.3
    // only if the volumes were saved as part of handling the reply.
    const Mafia::Services::Settings::SettingsService reloaded(storage.repository);
    EXPECT_FLOAT_EQ(reloaded.generalSettings()->musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(reloaded.generalSettings()->narratorVolume(), 0.2f);
    EXPECT_FLOAT_EQ(reloaded.generalSettings()->soundEffectVolume(), 0.3f);
}

TEST_F(StartupServiceTest, RepliesWithoutAPayloadChangeNothing) {
    // A refusal that still carries a model (another player's coins, say) is no account state.
    std::string refusedWithModel = ReadReply("GetGameData.json");
    // The literal is nine characters long, which is the length replaced below; turning the code
    // from 0 to 3 leaves the model in place.
    const auto code = refusedWithModel.find("\"code\": 0");
    ASSERT_NE(code, std::string::npos);
    refusedWithModel.replace(code, 9, "\"code\": 3");
    // The first entry is a success by its code and the others are failures; what they share is
    // that no payload reaches the service.
    const std::vector<std::pair<const char*, fakeserver::Reply>> failures = {
        {"succeeded without a model", {.status = 200, .body = R"({"code":0,"message":null})"}},
        {"refused with a model", {.status = 200, .body = refusedWithModel}},
        {"server error", {.status = 500, .body = ""}},
        {"result code", {.status = 200, .body = R"({"code":3,"message":"x"})"}},
        {"not JSON", {.status = 200, .body = "<html>"}},
    };
    // Before any success: no data, no volumes written.
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        server.AddRoute("GET", "/api/v1/Startup/GetGameData", reply);
        std::vector<IStartupService::GameDataResponse> seen;
        ASSERT_TRUE(RunToEnd(service->GetGameData([&](const auto& r) { seen.push_back(r); })));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].output.has_value());
        EXPECT_EQ(service->data(), nullptr);
        EXPECT_EQ(account->data(), nullptr);
        // 1.0 is the volume before a reply has been applied, so it shows that nothing was written.
        EXPECT_FLOAT_EQ(settingsService->generalSettings()->musicVolume(), 1.0f);
    }
    // After one: the kept state stays as it was.
    GameData(ReadReply("GetGameData.json"));
    const auto data = service->data();
    EventRecorder events;
    // The coins setter, among others, raises its event even for an equal value, so an empty record
    // at the end shows that no mapping ran at all.
    events.Attach(*data->accountDetails);
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        server.AddRoute("GET", "/api/v1/Startup/GetGameData", reply);
        ASSERT_TRUE(RunToEnd(service->GetGameData({})));
        EXPECT_EQ(service->data(), data);
        EXPECT_EQ(data->accountDetails->coins(), 2450);
        EXPECT_FLOAT_EQ(settingsService->generalSettings()->musicVolume(), 0.6f);
    }
    EXPECT_TRUE(events.names.empty());
}

TEST_F(StartupServiceTest, TheServerTimeIsTheReplyTimeLessTheWholeRequestTime) {
    // Worked through: the request starts at 11:58:00 and ends at 11:58:03 on this clock, and the
    // reply says 12:00:10. Less the three seconds that gives 12:00:07, so the offset is 2 minutes
    // 4 seconds. Five seconds later the clock shows 11:58:08 and the server time is 12:00:12.
    ManualDeviceClock clock(At("2026-12-27T11:58:00Z"));
    // Declared after the clock, so it is destroyed first, while the clock it was given still
    // exists.
    ScopedDeviceClock use(clock);
    // The request takes three seconds on the device's clock.
    server.AddHandler("GET", "/api/v1/Startup/GetStartupData", [&clock](const fakeserver::RecordedRequest&) {
        // Moving the clock inside the handler makes time pass between sending and receiving,
        // without a real wait.
        clock.Advance(TimeSpan::FromSeconds(3));
        return fakeserver::Reply{.body = ReadReply("GetStartupData.json")};
    });
    const auto seen = StartupData();
    ASSERT_TRUE(seen[0].isSucceeded);
    ASSERT_TRUE(seen[0].output.has_value());
    const GetStartupDataServiceOutput& out = *seen[0].output;
    EXPECT_EQ(out.minVersion, "1.4.0");
    EXPECT_EQ(out.targetVersion, "1.7.0");
    EXPECT_EQ(out.tokenVersion, "1.6.2");
    EXPECT_EQ(out.tokenPlatform, Platform::CafeBazaar);
    EXPECT_EQ(out.updateLink, "https://example.invalid/download/latest");
    EXPECT_FALSE(out.updateMessage.empty());
    // The output keeps the server's own time; the three seconds are taken off only for the offset.
    EXPECT_EQ(out.serverTime, At("2026-12-27T12:00:10Z"));

    EXPECT_EQ(ServerTime::now(), At("2026-12-27T12:00:07Z"));
    clock.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerTime::now(), At("2026-12-27T12:00:12Z"));

    // A reply without a payload leaves the offset as it was.
    const std::int64_t offset = ServerTime::differenceTicks;
    // Takes the place of the handler above; with no model there is no server time to compute an
    // offset from.
    server.AddRoute("GET", "/api/v1/Startup/GetStartupData", {.body = R"({"code":0})"});
    const auto empty = StartupData();
    EXPECT_TRUE(empty[0].isSucceeded);
    EXPECT_FALSE(empty[0].output.has_value());
    EXPECT_EQ(ServerTime::differenceTicks, offset);
}

TEST_F(StartupServiceTest, TheNotificationTokenIsSentAndNothingLocalChanges) {
    GameData(ReadReply("GetGameData.json"));
    server.AddRoute("POST", "/api/v1/Startup/SetNotificationToken", {.body = R"({"code":0})"});
    // Drops the game-data request, so that the count below covers only the token.
    server.ClearRequests();
    std::vector<ServiceResponse<>> seen;
    ASSERT_TRUE(RunToEnd(service->SetNotificationToken("new-token", [&](const auto& r) { seen.push_back(r); })));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].isSucceeded);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"({"token":"new-token"})");
    // The account still has the token from the game-data reply, so data() cannot tell which token
    // was sent last.
    EXPECT_EQ(service->data()->accountDetails->notificationToken, "fcm:d4Jx9QeZR0m3kLp7VtYb2w:APA91bH8s0Kq");
}

}  // namespace
