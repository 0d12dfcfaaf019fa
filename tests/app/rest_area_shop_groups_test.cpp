// The shop and group areas against the fake game server: every operation's request as it
// arrives (method, path, query, exact body) and its reply decoded into the output model; the
// result codes that the callers tell apart reach them.

#include "rest_support.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/GroupEventType.hpp"
#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Domain/Enums/Province.hpp"
#include "Scripts/WebApi/Groups/GroupApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace RestTest;
using infra::HttpResponse;
using Mafia::Core::Time::DateTime;
using Mafia::Domain::Enums::ApiResultCode;
using Mafia::Domain::Enums::GroupEventType;
using Mafia::Domain::Enums::GroupJoiningState;
using Mafia::Domain::Enums::GroupRole;
using Mafia::Domain::Enums::Province;
using Mafia::WebApi::Groups::GroupApi;
using Mafia::WebApi::Shops::ShopApi;
namespace shop = Mafia::WebApi::Shops::Models;
namespace groups = Mafia::WebApi::Groups::Models;

// The parsed result is unwrapped without a check, so pass only literals that ParseIso accepts.
DateTime At(const char* iso) { return DateTime::ParseIso(iso).value(); }

// What reached an operation's callback.
struct Outcome {
    // A counter rather than a flag, because Run expects exactly one call and so catches a callback
    // that fires twice as well as one that never fires.
    int calls = 0;
    // Compared with whether the operation has a model, so a payload check that was silently
    // skipped fails the test.
    bool checked = false;  // the payload check ran
    bool isSucceeded = false;
    bool isApiError = false;
    ApiResultCode resultCode = ApiResultCode::Ok;
    std::optional<std::string> errorMessage;
};

// Copies the envelope's values out of the response so that the test body can compare them once the
// job has ended. A second call would overwrite the first one's values, but the counter still shows
// it.
template <class T>
void Record(Outcome& seen, const HttpResponse<T>& response) {
    ++seen.calls;
    seen.isSucceeded = response.isSucceeded();
    seen.isApiError = response.isApiError();
    seen.resultCode = response.resultCode();
    seen.errorMessage = response.errorMessage();
}

// The callback of an operation without an output model.
std::function<void(HttpResponse<>)> Envelope(Outcome& seen) {
    // Holds the outcome by reference, so it must outlive the job. Both tests declare it before
    // Run, which drives the job to its end before returning.
    return [&seen](HttpResponse<> response) { Record(seen, response); };
}

// The callback of an operation with an output model: records the response and, when it
// succeeded, checks the payload.
template <class T>
std::function<void(HttpResponse<T>)> Expect(Outcome& seen, std::function<void(const T&)> check) {
    // The check is captured by value because the parameter is gone once Expect returns, long
    // before the reply arrives. The outcome is captured by reference and belongs to the test.
    return [&seen, check](HttpResponse<T> response) {
        // Recording comes before the early return, so a reply with an error code still leaves its
        // code and message behind.
        Record(seen, response);
        if (!response.isSucceeded()) return;
        // On failure this returns from the lambda only, with checked still false. Without it the
        // dereference below would read an empty payload.
        ASSERT_TRUE(response.payload().has_value());
        check(*response.payload());
        // An ASSERT that fails inside the check returns from the check alone, so this line is
        // still reached then; gtest has already marked the test as failed by itself.
        seen.checked = true;
    };
}

// Hands the fixture's two API objects to the rows. The table is static and outlives each fixture,
// so its lambdas capture nothing and get the current objects through this parameter.
struct Apis {
    ShopApi& shop;
    GroupApi& groups;
};

// One row of the table that drives both tests. Rows are filled by position, so the order of the
// fields matters; codes stands last with a default so that a row can leave it out.
struct Operation {
    const char* name;
    const char* method;
    const char* path;                     // under /api/v1/
    std::vector<fakeserver::Field> query;
    // Compared as text, so key order and spacing count. A POST without input is expected to carry
    // a single space. The gift rows use the user id 9007199254740993, which is 2^53 + 1: passing
    // through a double would turn it into 9007199254740992 and break the match.
    std::string body;                     // exactly as it must arrive
    // Raw JSON that is spliced unquoted into the reply envelope, so it must be a valid JSON value,
    // an object or an array. Its presence also decides whether the payload check has to have run.
    std::optional<std::string> model;     // the reply's model; none for an envelope-only operation
    // Must only create the job and return it, since Run expects that no request has reached the
    // server before it drives the job.
    std::function<engine::Job(Apis&, Outcome&)> call;
    // Each code becomes one run of the second test, answered with an error envelope. A row with an
    // empty list is skipped there.
    std::vector<ApiResultCode> codes{};   // what the operation's callers tell apart
};

// The badge as the callers see it, in plain JSON text. In requests and replies the same text sits
// inside a JSON string, so its quotes appear there as \".
const std::string kBadge = R"({"iconId":3,"backgroundId":7})";

// The table is built on the first call and then shared by both tests. It is const, so one test
// cannot change what the other one sees.
const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        // ---- shop --------------------------------------------------------------------------
        {"BuyAvatar", "POST", "Shops/BuyAvatar", {}, R"({"shopItemId":101})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyAvatar(101, Envelope(o)); }},
        {"BuyFrame", "POST", "Shops/BuyFrame", {}, R"({"shopItemId":101})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyFrame(101, Envelope(o)); }},
        {"BuyCrown", "POST", "Shops/BuyCrown", {}, R"({"shopItemId":101})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyCrown(101, Envelope(o)); }},
        {"BuyVipLobby", "POST", "Shops/BuyVipLobby", {}, " ", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyVipLobby(Envelope(o)); }},
        {"BuyGroupMemberCapacity", "POST", "Shops/BuyGroupMemberCapacity", {}, " ", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyGroupMemberCapacity(Envelope(o)); },
         {ApiResultCode::Full}},
        {"BuyCoin", "POST", "Shops/BuyCoin", {}, R"({"shopItemId":6})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyCoin(6, Envelope(o)); }},
        {"BuySticker", "POST", "Shops/BuySticker", {}, R"({"shopItemId":6})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuySticker(6, Envelope(o)); }},
        {"BuyRenameAbility", "POST", "Shops/BuyRenameAbility", {}, " ", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyRenameAbility(Envelope(o)); }},
        {"GetAll", "GET", "Shops/GetAll", {}, "",
         R"({"dailyRewards":[{"coins":50,"day":1,"pictureId":3},{"coins":80,"day":2,"pictureId":4}],)"
         R"("stickers":[{"count":10,"id":5,"pictureId":2,"requiredGems":30}],)"
         R"("limitedTimeOffers":[{"avatarIds":[11,12],"coins":500,"endDate":"2026-12-31T20:30:00Z","gems":null,)"
         R"("id":9,"isPurchased":true,"priority":2,"requiredGems":40,"startDate":"2026-12-20T00:00:00Z",)"
         R"("stickerCount":5,"title":"پیشنهاد ویژه"}],)"
         R"("avatars":[{"avatar":17,"id":101,"requiredCoins":500,"requiredGems":20}],)"
         R"("frames":[{"frame":3,"id":201,"requiredCoins":250}],"crowns":[{"crown":2,"id":301,"requiredGems":15}],)"
         R"("dailyRewardClaimableDay":3,"dailyRewardLastClaimedDay":2,"someNewKey":{"x":1}})",
         [](Apis& a, Outcome& o) {
             // The reply also carries someNewKey, which the model is not asked about; the decoder
             // has to pass over it and still report success.
             return a.shop.GetAll(Expect<shop::ShopApiOutput>(o, [](const shop::ShopApiOutput& m) {
                 // The sizes are asserted before the elements are read, because indexing past the
                 // end of a vector is undefined; a failed ASSERT leaves the check here.
                 ASSERT_EQ(m.dailyRewards.size(), 2u);
                 // Looking at the second entry shows that the list keeps the order of the reply,
                 // not just its first element.
                 EXPECT_EQ(m.dailyRewards[1].day, 2);
                 EXPECT_EQ(m.dailyRewards[1].coins, 80);
                 ASSERT_EQ(m.stickers.size(), 1u);
                 EXPECT_EQ(m.stickers[0].count, 10);
                 EXPECT_EQ(m.stickers[0].requiredGems, 30);
                 ASSERT_EQ(m.limitedTimeOffers.size(), 1u);
                 const auto& offer = m.limitedTimeOffers[0];
                 EXPECT_EQ(offer.avatarIds, (std::vector<std::int32_t>{11, 12}));
                 EXPECT_EQ(offer.coins, 500);
                 // The reply says null for gems and leaves requiredCoins out altogether; both
                 // forms must end up as no value rather than 0.
                 EXPECT_FALSE(offer.gems.has_value());
                 EXPECT_FALSE(offer.requiredCoins.has_value());
                 EXPECT_EQ(offer.requiredGems, 40);
                 EXPECT_TRUE(offer.isPurchased);
                 // Compared as a point in time parsed from the same text, not as a string.
                 EXPECT_EQ(offer.endDate, At("2026-12-31T20:30:00Z"));
                 EXPECT_EQ(offer.title, "پیشنهاد ویژه");
                 ASSERT_EQ(m.avatars.size(), 1u);
                 EXPECT_EQ(m.avatars[0].avatar, 17);
                 EXPECT_EQ(m.avatars[0].id, 101);
                 // An optional equals a plain number only when it holds that number, so this also
                 // proves that the price is present.
                 EXPECT_EQ(m.avatars[0].requiredGems, 20);
                 EXPECT_EQ(m.avatars[0].requiredCoins, 500);
                 ASSERT_EQ(m.frames.size(), 1u);
                 // This frame is priced in coins alone, so the missing gem price must stay
                 // distinct from a price of 0.
                 EXPECT_FALSE(m.frames[0].requiredGems.has_value());
                 ASSERT_EQ(m.crowns.size(), 1u);
                 EXPECT_EQ(m.crowns[0].crown, 2);
                 EXPECT_EQ(m.dailyRewardClaimableDay, 3);
                 EXPECT_EQ(m.dailyRewardLastClaimedDay, 2);
             }));
         }},
        // A catalogue without a ladder and with a look item priced in neither currency.
        {"GetAll, sparse catalogue", "GET", "Shops/GetAll", {}, "",
         R"({"stickers":null,"avatars":[{"avatar":4,"id":7}],"dailyRewardLastClaimedDay":4})",
         [](Apis& a, Outcome& o) {
             // Stickers is null here while the other empty lists have no key at all. Both cases
             // must decode to an empty vector and must not fail the reply.
             return a.shop.GetAll(Expect<shop::ShopApiOutput>(o, [](const shop::ShopApiOutput& m) {
                 EXPECT_TRUE(m.dailyRewards.empty());
                 EXPECT_TRUE(m.stickers.empty());
                 EXPECT_TRUE(m.limitedTimeOffers.empty());
                 EXPECT_TRUE(m.frames.empty());
                 EXPECT_TRUE(m.crowns.empty());
                 ASSERT_EQ(m.avatars.size(), 1u);
                 EXPECT_FALSE(m.avatars[0].requiredCoins.has_value());
                 EXPECT_FALSE(m.avatars[0].requiredGems.has_value());
                 // The claimed day is kept as sent, even though the reply holds no daily rewards
                 // that it could refer to.
                 EXPECT_EQ(m.dailyRewardLastClaimedDay, 4);
             }));
         }},
        {"GetAvatars", "GET", "Shops/GetAvatars", {}, "",
         R"({"shopAvatars":[{"avatar":8,"id":1,"requiredCoins":300}],)"
         R"("shopFrames":[{"frame":5,"id":2,"requiredGems":9}]})",
         [](Apis& a, Outcome& o) {
             return a.shop.GetAvatars(Expect<shop::GetAvatarsApiOutput>(o, [](const shop::GetAvatarsApiOutput& m) {
                 ASSERT_EQ(m.shopAvatars.size(), 1u);
                 EXPECT_EQ(m.shopAvatars[0].avatar, 8);
                 EXPECT_EQ(m.shopAvatars[0].requiredCoins, 300);
                 ASSERT_EQ(m.shopFrames.size(), 1u);
                 EXPECT_EQ(m.shopFrames[0].frame, 5);
                 // The reply has no shopCrowns key, which must read as an empty list.
                 EXPECT_TRUE(m.shopCrowns.empty());
             }));
         }},
        {"GiveGemAsGift", "POST", "Shops/GiveGemAsGift", {}, R"({"userId":9007199254740993,"amount":25})",
         std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.GiveGemAsGift(9007199254740993, 25, Envelope(o)); }},
        {"GiveCoinAsGift", "POST", "Shops/GiveCoinAsGift", {}, R"({"userId":9007199254740993,"amount":25})",
         std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.GiveCoinAsGift(9007199254740993, 25, Envelope(o)); }},
        {"BuyLimitedTimeOffer", "POST", "Shops/BuyLimitedTimeOffer", {}, R"({"shopItemId":6})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.shop.BuyLimitedTimeOffer(6, Envelope(o)); }},

        // ---- groups ------------------------------------------------------------------------
        {"ChangeGroupRole", "POST", "Groups/ChangeGroupRole", {}, R"({"role":1,"userId":77})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.ChangeGroupRole(GroupRole::CoLeader, 77, Envelope(o)); },
         {ApiResultCode::UserNotFoundInGroup, ApiResultCode::PermissionNotAllowed}},
        // The badge travels as a string holding its JSON text.
        {"Create", "POST", "Groups/Create", {},
         R"({"badge":"{\"iconId\":3,\"backgroundId\":7}","description":"گروه دوستان","joiningStatus":1,)"
         R"("minLevelToJoin":5,"minScoreToJoin":100,"province":29,"title":"شیرها"})",
         R"({"id":900,"uniqueId":"G-900"})",
         [](Apis& a, Outcome& o) {
             // Sets every field that the expected body contains. The enums travel as numbers:
             // RequestOnly arrives as 1 and Tehran as 29.
             groups::CreateGroupApiInput input;
             // Passed as plain text; the quotes are escaped only when the whole input is written
             // as JSON, which gives {\"iconId\":3,\"backgroundId\":7} inside the body's string.
             input.badge = kBadge;
             input.description = "گروه دوستان";
             input.joiningStatus = GroupJoiningState::RequestOnly;
             input.minLevelToJoin = 5;
             input.minScoreToJoin = 100;
             input.province = Province::Tehran;
             input.title = "شیرها";
             return a.groups.Create(input, Expect<groups::CreateGroupApiOutput>(o, [](const auto& m) {
                                        EXPECT_EQ(m.id, 900);
                                        EXPECT_EQ(m.uniqueId, "G-900");
                                    }));
         },
         {ApiResultCode::YouAreInAnotherGroup}},
        // A new input asks for level 1 and writes no province.
        {"Create, new input", "POST", "Groups/Create", {},
         R"({"joiningStatus":0,"minLevelToJoin":1,"minScoreToJoin":0,"title":"t"})", R"({"id":1})",
         [](Apis& a, Outcome& o) {
             // Only the title is set. The joining status 0, level 1 and score 0 in the expected
             // body come from the model's defaults, while the unset badge, description and
             // province leave no key behind.
             groups::CreateGroupApiInput input;
             input.title = "t";
             return a.groups.Create(input, Expect<groups::CreateGroupApiOutput>(o, [](const auto& m) {
                                        EXPECT_EQ(m.id, 1);
                                        // The reply gives only the id, and a missing uniqueId must
                                        // not make the operation fail.
                                        EXPECT_FALSE(m.uniqueId.has_value());
                                    }));
         }},
        {"DeleteMessage", "POST", "Groups/DeleteMessage", {}, R"({"groupEventId":555})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.DeleteMessage(555, Envelope(o)); },
         {ApiResultCode::NotFound, ApiResultCode::PermissionNotAllowed}},
        {"Edit", "POST", "Groups/Edit", {},
         R"({"badge":"{\"iconId\":3,\"backgroundId\":7}","joiningStatus":2,"minLevelToJoin":1,"minScoreToJoin":0,)"
         R"("title":"x"})",
         std::nullopt,
         [](Apis& a, Outcome& o) {
             // The level 1 and score 0 in the expected body are defaults that go out although they
             // are not set here, so an edit that leaves them alone still sends them. The
             // description and province are unset and stay out of the body.
             groups::EditGroupApiInput input;
             input.badge = kBadge;
             input.joiningStatus = GroupJoiningState::Close;
             input.title = "x";
             return a.groups.Edit(input, Envelope(o));
         },
         {ApiResultCode::YouAreInAnotherGroup}},
        // The history comes in any order; each event's content is kept as its own JSON text.
        {"GetData", "GET", "Groups/GetGroupData", {}, "",
         R"({"badge":"{\"iconId\":3,\"backgroundId\":7}","events":[)"
         R"({"event":"{\"message\":\"سلام \\\"همه\\\"\",\"userId\":5}",)"
         R"("createdDate":"2026-12-27T10:00:00Z","eventType":4,"id":12},)"
         R"({"event":"{}","createdDate":"2026-12-27T09:00:00Z","eventType":2,"id":3}],"id":42,)"
         R"("members":[{"avatarDetails":{"avatar":4,"crown":1,"frame":2},"displayName":"علی","id":5,"level":9,)"
         R"("rank":3,"role":1,"score":1200,"isOnline":true}],"onlineMemberCount":1,"title":"شیرها"})",
         [](Apis& a, Outcome& o) {
             // The events arrive as id 12 at 10:00 and then id 3 at 09:00. The checks below read
             // them in that same order, so a decoder that sorted by id or date would fail here.
             return a.groups.GetData(Expect<groups::GroupDataApiOutput>(o, [](const groups::GroupDataApiOutput& m) {
                 EXPECT_EQ(m.badge, kBadge);
                 ASSERT_EQ(m.events.size(), 2u);
                 // The content is escaped twice in the reply. Decoding the outer string turns \\\"
                 // into \", which leaves text that is itself valid JSON and can be parsed later;
                 // unescaping once more would corrupt it.
                 EXPECT_EQ(m.events[0].event, R"({"message":"سلام \"همه\"","userId":5})");
                 // Event types arrive as numbers: 4 is Message here, and the 2 of the second event
                 // is Join.
                 EXPECT_EQ(m.events[0].eventType, GroupEventType::Message);
                 EXPECT_EQ(m.events[0].id, 12);
                 EXPECT_EQ(m.events[0].createdDate, At("2026-12-27T10:00:00Z"));
                 EXPECT_EQ(m.events[1].event, "{}");
                 EXPECT_EQ(m.events[1].eventType, GroupEventType::Join);
                 EXPECT_EQ(m.id, 42);
                 ASSERT_EQ(m.members.size(), 1u);
                 const auto& member = m.members[0];
                 // Must hold before the arrow below is used, since reading through an empty
                 // optional is undefined.
                 ASSERT_TRUE(member.avatarDetails.has_value());
                 EXPECT_EQ(member.avatarDetails->frame, 2);
                 EXPECT_EQ(member.displayName, "علی");
                 EXPECT_EQ(member.role, GroupRole::CoLeader);
                 EXPECT_EQ(member.score, 1200);
                 EXPECT_TRUE(member.isOnline);
                 EXPECT_EQ(m.onlineMemberCount, 1);
             }));
         },
         {ApiResultCode::NotFound}},
        // A profile without province or thresholds leaves them null.
        {"GetDetails", "GET", "Groups/GetDetails", {{"groupId", "42"}}, "",
         R"({"badge":"","description":"d","draws":1,"id":42,"joiningStatus":1,"losses":2,)"
         R"("members":[{"id":5,"role":0},{"id":6,"role":2}],"memberCapacity":50,"title":"شیرها",)"
         R"("uniqueId":"G-42"})",
         [](Apis& a, Outcome& o) {
             // The id goes into the query string as groupId=42 and not into a body, unlike Join,
             // which posts the same id as JSON.
             return a.groups.GetDetails(
                 42, Expect<groups::GroupDetailsApiOutput>(o, [](const groups::GroupDetailsApiOutput& m) {
                     EXPECT_EQ(m.badge, "");
                     EXPECT_EQ(m.id, 42);
                     EXPECT_EQ(m.joiningStatus, GroupJoiningState::RequestOnly);
                     ASSERT_EQ(m.members.size(), 2u);
                     // The roles 0 and 2 in the reply use the same numbering as ChangeGroupRole,
                     // where CoLeader is sent as 1.
                     EXPECT_EQ(m.members[1].role, GroupRole::Member);
                     EXPECT_FALSE(m.members[1].avatarDetails.has_value());
                     EXPECT_EQ(m.memberCapacity, 50);
                     // No thresholds in the reply means no value, which differs from the level 1
                     // and score 0 that a new input sends.
                     EXPECT_FALSE(m.minLevelToJoin.has_value());
                     EXPECT_FALSE(m.minScoreToJoin.has_value());
                     EXPECT_FALSE(m.province.has_value());
                     EXPECT_EQ(m.uniqueId, "G-42");
                 }));
         },
         {ApiResultCode::NotFound}},
        {"GetRandomGroups", "GET", "Groups/GetRandomGroups", {}, "",
         R"([{"badge":"{\"iconId\":1,\"backgroundId\":2}","id":8,"joiningStatus":0,"memberCount":12,)"
         R"("memberCapacity":50,"title":"a"},{"id":9,"joiningStatus":2}])",
         [](Apis& a, Outcome& o) {
             // The model here is a JSON array at its top level, so the payload type is the vector
             // itself and not an object that wraps a list.
             return a.groups.GetRandomGroups(
                 Expect<std::vector<groups::GroupApiOutput>>(o, [](const std::vector<groups::GroupApiOutput>& m) {
                     ASSERT_EQ(m.size(), 2u);
                     EXPECT_EQ(m[0].badge, R"({"iconId":1,"backgroundId":2})");
                     EXPECT_EQ(m[0].memberCount, 12);
                     EXPECT_EQ(m[0].memberCapacity, 50);
                     EXPECT_EQ(m[1].id, 9);
                     EXPECT_EQ(m[1].joiningStatus, GroupJoiningState::Close);
                     // The second group carries just an id and a joining status; the sparse entry
                     // must still decode, and beside a full one.
                     EXPECT_FALSE(m[1].badge.has_value());
                 }));
         }},
        {"GetRandomGroups, none", "GET", "Groups/GetRandomGroups", {}, "", "[]",
         [](Apis& a, Outcome& o) {
             // An empty array is still a payload. Expect asserts that the payload is present
             // before this check runs, so decoding [] to no value would fail.
             return a.groups.GetRandomGroups(Expect<std::vector<groups::GroupApiOutput>>(
                 o, [](const std::vector<groups::GroupApiOutput>& m) { EXPECT_TRUE(m.empty()); }));
         }},
        {"Join", "POST", "Groups/Join", {}, R"({"groupId":42})",
         R"({"id":42,"events":[{"event":"{\"userId\":5}","eventType":2,"id":30}],"title":"شیرها"})",
         [](Apis& a, Outcome& o) {
             // Joining answers with the same model as GetData, but this reply has no members key,
             // so the list must come out empty.
             return a.groups.Join(42, Expect<groups::GroupDataApiOutput>(o, [](const groups::GroupDataApiOutput& m) {
                                      EXPECT_EQ(m.id, 42);
                                      ASSERT_EQ(m.events.size(), 1u);
                                      EXPECT_EQ(m.events[0].event, R"({"userId":5})");
                                      EXPECT_TRUE(m.members.empty());
                                  }));
         },
         {ApiResultCode::NotFound, ApiResultCode::Full, ApiResultCode::InsufficientLevel,
          ApiResultCode::InsufficientScore, ApiResultCode::YouAreInAnotherGroup,
          ApiResultCode::InvalidGroupJoiningStatus}},
        {"Kick", "POST", "Groups/Kick", {}, R"({"userId":77})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.Kick(77, Envelope(o)); },
         {ApiResultCode::UserNotFoundInGroup, ApiResultCode::PermissionNotAllowed}},
        {"Leave", "POST", "Groups/Leave", {}, " ", std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.Leave(Envelope(o)); }},
        {"ReportMessage", "POST", "Groups/ReportChat", {}, R"({"groupEventId":555})", std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.ReportMessage(555, Envelope(o)); },
         {ApiResultCode::NotFound, ApiResultCode::ChatAlreadyReported}},
        {"RequestJoining", "POST", "Groups/RequestJoining", {}, R"({"groupId":42,"message":"سلام & = \"من\""})",
         std::nullopt,
         [](Apis& a, Outcome& o) { return a.groups.RequestJoining(42, "سلام & = \"من\"", Envelope(o)); },
         {ApiResultCode::NotFound, ApiResultCode::Full, ApiResultCode::InsufficientLevel,
          ApiResultCode::InsufficientScore, ApiResultCode::YouAreInAnotherGroup,
          ApiResultCode::InvalidGroupJoiningStatus}},
        // Only the filters that are set travel.
        {"Search", "POST", "Groups/Search", {}, R"({"canJoin":true,"title":"شیر"})",
         R"([{"id":8,"memberCount":3,"title":"شیرها"}])",
         [](Apis& a, Outcome& o) {
             // The unset filters must be absent from the body instead of being sent as null or 0;
             // only canJoin and title are expected there.
             groups::SearchGroupApiInput input;
             input.canJoin = true;
             input.title = "شیر";
             return a.groups.Search(
                 input,
                 Expect<std::vector<groups::GroupApiOutput>>(o, [](const std::vector<groups::GroupApiOutput>& m) {
                     ASSERT_EQ(m.size(), 1u);
                     EXPECT_EQ(m[0].title, "شیرها");
                     EXPECT_EQ(m[0].memberCount, 3);
                 }));
         }},
        {"Search, every filter", "POST", "Groups/Search", {},
         R"({"canJoin":false,"maxMemberCount":40,"maxLevel":30,"minMemberCount":2,"minLevel":3,"province":13,)"
         R"("title":""})",
         "[]",
         [](Apis& a, Outcome& o) {
             // Designated initializers have to follow the order in which the struct declares its
             // fields. A canJoin of false is still a filter that is set, so it must be written,
             // unlike one left empty. Isfahan arrives as 13.
             const groups::SearchGroupApiInput input{.canJoin = false,
                                                     .maxMemberCount = 40,
                                                     .maxLevel = 30,
                                                     .minMemberCount = 2,
                                                     .minLevel = 3,
                                                     .province = Province::Isfahan,
                                                     .title = ""};
             return a.groups.Search(input, Expect<std::vector<groups::GroupApiOutput>>(
                                               o, [](const auto& m) { EXPECT_TRUE(m.empty()); }));
         }},
        {"SendMessage", "POST", "Groups/SendMessage", {}, R"({"message":"سلام\n\"همه\""})",
         R"({"groupEventId":1234})",
         [](Apis& a, Outcome& o) {
             return a.groups.SendMessage(
                 "سلام\n\"همه\"",
                 Expect<groups::SendMessageApiOutput>(o, [](const auto& m) { EXPECT_EQ(m.groupEventId, 1234); }));
         }},
        {"SendNotification", "POST", "Groups/SendNotification", {}, R"({"message":"سلام\n\"همه\""})",
         R"({"groupEventId":1235})",
         [](Apis& a, Outcome& o) {
             // Shares the output model of SendMessage; the different id, 1235 against 1234, keeps
             // the two replies apart.
             return a.groups.SendNotification(
                 "سلام\n\"همه\"",
                 Expect<groups::SendMessageApiOutput>(o, [](const auto& m) { EXPECT_EQ(m.groupEventId, 1235); }));
         },
         {ApiResultCode::PermissionNotAllowed}},
        {"SetJoiningResult", "POST", "Groups/SetJoiningResult", {}, R"({"accepted":true,"groupEventId":555})",
         std::nullopt, [](Apis& a, Outcome& o) { return a.groups.SetJoiningResult(true, 555, Envelope(o)); },
         {ApiResultCode::NotFound, ApiResultCode::PermissionNotAllowed, ApiResultCode::Full}},
    };
    return operations;
}

// Adds the two APIs to the shared REST fixture. Within one test a single server and one pair of
// API objects serve all the runs, so Run has to clear what the previous run left behind.
class RestAreaShopGroups : public RestFixture {
protected:
    void SetUp() override {
        // The base goes first, because the transport and the server used below belong to it.
        RestFixture::SetUp();
        // Both APIs share ownership of one const transport, so it lives for as long as either of
        // them holds it.
        const auto t = std::make_shared<const infra::RestTransport>(transport());
        shopApi = std::make_unique<ShopApi>(t);
        groupApi = std::make_unique<GroupApi>(t);
    }

    // Runs the operation against a route answering with the envelope; the one request that
    // arrived, or none.
    std::optional<fakeserver::RecordedRequest> Run(const Operation& op, const std::string& envelope,
                                                   Outcome& seen) {
        // Without this the requests of earlier runs would be counted too, and the check for
        // exactly one arrival would fail from the second run on.
        server.ClearRequests();
        // The HTTP status is 200 even for error codes, since those travel in the envelope. The
        // same path is registered again and again, for instance Shops/GetAll with two different
        // replies, so the newest reply has to be the one served.
        server.AddRoute(op.method, std::string("/api/v1/") + op.path, {.status = 200, .body = envelope});
        // A local that is passed by reference; it stays alive until the job has ended below.
        Apis apis{*shopApi, *groupApi};
        engine::Job job = op.call(apis, seen);
        // Calling the operation must only prepare the job. A request seen here would mean that it
        // was sent early.
        EXPECT_TRUE(server.requests().empty()) << "nothing is sent before the job runs";
        EXPECT_TRUE(RunToEnd(job));
        EXPECT_EQ(job.status(), engine::JobStatus::Finished);
        // Together with the finished status this shows that the callback ran during the job, and
        // ran once.
        EXPECT_EQ(seen.calls, 1);
        const auto arrived = server.requests();
        EXPECT_EQ(arrived.size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so the bad count is
        // reported above and the empty result lets the caller stop before it reads a request.
        if (arrived.size() != 1) return std::nullopt;
        return arrived.front();
    }

    // Pointers, because the APIs need the transport, which is only fetched in SetUp after the
    // fixture has been constructed.
    std::unique_ptr<ShopApi> shopApi;
    std::unique_ptr<GroupApi> groupApi;
};

// Answers each row with code 0 and compares both directions: the recorded request with the row,
// and the decoded reply through the row's own check.
TEST_F(RestAreaShopGroups, EveryOperationSendsItsRequestAndDecodesItsReply) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        // A fresh outcome for each row, since Run expects the counter to be exactly 1.
        Outcome seen;
        // The row with the model {"id":1} is answered with
        // {"code":0,"message":null,"model":{"id":1}}; a row without a model gets an envelope with
        // no model key at all.
        const std::string envelope = op.model ? R"({"code":0,"message":null,"model":)" + *op.model + "}"
                                              : std::string(R"({"code":0})");
        const auto request = Run(op, envelope, seen);
        // Needed before the request is dereferenced. A failure ends the whole test, so the rows
        // after this one are not run.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->method, op.method);
        EXPECT_EQ(request->path, std::string("/api/v1/") + op.path);
        EXPECT_EQ(request->query, op.query);
        // The parsed query is empty both for a plain path and for one that ends in a bare question
        // mark, so the raw target is searched as well.
        if (op.query.empty()) {
            EXPECT_EQ(request->target.find('?'), std::string::npos);
        }
        EXPECT_EQ(request->body, op.body);
        EXPECT_TRUE(seen.isSucceeded);
        // Works both ways: the payload check must have run for a row with a model, and must not
        // have run for a row without one.
        EXPECT_EQ(seen.checked, op.model.has_value());
    }
}

// Runs every pair of operation and listed code, so Join alone accounts for six runs. The replies
// have no model, and Expect returns before its payload check.
TEST_F(RestAreaShopGroups, TheResultCodesTheCallersTellApartReachThem) {
    // Counts the completed runs for the guard at the end.
    int runs = 0;
    for (const Operation& op : Operations()) {
        for (const ApiResultCode code : op.codes) {
            // Holds the code's number so that each code has its own message, which also identifies
            // the run in the trace. It is spliced into the JSON unescaped, so it must not contain
            // quotes or backslashes.
            const std::string message = "پیام " + std::to_string(static_cast<int>(code));
            SCOPED_TRACE(std::string(op.name) + " / " + message);
            Outcome seen;
            const std::string envelope = R"({"code":)" + std::to_string(static_cast<int>(code)) +
                                         R"(,"message":")" + message + R"("})";
            ASSERT_TRUE(Run(op, envelope, seen).has_value());
            EXPECT_FALSE(seen.isSucceeded);
            // Checked apart from isSucceeded because callers may only rely on the result code if
            // the response is marked as an error that the API itself reported.
            EXPECT_TRUE(seen.isApiError);
            EXPECT_EQ(seen.resultCode, code);
            // The server's text must come through unchanged, Persian letters included.
            EXPECT_EQ(seen.errorMessage, message);
            ++runs;
        }
    }
    // If every codes list were empty, the loops would check nothing and the test would still pass;
    // this makes that case fail.
    EXPECT_GT(runs, 0);
}

}  // namespace
