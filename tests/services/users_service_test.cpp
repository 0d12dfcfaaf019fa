// The users service against the fake game server: the statistics record with its group, its
// per-mode counter blocks and league record (every block from the block of its own name, a
// missing one as zeros), and the short card found by unique code.

#include "services_support.hpp"

#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Users/UsersService.hpp"
#include "Scripts/WebApi/Users/UsersApi.hpp"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using svc::Users::Models::FindByUniqCodeServiceOutput;
using svc::Users::Models::GetStatsServiceOutput;

// The counters of a block as name=value text, in declaration order.
template <class Block>
std::vector<std::string> Counters(const Block& block) {
    std::vector<std::string> counters;
    // Walks the public members listed in the block's Boost.Describe description, one call per
    // member, in the order of that list. BlockJson walks the same list, so the two results can be
    // compared position by position. Each member must suit std::to_string, which is why the
    // optional placings of the league record are checked by hand instead.
    boost::mp11::mp_for_each<boost::describe::describe_members<Block, boost::describe::mod_public>>([&](auto member) {
        counters.push_back(std::string(member.name) + "=" + std::to_string(block.*member.pointer));
    });
    return counters;
}

// A block of the reply as JSON, each counter `base` plus its position; and its expected counters.
template <class Block>
std::string BlockJson(int base, std::vector<std::string>* expected = nullptr) {
    std::string json;
    int i = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<Block, boost::describe::mod_public>>([&](auto member) {
        // Neighbouring counters get different values, so a swap inside a block shows. With base
        // 100 and 35 counters the values run from 100 to 134.
        const int value = base + i++;
        // The separator goes before each counter but the first, which is recognised by the text
        // still being empty.
        json += std::string(json.empty() ? "" : ",") + "\"" + member.name + "\":" + std::to_string(value);
        // Appends without clearing, so the caller should pass an empty vector.
        if (expected) expected->push_back(std::string(member.name) + "=" + std::to_string(value));
    });
    return "{" + json + "}";
}

// Value-initialises a block and lists its counters, so the expected zeros are the block's own
// defaults rather than numbers written here.
template <class Block>
std::vector<std::string> Zeros() {
    return Counters(Block{});
}

class UsersServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        // Must come first: the service below is built from members of the base fixture.
        ServiceFixture::SetUp();
        // The log pointer uses the aliasing constructor with an empty owner: it points at the
        // engine's log but never deletes it. The log therefore has to outlive the service.
        users = std::make_shared<svc::Users::UsersService>(
            std::make_shared<Mafia::WebApi::Users::UsersApi>(bundle()), handler, reachability,
            std::make_shared<svc::Badge::BadgeService>(
                serializer, std::shared_ptr<engine::EngineLog>(std::shared_ptr<void>(), &engine().log())));
    }

    // Sends one request, runs it to its end and returns the single answer; nullopt asks without
    // naming a user. The check is EXPECT_TRUE because the ASSERT macros return nothing and do not
    // compile in a function with a result.
    ServiceResponse<GetStatsServiceOutput> GetStats(std::optional<std::int64_t> userId) {
        Answers<GetStatsServiceOutput> answers;
        EXPECT_TRUE(RunToEnd(users->GetStats(userId, answers.Callback())));
        return answers.only();
    }

    std::shared_ptr<svc::Users::UsersService> users;
};

using RolePlaying = GetStatsServiceOutput::RolePlayingGameStatsModel;
using Commando = GetStatsServiceOutput::CommandoGameStatsModel;
using Interrogator = GetStatsServiceOutput::InterrogatorGameStatsModel;

TEST_F(UsersServiceTest, TheStatisticsCopyEveryBlockFromTheBlockOfItsOwnName) {
    // Filled by the BlockJson calls while the model text is put together. Each call writes to a
    // vector of its own, so the order in which the operands are evaluated does not matter.
    std::vector<std::string> friendly, ranked, commandoFriendly, commandoRanked, interrogatorFriendly,
        interrogatorRanked;
    // The blocks start at 1, 100, 200, 300, 400 and 500, so a block copied from its neighbour
    // gives visibly wrong numbers. The group's badge is itself JSON text inside a string, hence
    // the escaped quotes.
    const std::string model =
        R"({"asModeratorCount":4,"independentWins":2,"avatarDetails":{"avatar":7,"frame":2,"crown":1},
            "citizenWins":30,"displayName":"آرش","friendlyWins":25,"level":41,"mafiaWins":12,
            "playedTime":"2.03:04:05","rank":17,"rankedWins":19,"maxScoreRecord":1500,"uniqueCode":"QX7",
            "id":9007199254740993,
            "group":{"uniqueCode":"G1","id":88,"title":"شب","badge":"{\"iconId\":5,\"backgroundId\":9}"},
            "leagueRecord":{"weeklyFirstRank":3,"monthlyThirdRank":1},
            "commandoFriendlyGameStats":)" +
        BlockJson<Commando>(200, &commandoFriendly) +
        R"(,"commandoRankedGameStats":)" + BlockJson<Commando>(300, &commandoRanked) +
        R"(,"interrogatorFriendlyGameStats":)" + BlockJson<Interrogator>(400, &interrogatorFriendly) +
        R"(,"interrogatorRankedGameStats":)" + BlockJson<Interrogator>(500, &interrogatorRanked) +
        R"(,"customFriendlyGameStats":)" + BlockJson<RolePlaying>(1, &friendly) +
        R"(,"customRankedGameStats":)" + BlockJson<RolePlaying>(100, &ranked) + "}";
    Answer("GET", "Users/GetStats", 0, model);
    // This id is 2^53 + 1, which a double cannot hold: a detour through one would turn it into
    // 9007199254740992. It is checked both in the query and in the output.
    const auto r = GetStats(9007199254740993);
    EXPECT_EQ(OnlyRequest().queryValue("UserId"), "9007199254740993");
    ASSERT_TRUE(r.output.has_value());
    const GetStatsServiceOutput& s = *r.output;
    EXPECT_EQ(s.userId, 9007199254740993);
    EXPECT_EQ(s.displayName, "آرش");
    EXPECT_EQ(s.avatarDetails, (Mafia::Core::Utilities::AvatarDetailsModel{.avatar = 7, .crown = 1, .frame = 2}));
    EXPECT_EQ(s.asModeratorCount, 4);
    EXPECT_EQ(s.independentWins, 2);
    EXPECT_EQ(s.citizenWins, 30);
    EXPECT_EQ(s.mafiaWins, 12);
    EXPECT_EQ(s.friendlyWins, 25);
    EXPECT_EQ(s.rankedWins, 19);
    EXPECT_EQ(s.level, 41);
    EXPECT_EQ(s.rank, 17);
    // The reply has no score, and that must stay distinguishable from a score of zero.
    EXPECT_FALSE(s.score.has_value());
    EXPECT_EQ(s.maxScoreRecord, 1500);
    EXPECT_EQ(s.uniqueCode, "QX7");
    EXPECT_EQ(s.playedTime, TimeSpan::Parse("2.03:04:05").value());
    ASSERT_TRUE(s.group.has_value());
    EXPECT_EQ(s.group->uniqueCode, "G1");
    EXPECT_EQ(s.group->id, 88);
    EXPECT_EQ(s.group->title, "شب");
    EXPECT_EQ(s.group->badge, (svc::Badge::BadgeModel{.iconId = 5, .backgroundId = 9}));

    EXPECT_EQ(Counters(s.customFriendlyGameStats), friendly);
    EXPECT_EQ(Counters(s.customRankedGameStats), ranked) << "all 35 ranked counters from the ranked block";
    // Pins the size separately, because both sides of the comparison above come from the same
    // description: a counter dropped from it would vanish from both and still compare equal.
    EXPECT_EQ(ranked.size(), 35u);
    EXPECT_EQ(Counters(s.commandoFriendlyGameStats), commandoFriendly);
    EXPECT_EQ(Counters(s.commandoRankedGameStats), commandoRanked);
    EXPECT_EQ(Counters(s.interrogatorFriendlyGameStats), interrogatorFriendly);
    EXPECT_EQ(Counters(s.interrogatorRankedGameStats), interrogatorRanked);
    EXPECT_EQ(s.leagueRecord.weeklyFirstRank, 3);
    EXPECT_EQ(s.leagueRecord.monthlyThirdRank, 1);
    EXPECT_FALSE(s.leagueRecord.weeklySecondRank.has_value()) << "a placing the reply omits stays absent";
    EXPECT_FALSE(s.leagueRecord.seasonlyFirstRank.has_value());
}

// A reply may lack any block; the record then shows zeros and absent placings, never fails.
TEST_F(UsersServiceTest, AMissingBlockReadsAsZerosAndAMissingGroupAsNone) {
    std::vector<std::string> friendly;
    struct Case {
        const char* name;
        std::string model;
        // The expected counters of the two custom game blocks; the other blocks are expected to be
        // zeros in every case.
        std::vector<std::string> friendly, ranked;
    };
    // Relies on braced initialisers being evaluated left to right: BlockJson fills the outer
    // vector while the first case's model is built, and only then is that vector copied into the
    // case.
    const std::vector<Case> cases = {
        {"no ranked RolePlaying block",
         R"({"displayName":"a","customFriendlyGameStats":)" + BlockJson<RolePlaying>(1, &friendly) + "}", friendly,
         Zeros<RolePlaying>()},
        {"null blocks and record",
         R"({"customFriendlyGameStats":null,"customRankedGameStats":null,"commandoRankedGameStats":null,
             "leagueRecord":null,"group":null})",
         Zeros<RolePlaying>(), Zeros<RolePlaying>()},
        {"nothing but a name", R"({"displayName":"a"})", Zeros<RolePlaying>(), Zeros<RolePlaying>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("GET", "Users/GetStats", 0, c.model);
        const auto r = GetStats(std::nullopt);
        ASSERT_TRUE(r.output.has_value());
        EXPECT_EQ(Counters(r.output->customFriendlyGameStats), c.friendly);
        EXPECT_EQ(Counters(r.output->customRankedGameStats), c.ranked);
        // This block is null in the second case and absent in the other two, while the
        // interrogator block below is absent in all three.
        EXPECT_EQ(Counters(r.output->commandoRankedGameStats), Zeros<Commando>());
        EXPECT_EQ(Counters(r.output->interrogatorFriendlyGameStats), Zeros<Interrogator>());
        EXPECT_FALSE(r.output->leagueRecord.weeklyFirstRank.has_value());
        EXPECT_FALSE(r.output->group.has_value());
    }
}

TEST_F(UsersServiceTest, TheGroupBadgeIsDecodedAndOwnStatisticsAskWithAnEmptyId) {
    struct Case {
        const char* name;
        std::string badge;  // JSON value of the group's "badge"
        svc::Badge::BadgeModel decoded;
        bool logged;
    };
    // An empty or null badge gives the 1/1 default without an error, whereas text that does not
    // decode gives 0/0 and an error in the log.
    const std::vector<Case> cases = {
        {"empty badge", R"("")", {.iconId = 1, .backgroundId = 1}, false},
        {"no badge", "null", {.iconId = 1, .backgroundId = 1}, false},
        {"badge that does not decode", R"("not a badge")", {.iconId = 0, .backgroundId = 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and requests are cleared for each case, so an error or request left by the previous
        // one cannot count for this one.
        engine().log().Clear();
        server.ClearRequests();
        Answer("GET", "Users/GetStats", 0, R"({"group":{"id":3,"title":"t","badge":)" + c.badge + "}}");
        const auto r = GetStats(std::nullopt);
        const auto request = OnlyRequest();
        EXPECT_EQ(request.queryValue("UserId"), "") << "the key goes out with an empty value";
        EXPECT_TRUE(r.isSucceeded);
        // Stops before the group is dereferenced below; both the output and its group have to be
        // present.
        ASSERT_TRUE(r.output && r.output->group);
        EXPECT_EQ(r.output->group->badge, c.decoded);
        // Checks both directions: the undecodable badge must log an error, and the other two must
        // log none.
        EXPECT_EQ(!engine().log().Texts(engine::LogLevel::Error).empty(), c.logged);
    }
}

TEST_F(UsersServiceTest, FindByUniqueCodeGivesTheShortCardOrNothing) {
    Answer("GET", "Users/FindByUniqueCode", 0,
           R"({"id":51,"displayName":"Bita","level":9,"avatarDetails":{"avatar":4,"frame":1,"crown":0},
               "citizenWins":3})");
    Answers<FindByUniqCodeServiceOutput> found;
    // The space in the code has to survive the trip through the query string and arrive unchanged.
    ASSERT_TRUE(RunToEnd(users->FindByUniqueCode("AB 12", found.Callback())));
    EXPECT_EQ(OnlyRequest().queryValue("UniqueCode"), "AB 12");
    ASSERT_TRUE(found.only().output.has_value());
    EXPECT_EQ(found.only().output->id, 51);
    EXPECT_EQ(found.only().output->displayName, "Bita");
    EXPECT_EQ(found.only().output->level, 9);
    EXPECT_EQ(found.only().output->avatarDetails.avatar, 4);

    // Two kinds of failure: a 200 reply whose body carries the non-zero code 2, and a 500 with an
    // empty body. Both must end as an unsuccessful answer without output.
    for (const auto& [status, body] :
         std::vector<std::pair<int, std::string>>{{200, R"({"code":2,"message":"no such code"})"}, {500, ""}}) {
        SCOPED_TRACE(status);
        server.AddRoute("GET", "/api/v1/Users/FindByUniqueCode", {.status = status, .body = body});
        // A new collector for each round, so the answer examined is this round's own.
        Answers<FindByUniqCodeServiceOutput> missing;
        ASSERT_TRUE(RunToEnd(users->FindByUniqueCode("ZZ", missing.Callback())));
        EXPECT_FALSE(missing.only().output.has_value());
        EXPECT_FALSE(missing.only().isSucceeded);
    }

    // Comes last because the network stays unreachable from here on. The earlier requests are
    // cleared so that the count of zero proves the offline call never reached the server.
    network->reachable = false;
    server.ClearRequests();
    const auto offline = GetStats(1);
    EXPECT_TRUE(offline.isInternetNotReachable && !offline.output);
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
