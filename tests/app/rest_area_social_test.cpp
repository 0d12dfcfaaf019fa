// The lobby, profile, support, inbox, chat, advertisement, achievement and daily-reward areas
// of the REST client against the fake game server: what each operation puts on the wire
// (method, path, query, exact body) and how its reply reads, and the result codes the callers
// tell apart arriving as they were sent.

#include "rest_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/AchievementType.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/LobbyUserType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Domain/Enums/VerificationStatus.hpp"
#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"
#include "Scripts/WebApi/Ads/AdsApi.hpp"
#include "Scripts/WebApi/Chats/ChatsApi.hpp"
#include "Scripts/WebApi/FriednlyGames/FriendlyGamesApi.hpp"
#include "Scripts/WebApi/Inboxes/InboxApi.hpp"
#include "Scripts/WebApi/Rewards/RewardsApi.hpp"
#include "Scripts/WebApi/Support/SupportApi.hpp"
#include "Scripts/WebApi/Users/UsersApi.hpp"
#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace RestTest;
using fakeserver::Field;
using infra::HttpResponse;
using Mafia::Core::Time::DateTime;
using Mafia::Domain::Enums::AchievementType;
using Mafia::Domain::Enums::ApiResultCode;
using Mafia::Domain::Enums::LobbyUserType;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using Mafia::Domain::Enums::VerificationStatus;

namespace ads = Mafia::WebApi::Ads;
namespace ach = Mafia::WebApi::Achivments;
namespace fg = Mafia::WebApi::FriednlyGames;
namespace users = Mafia::WebApi::Users;
namespace support = Mafia::WebApi::Support;
namespace inbox = Mafia::WebApi::Inboxes;
namespace chats = Mafia::WebApi::Chats;

// Members not named here keep their defaults, so the time falls on the whole minute. The result is
// unwrapped without a check, so the parts must form a real date.
DateTime Utc(int year, int month, int day, int hour, int minute) {
    return DateTime::FromParts({.year = year, .month = month, .day = day, .hour = hour, .minute = minute}).value();
}

// What reached one operation's callback.
struct Outcome {
    // Counts up across calls while the other fields are overwritten, so Run can tell a callback
    // that never fired (0) or fired twice (2) from the single call it expects.
    int calls = 0;
    // Starts out false, so a callback that never ran cannot pass for a success.
    bool succeeded = false;
    // Also false at first: the error test expects true here, which an untouched Outcome cannot
    // satisfy.
    bool apiError = false;
    ApiResultCode code = ApiResultCode::Ok;
    // Holds no value when the response carries no message, which is different from an empty
    // message.
    std::optional<std::string> errorMessage;

    // A template because each operation has its own payload type, void included. It reads only the
    // parts that do not depend on the payload, so one Outcome serves them all.
    template <class TPayload>
    void Note(const HttpResponse<TPayload>& response) {
        ++calls;
        succeeded = response.isSucceeded();
        apiError = response.isApiError();
        code = response.resultCode();
        errorMessage = response.errorMessage();
    }
};

// A callback that notes the response and then checks its payload, which must be there.
template <class TPayload, class Check>
std::function<void(HttpResponse<TPayload>)> Read(Outcome& outcome, Check check) {
    // The outcome is captured by reference and must outlive the job that holds this callback. The
    // check is captured by value, so it can be a temporary lambda at the place of the call.
    return [&outcome, check](HttpResponse<TPayload> response) {
        // Noted before the assertion below, so the call count and result code are recorded even
        // when the payload is missing.
        outcome.Note(response);
        // A fatal assertion leaves only this lambda, not the test. That is enough to keep the
        // dereference below from touching an empty payload; the test itself goes on with its other
        // expectations.
        ASSERT_TRUE(response.payload().has_value()) << "the reply did not decode";
        check(*response.payload());
    };
}
// A callback that only notes the response (an operation without an output model, or a failure).
template <class TPayload = void>
std::function<void(HttpResponse<TPayload>)> Note(Outcome& outcome) {
    // TPayload cannot be deduced from the argument. Note(o) therefore means a response without a
    // model, and an operation that has one must be given its type, as in Note<LobbyDetails>(o), or
    // the callback will not match.
    return [&outcome](HttpResponse<TPayload> response) { outcome.Note(response); };
}

// Every API of these areas, wired as the container wires them.
struct Apis {
    // The pointers stay null until the fixture's SetUp fills them; the calls in the tables receive
    // the whole set and pick the one they need.
    std::shared_ptr<ads::AdsApi> ads;
    std::shared_ptr<ach::AchievementsApi> achievements;
    // RewardsApi lives in the same namespace as the achievements API although it has a header
    // folder of its own, hence the ach prefix.
    std::shared_ptr<ach::RewardsApi> rewards;
    std::shared_ptr<fg::FriendlyGamesApi> lobbies;
    std::shared_ptr<users::UsersApi> users;
    std::shared_ptr<support::SupportApi> support;
    std::shared_ptr<inbox::InboxApi> inbox;
    std::shared_ptr<chats::ChatsApi> chats;
};

using Call = std::function<engine::Job(Apis&, Outcome&)>;

// Adds the eight APIs and the Run helper to the shared REST fixture. Each test describes a call as
// a function that builds a job; Run answers it from the fake server and hands back both sides of
// the exchange, the request as received and the response as the callback saw it.
class RestAreaSocial : public RestFixture {
protected:
    void SetUp() override {
        // The base has to be set up first, because transport() and the server used below come from
        // it.
        RestFixture::SetUp();
        // One const transport is shared by all eight APIs, so none of them can change it under the
        // others.
        const auto t = std::make_shared<const infra::RestTransport>(transport());
        apis.ads = std::make_shared<ads::AdsApi>(t);
        apis.achievements = std::make_shared<ach::AchievementsApi>(t);
        apis.rewards = std::make_shared<ach::RewardsApi>(t);
        apis.lobbies = std::make_shared<fg::FriendlyGamesApi>(t);
        apis.users = std::make_shared<users::UsersApi>(t);
        apis.support = std::make_shared<support::SupportApi>(t);
        apis.inbox = std::make_shared<inbox::InboxApi>(t);
        apis.chats = std::make_shared<chats::ChatsApi>(t);
    }

    // Runs the call against a route answering `reply`; returns what reached the callback and
    // fills `seen` with the one request that arrived.
    Outcome Run(const Call& call, const std::string& method, const std::string& path, const std::string& reply,
                fakeserver::RecordedRequest& seen) {
        // A test sends many calls to the same server, and the counts below are only right if each
        // run starts from an empty record.
        server.ClearRequests();
        // The HTTP status is 200 even for the error replies. Success or failure is told apart by
        // the code inside the body, not by the status.
        server.AddRoute(method, "/api/v1/" + path, {.status = 200, .body = reply});
        // Declared before the job so that it is destroyed after it; the callback inside the job
        // keeps a reference to this object.
        Outcome outcome;
        // This only builds the job. The request must not leave until the job is run, which the
        // next expectation pins down.
        engine::Job job = call(apis, outcome);
        EXPECT_EQ(server.requestCount(), 0u) << "nothing goes out before the job runs";
        EXPECT_TRUE(RunToEnd(job));
        EXPECT_EQ(job.status(), engine::JobStatus::Finished);
        // Exactly one call: zero would mean a lost reply, two a reply delivered again.
        EXPECT_EQ(outcome.calls, 1);
        // By the time the job has finished, the request last seen by the preprocessor must already
        // have been released, without any help from the caller.
        EXPECT_TRUE(preprocessor->last()->isDisposed());
        const auto requests = server.requests();
        // A repeated send fails here as much as a missing one does.
        EXPECT_EQ(requests.size(), 1u);
        // The expectation above does not stop the run, so an empty record must not be indexed. In
        // that case `seen` keeps whatever the caller passed in.
        if (!requests.empty()) seen = requests.front();
        // Several cases use one path with different replies, AddLobby for example, so the route is
        // taken away before the next case adds its own. The checks above are non-fatal, so this
        // line is reached even after a failed one.
        server.RemoveRoute(method, "/api/v1/" + path);
        return outcome;
    }

    // Filled anew by SetUp for each test, and passed by reference to each call that Run makes.
    Apis apis;
};

// Table-driven: each row gives a call, the request it must produce and the model to answer with.
// The row's own callback checks the decoded model, and the loop at the end checks the request. A
// new operation needs only a new row.
TEST_F(RestAreaSocial, EveryOperationSendsItsRequestAndReadsItsReply) {
    struct Case {
        // Shown with each failure of the row, so it should say what sets the row apart from others
        // on the same path.
        const char* name;
        std::string method;
        // Relative to /api/v1/, which both Run and the final comparison put in front.
        std::string path;
        // Names and values in decoded form and in order: the row that looks up a player by code
        // lists its value as AB 12&x, without any escapes.
        std::vector<Field> query;
        std::string body;   // exactly as it arrives
        std::string model;  // the reply's model, as JSON text; empty for an envelope without one
        // Builds the job and attaches the callback with the row's payload checks. It must pass on
        // the Outcome it is given, or Run will count no calls.
        Call call;
    };
    // Only three members are set. The optional ones must then be missing from the body, while
    // isVip, a plain bool, still goes out as false.
    const fg::Models::CreateLobbyApiInput plainLobby{.setupType = SetupType::RolePlaying, .id = 7, .skinId = 3};
    // Sets the members the plain lobby leaves out. The custom setup id, 12345678901, is above
    // 4294967295 and so would not survive a 32-bit integer. The capitalised member names must
    // appear in the body with the same capitals.
    const fg::Models::CreateLobbyApiInput vipLobby{.password = "p@ss word",
                                                   .setupType = SetupType::Commando,
                                                   .id = 7,
                                                   .skinId = 3,
                                                   .customSetupId = 12345678901,
                                                   .isVip = true,
                                                   .IntroductionTurnSeconds = 30,
                                                   .TurnSeconds = 45,
                                                   .DefendingSeconds = 40,
                                                   .ChallengeSeconds = 20};
    // A single blank, not an empty string. The GET rows expect a body that is really empty, so the
    // two must not be mixed up.
    const std::string space = " ";  // the body of a POST without a model

    // The rows run in this order but do not depend on each other, since Run clears the requests
    // and removes the route each time. The lambdas that need a lobby input hold their own copy of
    // it.
    const std::vector<Case> cases = {
        // Advertisements: both reports are the same request; only their replies read differently.
        {"RewardedVideoWereSeen", "POST", "Ads/RewardedVideoWereSeen", {}, space,
         R"({"nextValidTime":"2026-12-27T12:30:00Z"})",
         [](Apis& a, Outcome& o) {
             // The trailing Z marks UTC, so 12:30 in the text must come out as 12:30 UTC, with no
             // shift to the local zone.
             return a.ads->RewardedVideoWereSeen(Read<ads::Models::MarkAdAsSeenApiOutput>(
                 o, [](const auto& m) { EXPECT_EQ(m.nextValidTime, Utc(2026, 12, 27, 12, 30)); }));
         }},
        {"VerifyEnergyRewardedVideoAd without a time", "POST", "Ads/RewardedVideoWereSeen", {}, space, "{}",
         [](Apis& a, Outcome& o) {
             // An empty model is still a model: Read finds a payload, and only the time inside it
             // has no value.
             return a.ads->VerifyEnergyRewardedVideoAd(Read<ads::Models::VerifyEnergyRewardedVideoAdApiOutput>(
                 o, [](const auto& m) { EXPECT_FALSE(m.nextValidTime.has_value()); }));
         }},

        // Achievements and the daily reward.
        {"ClaimAchievement", "POST", "Achievements/ClaimAchievement", {}, R"({"type":4})", "",
         [](Apis& a, Outcome& o) { return a.achievements->ClaimAchievement(AchievementType::PlayedMinutes, Note(o)); }},
        {"GetAchievements", "GET", "Achievements/GetAchievements", {}, "",
         R"([{"star":2,"type":4,"maxValue":600,"currentValue":125,"coinReward":50,"claimable":true},)"
         R"({"star":3,"type":0,"maxValue":10,"currentValue":10,"coinReward":null}])",
         [](Apis& a, Outcome& o) {
             // Type 4 stands for PlayedMinutes in both directions: the claim row above sends it as
             // a number, and this reply is read back from one.
             return a.achievements->GetAchievements(
                 Read<std::vector<ach::Models::AchievementApiOutput>>(o, [](const auto& list) {
                     // Fatal, so that a short list ends the check here instead of being indexed
                     // past its end.
                     ASSERT_EQ(list.size(), 2u);
                     EXPECT_EQ(list[0].type, AchievementType::PlayedMinutes);
                     EXPECT_EQ(list[0].currentValue, 125);
                     EXPECT_EQ(list[0].coinReward, 50);
                     // The gemReward key is missing from this entry altogether, and that reads as
                     // no value rather than zero.
                     EXPECT_FALSE(list[0].gemReward.has_value());
                     EXPECT_TRUE(list[0].claimable);
                     EXPECT_EQ(list[1].star, 3);
                     // Here the key is present but null, which must read the same as a missing
                     // key.
                     EXPECT_FALSE(list[1].coinReward.has_value());
                     // The second entry has no claimable key; a plain bool falls back to false.
                     EXPECT_FALSE(list[1].claimable);
                 }));
         }},
        {"ClaimDailyReward", "POST", "Rewards/ClaimDailyReward", {}, space, "",
         [](Apis& a, Outcome& o) { return a.rewards->ClaimDailyReward(Note(o)); }},

        // Lobbies.
        {"BanUser", "POST", "FriendlyGames/BanUser", {}, R"({"userId":9000000001})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->BanUser(9000000001, Note(o)); }},
        {"UnBanUser", "POST", "FriendlyGames/UnBanUser", {}, R"({"userId":9000000001})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->UnBanUser(9000000001, Note(o)); }},
        {"AddLobby, plain: the absent values stay out", "POST", "FriendlyGames/AddLobby", {},
         R"({"setupType":2,"id":7,"skinId":3,"isVip":false})",
         R"({"id":"L-1","RequiredUserCount":12,"users":[{"id":5,"type":0}]})",
         [plainLobby](Apis& a, Outcome& o) {
             // The expected body shows the encoding rules: enums go out as numbers (RolePlaying is
             // 2), keys keep a fixed order, and password, customSetupId and the turn lengths are
             // left out instead of being sent as null.
             return a.lobbies->AddLobby(plainLobby, Read<fg::Models::LobbyDetailsApiOutput>(o, [](const auto& m) {
                                            EXPECT_EQ(m.id, "L-1");
                                            // This reply spells the key with a capital R, the VIP
                                            // row with a small one; both must land in the same
                                            // member.
                                            EXPECT_EQ(m.RequiredUserCount, 12);
                                            EXPECT_FALSE(m.requiredHoursToActivateTrusted.has_value());
                                            ASSERT_EQ(m.users.size(), 1u);
                                            // Type 0 in the reply is the lobby manager.
                                            EXPECT_EQ(m.users[0].type, LobbyUserType::LobbyManager);
                                        }));
         }},
        {"AddLobby, VIP: capitalised turn lengths; a reply key of either case", "POST", "FriendlyGames/AddLobby", {},
         R"({"password":"p@ss word","setupType":0,"id":7,"skinId":3,"customSetupId":12345678901,"isVip":true,)"
         R"("IntroductionTurnSeconds":30,"TurnSeconds":45,"DefendingSeconds":40,"ChallengeSeconds":20})",
         R"({"id":"L-2","requiredUserCount":10,"isVip":true,"requiredHoursToActivateTrusted":20})",
         [vipLobby](Apis& a, Outcome& o) {
             return a.lobbies->AddLobby(vipLobby, Read<fg::Models::LobbyDetailsApiOutput>(o, [](const auto& m) {
                                            // Sent as requiredUserCount with a small r, yet it
                                            // fills the capitalised member, so the key match
                                            // cannot depend on case.
                                            EXPECT_EQ(m.RequiredUserCount, 10);
                                            EXPECT_TRUE(m.isVip);
                                            EXPECT_EQ(m.requiredHoursToActivateTrusted, 20);
                                        }));
         }},
        {"GetBannedUsers", "GET", "FriendlyGames/GetBannedUsers", {}, "", R"([{"displayName":"رضا","id":9000000001}])",
         [](Apis& a, Outcome& o) {
             return a.lobbies->GetBannedUsers(
                 Read<std::vector<fg::Models::BannedUserApiOutput>>(o, [](const auto& list) {
                     ASSERT_EQ(list.size(), 1u);
                     EXPECT_EQ(list[0].displayName, "رضا");
                     // 9000000001 is more than 32 bits can hold, so a narrower id type anywhere on
                     // the way would show here.
                     EXPECT_EQ(list[0].id, 9000000001);
                 }));
         }},
        {"GetLobbies", "GET", "FriendlyGames/GetLobbies", {}, "",
         R"([{"creatorDisplayName":"علی","hasPassword":true,"id":"L-1","requiredUserCount":12,"setupType":2,)"
         R"("title":"شب","userCount":4,"moderatorCount":1,"level":3,"customGameRoles":[0,30],"isVip":false}])",
         [](Apis& a, Outcome& o) {
             return a.lobbies->GetLobbies(Read<std::vector<fg::Models::LobbyApiOutput>>(o, [](const auto& list) {
                 ASSERT_EQ(list.size(), 1u);
                 EXPECT_EQ(list[0].id, "L-1");
                 EXPECT_TRUE(list[0].hasPassword);
                 EXPECT_EQ(list[0].requiredUserCount, 12);
                 EXPECT_EQ(list[0].setupType, SetupType::RolePlaying);
                 // Lists of enums arrive as plain numbers: 0 is Godfather and 30 is MafiaDoctor.
                 // The order sent is the order kept.
                 EXPECT_EQ(list[0].customGameRoles,
                           (std::vector<RolePlayingGameRole>{RolePlayingGameRole::Godfather,
                                                             RolePlayingGameRole::MafiaDoctor}));
                 EXPECT_EQ(list[0].moderatorCount, 1);
             }));
         }},
        {"GetLobbies, none open", "GET", "FriendlyGames/GetLobbies", {}, "", "[]",
         [](Apis& a, Outcome& o) {
             // An empty array must count as a decoded payload with nothing in it. Read would fail
             // first if it were taken for a missing model.
             return a.lobbies->GetLobbies(Read<std::vector<fg::Models::LobbyApiOutput>>(
                 o, [](const auto& list) { EXPECT_TRUE(list.empty()); }));
         }},
        {"GetLobbyLevels", "GET", "FriendlyGames/GetLobbyLevels", {{"lobbyId", "abc"}}, "",
         R"({"playedHours":12,"levels":[{"level":2,"maxHours":30},{"level":1,"maxHours":10}]})",
         [](Apis& a, Outcome& o) {
             return a.lobbies->GetLobbyLevels("abc", Read<fg::Models::LobbyLevelApiOutput>(o, [](const auto& m) {
                                                  EXPECT_EQ(m.playedHours, 12);
                                                  ASSERT_EQ(m.levels.size(), 2u);
                                                  // The reply lists level 2 before level 1, and it has
                                                  // to stay that way; nothing sorts the levels on the
                                                  // way in.
                                                  EXPECT_EQ(m.levels[0].level, 2);
                                                  EXPECT_EQ(m.levels[0].maxHours, 30);
                                              }));
         }},
        {"GetLobbyDetails", "GET", "FriendlyGames/GetLobbyDetails", {}, "",
         R"({"id":"L-1","level":2,"setupType":1,"title":"شب","customGameRoles":[],"RequiredUserCount":10,)"
         R"("skinId":4,"currentMonthPlayedHours":33,"users":[{"id":5,"type":1,"isReady":true},)"
         R"({"avatarDetails":{"avatar":3,"crown":1,"frame":6},"displayName":"مدیر","id":9000000002,"type":2,)"
         R"("isSpeaking":true,"moderatorPosition":2}]})",
         [](Apis& a, Outcome& o) {
             return a.lobbies->GetLobbyDetails(Read<fg::Models::LobbyDetailsApiOutput>(o, [](const auto& m) {
                 EXPECT_EQ(m.title, "شب");
                 EXPECT_EQ(m.skinId, 4);
                 EXPECT_EQ(m.currentMonthPlayedHours, 33);
                 ASSERT_EQ(m.users.size(), 2u);
                 // The first user has no moderatorPosition key, the second has position 2, so one
                 // list covers both states.
                 EXPECT_FALSE(m.users[0].moderatorPosition.has_value());
                 const auto& moderator = m.users[1];
                 EXPECT_EQ(moderator.id, 9000000002);
                 // Type 2 is a moderator. The first user in this reply has type 1, so a value
                 // carried over from the neighbour would be noticed.
                 EXPECT_EQ(moderator.type, LobbyUserType::Moderator);
                 EXPECT_EQ(moderator.moderatorPosition, 2);
                 // Nested objects are decoded too: frame 6 comes from inside avatarDetails.
                 EXPECT_EQ(moderator.avatarDetails.frame, 6);
                 EXPECT_TRUE(moderator.isSpeaking);
             }));
         }},
        {"JoinLobby as a player", "POST", "FriendlyGames/JoinLobby", {},
         R"({"asGhost":false,"id":"L-1","password":"12 34"})", R"({"id":"L-1"})",
         [](Apis& a, Outcome& o) {
             // The arguments are id, ghost flag and password, while the body puts asGhost first.
             // The blank inside the password must survive.
             return a.lobbies->JoinLobby(
                 "L-1", false, "12 34",
                 Read<fg::Models::LobbyDetailsApiOutput>(o, [](const auto& m) { EXPECT_EQ(m.id, "L-1"); }));
         }},
        {"JoinLobby as a ghost, no password", "POST", "FriendlyGames/JoinLobby", {}, R"({"asGhost":true,"id":"L-1"})",
         R"({"id":"L-1"})",
         [](Apis& a, Outcome& o) {
             // Without a password the key is left out of the body. The payload is not checked
             // here, but its type still has to be named for the callback to fit.
             return a.lobbies->JoinLobby("L-1", true, std::nullopt, Note<fg::Models::LobbyDetailsApiOutput>(o));
         }},
        {"KickFromLobby", "POST", "FriendlyGames/KickFromLobby", {}, R"({"userId":42})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->KickFromLobby(42, Note(o)); }},
        {"LeaveLobby", "POST", "FriendlyGames/LeaveLobby", {}, space, "",
         [](Apis& a, Outcome& o) { return a.lobbies->LeaveLobby(Note(o)); }},
        {"SetReadyState", "POST", "FriendlyGames/SetReadyState", {}, R"({"isReady":true})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->SetReadyState(true, Note(o)); }},
        {"StartGame", "POST", "FriendlyGames/StartGame", {}, space, "",
         [](Apis& a, Outcome& o) { return a.lobbies->StartGame(Note(o)); }},
        {"TransferOwnership", "POST", "FriendlyGames/TransferOwnership", {}, R"({"userId":43})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->TransferOwnership(43, Note(o)); }},
        {"SetModerator", "POST", "FriendlyGames/SetModerator", {}, R"({"position":2,"userId":44})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->SetModerator(44, 2, Note(o)); }},
        {"RemoveModerator", "POST", "FriendlyGames/RemoveModerator", {}, R"({"userId":44})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->RemoveModerator(44, Note(o)); }},
        {"RemoveLobby", "POST", "FriendlyGames/RemoveLobby", {}, R"({"lobbyId":"L-1","reason":"بی \"احترامی\""})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->RemoveLobby("L-1", "بی \"احترامی\"", Note(o)); }},
        {"AddLobbyName", "POST", "FriendlyGames/AddLobbyName", {}, R"({"name":"شب‌های مافیا"})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->AddLobbyName("شب‌های مافیا", Note(o)); }},
        {"EditLobbyName", "POST", "FriendlyGames/EditLobbyName", {}, R"({"id":5,"name":"تازه"})", "",
         [](Apis& a, Outcome& o) { return a.lobbies->EditLobbyName(5, "تازه", Note(o)); }},
        {"GetLobbyNames", "GET", "FriendlyGames/GetLobbyNames", {}, "",
         R"({"lobbyNames":[{"editable":true,"id":5,"name":"شب","status":1,"level":3,"isTrustedActive":false}],)"
         R"("registrableCount":2,"addLobbyNameCoin":500,"editLobbyNameCoin":200})",
         [](Apis& a, Outcome& o) {
             return a.lobbies->GetLobbyNames(Read<fg::Models::LobbyNamesApiOutput>(o, [](const auto& m) {
                 ASSERT_EQ(m.lobbyNames.size(), 1u);
                 EXPECT_EQ(m.lobbyNames[0].id, 5);
                 // Status 1 in the reply is Accepted.
                 EXPECT_EQ(m.lobbyNames[0].status, VerificationStatus::Accepted);
                 EXPECT_TRUE(m.lobbyNames[0].editable);
                 EXPECT_EQ(m.registrableCount, 2);
                 EXPECT_EQ(m.addLobbyNameCoin, 500);
                 EXPECT_EQ(m.editLobbyNameCoin, 200);
             }));
         }},

        // Profiles.
        {"GetStats of the player: the key goes out with an empty value", "GET", "Users/GetStats", {{"UserId", ""}}, "",
         R"({"id":9000000003,"playedTime":"1.02:30:00","score":1200,)"
         R"("group":{"uniqueCode":"G1","id":77,"title":"گروه","badge":"{\"iconId\":3,\"backgroundId\":5}"},)"
         R"("customRankedGameStats":{"journalistCorrectInvestigating":4},)"
         R"("commandoRankedGameStats":{"riflemanGivingGunToCitizen":2},)"
         R"("interrogatorFriendlyGameStats":{"researcherCorrectResearching":1},)"
         R"("leagueRecord":{"weeklyFirstRank":1,"monthlyThirdRank":null}})",
         [](Apis& a, Outcome& o) {
             // No id means the player's own stats. The parameter is still sent, as UserId with an
             // empty value, and is not dropped from the query.
             return a.users->GetStats(std::nullopt, Read<users::Models::GetStatsApiOutput>(o, [](const auto& m) {
                                          EXPECT_EQ(m.id, 9000000003);
                                          // The text 1.02:30:00 is days.hours:minutes:seconds: 1
                                          // day is 24 hours, plus 2 hours, plus 30 minutes, which
                                          // makes 26.5.
                                          EXPECT_DOUBLE_EQ(m.playedTime.TotalHours(), 26.5);
                                          EXPECT_FALSE(m.rank.has_value());
                                          EXPECT_EQ(m.score, 1200);
                                          // Fatal because the lines below reach through the
                                          // optional; without it a missing group would be
                                          // dereferenced.
                                          ASSERT_TRUE(m.group.has_value());
                                          EXPECT_EQ(m.group->id, 77);
                                          // the badge stays the text it came as
                                          EXPECT_EQ(m.group->badge, R"({"iconId":3,"backgroundId":5})");
                                          // The custom game stats are optional, so a missing block
                                          // is visible as such. The commando and interrogator
                                          // stats below are read as plain members.
                                          EXPECT_FALSE(m.customFriendlyGameStats.has_value());
                                          ASSERT_TRUE(m.customRankedGameStats.has_value());
                                          EXPECT_EQ(m.customRankedGameStats->journalistCorrectInvestigating, 4);
                                          EXPECT_EQ(m.commandoRankedGameStats.riflemanGivingGunToCitizen, 2);
                                          EXPECT_EQ(m.interrogatorFriendlyGameStats.researcherCorrectResearching, 1);
                                          EXPECT_EQ(m.leagueRecord.weeklyFirstRank, 1);
                                          // Sent as null, while seasonlyFirstRank on the next line
                                          // is not sent at all; both have to read as no value.
                                          EXPECT_FALSE(m.leagueRecord.monthlyThirdRank.has_value());
                                          EXPECT_FALSE(m.leagueRecord.seasonlyFirstRank.has_value());
                                      }));
         }},
        {"GetStats of another player", "GET", "Users/GetStats", {{"UserId", "42"}}, "", R"({"id":42,"group":null})",
         [](Apis& a, Outcome& o) {
             return a.users->GetStats(42, Read<users::Models::GetStatsApiOutput>(o, [](const auto& m) {
                                          EXPECT_EQ(m.id, 42);
                                          // An explicit null for the whole group object must read
                                          // as no group, not as a group with empty members.
                                          EXPECT_FALSE(m.group.has_value());
                                      }));
         }},
        {"FindByUniqueCode", "GET", "Users/FindByUniqueCode", {{"UniqueCode", "AB 12&x"}}, "",
         R"({"avatarDetails":{"avatar":3,"crown":1,"frame":2},"displayName":"سارا","id":9,"level":7})",
         [](Apis& a, Outcome& o) {
             // The blank and the ampersand are the point of this value. If it went out unescaped,
             // the server would cut it at the ampersand and see a second parameter. The reply uses
             // the same model as GetStats.
             return a.users->FindByUniqueCode("AB 12&x", Read<users::Models::GetStatsApiOutput>(o, [](const auto& m) {
                                                  EXPECT_EQ(m.displayName, "سارا");
                                                  EXPECT_EQ(m.level, 7);
                                                  EXPECT_EQ(m.avatarDetails.avatar, 3);
                                                  EXPECT_EQ(m.avatarDetails.crown, 1);
                                              }));
         }},

        // Support.
        {"ReportUser without an age", "POST", "Supports/ReportUser", {}, R"({"types":[0,3],"userId":77})", "",
         [](Apis& a, Outcome& o) { return a.support->ReportUser(77, std::nullopt, {0, 3}, Note(o)); }},
        {"ReportUser with an age", "POST", "Supports/ReportUser", {}, R"({"types":[1],"userId":77,"age":19})", "",
         [](Apis& a, Outcome& o) { return a.support->ReportUser(77, 19, {1}, Note(o)); }},
        {"Rate", "POST", "Supports/Rate", {}, R"({"description":"کند است","stars":2})", "",
         [](Apis& a, Outcome& o) { return a.support->Rate(2, "کند است", Note(o)); }},
        {"RateLater", "POST", "Supports/RateLater", {}, space, "",
         [](Apis& a, Outcome& o) { return a.support->RateLater(Note(o)); }},

        // Inbox and chat.
        {"Inbox GetAll", "GET", "Inboxes/GetInboxItems", {}, "",
         R"([{"createdDate":"2026-12-27T10:00:00Z","description":"خبر","isPublic":true,)"
         R"("pageUrl":"https://example.org/news","title":"عمومی","coins":50},)"
         R"({"isPublic":false,"title":"شخصی","gems":3}])",
         [](Apis& a, Outcome& o) {
             // The method is called GetAll, but the path it requests is GetInboxItems. The model's
             // namespace is spelled Inboxs, unlike the API's, so it is written out in full.
             return a.inbox->GetAll(
                 Read<std::vector<Mafia::WebApi::Inboxs::Models::InboxApiOutput>>(o, [](const auto& list) {
                     ASSERT_EQ(list.size(), 2u);
                     EXPECT_EQ(list[0].createdDate, Utc(2026, 12, 27, 10, 0));
                     EXPECT_TRUE(list[0].isPublic);
                     EXPECT_EQ(list[0].pageUrl, "https://example.org/news");
                     EXPECT_EQ(list[0].coins, 50);
                     // The first item carries coins and no gems, the second gems and no coins;
                     // each missing amount must stay without a value instead of turning into 0.
                     EXPECT_FALSE(list[0].gems.has_value());
                     EXPECT_EQ(list[1].title, "شخصی");
                     EXPECT_FALSE(list[1].coins.has_value());
                     EXPECT_EQ(list[1].gems, 3);
                 }));
         }},
        {"SendMessage", "POST", "Chats/SendMessage", {}, R"({"message":"hello"})", "",
         [](Apis& a, Outcome& o) { return a.chats->SendMessage("hello", Note(o)); }},
        {"Chats GetAll: a sender id past 32 bits", "GET", "Chats/GetAll", {}, "",
         R"([{"id":1,"message":"سلام","userDisplayName":"نیما","userId":5000000000,)"
         R"("createdDate":"2026-12-27T09:15:00Z"},{"id":2,"message":"hi","userId":12}])",
         [](Apis& a, Outcome& o) {
             return a.chats->GetAll(Read<std::vector<chats::Models::GetAllChatsApiOutput>>(o, [](const auto& list) {
                 ASSERT_EQ(list.size(), 2u);
                 EXPECT_EQ(list[0].id, 1);
                 // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so this
                 // fails if the sender id is ever narrowed.
                 EXPECT_EQ(list[0].userId, 5000000000);
                 EXPECT_EQ(list[0].message, "سلام");
                 EXPECT_EQ(list[0].createdDate, Utc(2026, 12, 27, 9, 15));
                 // The second message has neither a display name nor a date; missing keys must not
                 // make the entry, or the whole list, fail to decode.
                 EXPECT_EQ(list[1].userId, 12);
             }));
         }},
    };

    for (const Case& c : cases) {
        // Attaches the row's name to failures in this pass, including those raised inside Run and
        // the callbacks.
        SCOPED_TRACE(c.name);
        // The model text is put in unquoted as part of the JSON. A model of {} gives
        // {"code":0,"model":{}}, and an empty string gives {"code":0}, with no model key at all.
        const std::string reply = c.model.empty() ? R"({"code":0})" : R"({"code":0,"model":)" + c.model + "}";
        // New for each row, so a call that sent nothing is compared with blanks and not with the
        // previous row's request.
        fakeserver::RecordedRequest seen;
        const Outcome outcome = Run(c.call, c.method, c.path, reply, seen);
        EXPECT_TRUE(outcome.succeeded);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.path, "/api/v1/" + c.path);
        EXPECT_EQ(seen.query, c.query);
        // A bare question mark at the end would still parse to no fields, so the raw target is
        // compared as well.
        if (c.query.empty()) {
            EXPECT_EQ(seen.target, seen.path) << "no query at all";
        }
        // Compared as text, not as parsed JSON, so the order of the keys, the spacing and left-out
        // members all count.
        EXPECT_EQ(seen.body, c.body);
    }
}

// The same path through Run, but each reply carries an error code and no model. What matters is
// that the caller receives the very code and message that were sent, since it acts differently on
// each.
TEST_F(RestAreaSocial, ResultCodesTheCallersTellApartReachThem) {
    // No query or body column: the request is covered by the table above, and only the reply
    // matters here.
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        // Written into the reply as its number and expected back as the enum value.
        ApiResultCode code;
        Call call;
    };
    using LobbyDetails = fg::Models::LobbyDetailsApiOutput;
    // TheLobbyNotFound appears for two operations, and JoinLobby with two codes, so neither the
    // code nor the operation alone settles the outcome.
    const std::vector<Case> cases = {
        {"a full lobby", "POST", "FriendlyGames/JoinLobby", ApiResultCode::TheLobbyIsFull,
         [](Apis& a, Outcome& o) { return a.lobbies->JoinLobby("L-1", false, "1", Note<LobbyDetails>(o)); }},
        {"a lobby that is gone", "POST", "FriendlyGames/JoinLobby", ApiResultCode::TheLobbyNotFound,
         [](Apis& a, Outcome& o) { return a.lobbies->JoinLobby("L-1", true, std::nullopt, Note<LobbyDetails>(o)); }},
        {"the player is in no lobby", "GET", "FriendlyGames/GetLobbyDetails", ApiResultCode::TheLobbyNotFound,
         [](Apis& a, Outcome& o) { return a.lobbies->GetLobbyDetails(Note<LobbyDetails>(o)); }},
        {"the player already has a lobby", "GET", "FriendlyGames/GetLobbies", ApiResultCode::TheUserAlreadyHasLobby,
         [](Apis& a, Outcome& o) { return a.lobbies->GetLobbies(Note<std::vector<fg::Models::LobbyApiOutput>>(o)); }},
        {"the player is already in a game", "POST", "FriendlyGames/AddLobby", ApiResultCode::TheUserAlreadyIsInGame,
         [](Apis& a, Outcome& o) { return a.lobbies->AddLobby({}, Note<LobbyDetails>(o)); }},
        {"the member already left", "POST", "FriendlyGames/KickFromLobby", ApiResultCode::TheTargetUserIsNotInLobby,
         [](Apis& a, Outcome& o) { return a.lobbies->KickFromLobby(42, Note(o)); }},
        {"the player is no longer in the lobby", "POST", "FriendlyGames/LeaveLobby",
         ApiResultCode::TheUserIsNotInLobby, [](Apis& a, Outcome& o) { return a.lobbies->LeaveLobby(Note(o)); }},
        {"no player has the code", "GET", "Users/FindByUniqueCode", ApiResultCode::NotFound,
         [](Apis& a, Outcome& o) {
             // The rows use Note, not Read, because an error reply has no model and Read would
             // fail on the missing payload.
             return a.users->FindByUniqueCode("X", Note<users::Models::GetStatsApiOutput>(o));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string code = std::to_string(static_cast<int>(c.code));
        // Built from the code, so a fixed text put in place of the server's message would not
        // match. The non-ASCII word also checks that UTF-8 comes through unharmed.
        const std::string message = "پیام " + code;
        // For a code N the reply is {"code":N,"message":"پیام N"}.
        const std::string reply = R"({"code":)" + code + R"(,"message":")" + message + R"("})";
        fakeserver::RecordedRequest seen;
        const Outcome outcome = Run(c.call, c.method, c.path, reply, seen);
        EXPECT_FALSE(outcome.succeeded);
        // Set apart from plain lack of success: the reply arrived and was understood, and it was
        // the server's code that refused.
        EXPECT_TRUE(outcome.apiError);
        EXPECT_EQ(outcome.code, c.code);
        // An Outcome without a message fails too, because an empty optional never equals a string.
        EXPECT_EQ(outcome.errorMessage, message);
    }
}

// The bindings the composition makes for these areas resolve from the transport's own, and an
// API made so (with or without a serializer) sends and reads as the hand-made ones do.
TEST_F(RestAreaSocial, ContainerMakesEveryApiFromTheTransportBindings) {
    using namespace Mafia::WebApi;
    // Everything is bound before Start, and resolving begins only after it.
    engine::DiContainer container;
    // These four bindings hand over the fixture's own objects. The APIs built here therefore talk
    // to the same fake server, and pass through the same preprocessor that Run inspects.
    container.Bind<infra::ServerSettings>().FromInstance(settings);
    container.Bind<infra::IHttpPreprocessor>().FromInstance(preprocessor);
    container.Bind<Mafia::Services::Serialization::ISerializerService>().FromInstance(serializer);
    container.Bind<engine::net::HttpClient>().FromInstance(transport().http);
    container.Bind<infra::IUrlService>().To<infra::UrlService>().AsSingle();
    // Transient, so each resolve gives a new request object, while the URL service and the
    // response handler around it are shared.
    container.Bind<infra::IHttpRequest>().To<infra::HttpRequest>().AsTransient();
    container.Bind<infra::IHttpResponseHandler>().To<infra::HttpResponseHandler>().AsSingle();
    // Bound as itself, with no interface. The APIs below take a transport in their constructors,
    // so this is the link between the upper bindings and theirs.
    container.Bind<infra::RestTransport>().AsTransient();

    // Callers ask for the interface, and a single instance of each API serves them all.
    container.Bind<Ads::IAdsApi>().To<Ads::AdsApi>().AsSingle();
    container.Bind<Achivments::IAchievementsApi>().To<Achivments::AchievementsApi>().AsSingle();
    container.Bind<Achivments::IRewardsApi>().To<Achivments::RewardsApi>().AsSingle();
    container.Bind<FriednlyGames::IFriendlyGamesApi>().To<FriednlyGames::FriendlyGamesApi>().AsSingle();
    container.Bind<Users::IUsersApi>().To<Users::UsersApi>().AsSingle();
    container.Bind<Support::ISupportApi>().To<Support::SupportApi>().AsSingle();
    container.Bind<Inboxes::IInboxApi>().To<Inboxes::InboxApi>().AsSingle();
    container.Bind<Chats::IChatsApi>().To<Chats::ChatsApi>().AsSingle();
    // Must stay after the last Bind and before the first Resolve.
    container.Start();

    // A null here means that some constructor argument in the chain has no binding. The lobby API
    // is not in this group; it is resolved further down and proved by a real call.
    EXPECT_NE(container.Resolve<Ads::IAdsApi>(), nullptr);
    EXPECT_NE(container.Resolve<Achivments::IAchievementsApi>(), nullptr);
    EXPECT_NE(container.Resolve<Achivments::IRewardsApi>(), nullptr);
    EXPECT_NE(container.Resolve<Users::IUsersApi>(), nullptr);
    EXPECT_NE(container.Resolve<Inboxes::IInboxApi>(), nullptr);
    EXPECT_NE(container.Resolve<Chats::IChatsApi>(), nullptr);
    // Two resolves must give the same pointer, which shows that the single binding holds.
    EXPECT_EQ(container.Resolve<Support::ISupportApi>(), container.Resolve<Support::ISupportApi>());

    const auto lobbies = container.Resolve<FriednlyGames::IFriendlyGamesApi>();
    const auto support = container.Resolve<Support::ISupportApi>();
    fakeserver::RecordedRequest seen;
    // The lambda ignores the fixture's hand-made APIs and calls the one from the container. Run
    // still supplies the route, drives the job and makes its usual checks.
    Outcome outcome = Run([&](Apis&, Outcome& o) { return lobbies->SetReadyState(false, Note(o)); }, "POST",
                          "FriendlyGames/SetReadyState", R"({"code":0})", seen);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(seen.body, R"({"isReady":false})");
    // The call passes only a flag and a callback, so this header must have been added on the way
    // out by the pieces the container put together.
    EXPECT_EQ(seen.header("X-Decorated"), "yes");
    // The second call has no input model, so together the two cover a request with a serialized
    // body and one without. Run returns a new Outcome, so nothing is left over from the first
    // call.
    outcome = Run([&](Apis&, Outcome& o) { return support->RateLater(Note(o)); }, "POST", "Supports/RateLater",
                  R"({"code":0})", seen);
    EXPECT_TRUE(outcome.succeeded);
    // The same single blank that the hand-made API sends for RateLater in the table above.
    EXPECT_EQ(seen.body, " ");
}

}  // namespace
