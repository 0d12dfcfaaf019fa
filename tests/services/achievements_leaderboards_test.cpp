// The achievements and the leaderboards against the fake game server: the rows in the reply's
// order, played time given in whole hours, what a missing model gives, and what each read
// sends.

#include "services_support.hpp"

#include "Scripts/Domain/Enums/AchievementType.hpp"
#include "Scripts/Services/AchievementService/AchievementsService.hpp"
#include "Scripts/Services/Leaderboards/LeaderboardsService.hpp"
#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"
#include "Scripts/WebApi/Leaderboards/LeaderboardsApi.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::AchievementType;
using svc::AchievementService::IAchievementsService;
using svc::Leaderboards::ILeaderboardsService;
using svc::Leaderboards::Models::LeaderboardUserServiceOutput;
using svc::Leaderboards::Models::RankLeaderboardServiceOutput;

// Puts the two services on the real API classes over the fixture's bundle, so that a test goes the
// whole way: Answer or AddRoute sets the server's reply, Run drives the job to its end and hands
// back its answer, and the recorded request shows what was sent. Both services share the base
// fixture's handler and reachability, so one switch in the offline test reaches them both.
class ReadServicesTest : public ServiceFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the services below are built from what the base
        // fixture provides.
        ServiceFixture::SetUp();
        achievements = std::make_shared<svc::AchievementService::AchievementsService>(
            std::make_shared<Mafia::WebApi::Achivments::AchievementsApi>(bundle()),
            handler, reachability);
        leaderboards = std::make_shared<svc::Leaderboards::LeaderboardsService>(
            std::make_shared<Mafia::WebApi::Leaderboards::LeaderboardsApi>(bundle()), handler,
            reachability);
    }

    // T has to be named by the caller, because a lambda gives the compiler nothing to deduce a
    // std::function parameter from. The generic lambdas in the tests then get their callback type
    // from ServiceCallback<T>.
    template <class T>
    ServiceResponse<T> Run(const std::function<engine::Job(ServiceCallback<T>)>& start) {
        Answers<T> answers;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns a response.
        EXPECT_TRUE(RunToEnd(start(answers.Callback())));
        // Returned by value, as the collected answers end with this call.
        return answers.only();
    }

    std::shared_ptr<svc::AchievementService::AchievementsService> achievements;
    std::shared_ptr<svc::Leaderboards::LeaderboardsService> leaderboards;
};

TEST_F(ReadServicesTest, AchievementsKeepTheirValuesButPlayedTimeInWholeHours) {
    // The first and third rows carry the same 59 of 600 under different types. Only type 4 is
    // turned into hours, so a conversion applied to every row would show in the third one.
    Answer("GET", "Achievements/GetAchievements", 0, R"([
        {"star":1,"type":4,"maxValue":600,"currentValue":59,"coinReward":100,"claimable":false},
        {"star":2,"type":4,"maxValue":120,"currentValue":119,"gemReward":3,"claimable":true},
        {"star":0,"type":0,"maxValue":600,"currentValue":59,"claimable":false},
        {"star":3,"type":6,"maxValue":10,"currentValue":7,"coinReward":50,"gemReward":2,"claimable":true}])");
    const auto r = Run<IAchievementsService::Achievements>(
        [&](auto cb) { return achievements->GetAchievements(cb); });
    EXPECT_EQ(OnlyRequest().path, "/api/v1/Achievements/GetAchievements");
    ASSERT_TRUE(r.output.has_value());
    struct Row {
        AchievementType type;
        std::int32_t current, max, star;
        // Optional, so that a reward the reply leaves out is told apart from a reward of 0.
        std::optional<std::int32_t> coins, gems;
        bool claimable;
    };
    // Whole hours drop the remainder: 59 / 60 gives 0 and 600 / 60 gives 10, while 119 / 60 gives
    // 1 and not a rounded 2. The other two types keep 59 of 600 and 7 of 10 as sent.
    const std::vector<Row> expected = {
        {AchievementType::PlayedMinutes, 0, 10, 1, 100, std::nullopt, false},
        {AchievementType::PlayedMinutes, 1, 2, 2, std::nullopt, 3, true},
        {AchievementType::Won, 59, 600, 0, std::nullopt, std::nullopt, false},
        {AchievementType::CitizenCorrectVote, 7, 10, 3, 50, 2, true},
    };
    // Stops the test on a wrong length, because the loop indexes the result by the expected rows
    // and would read past a shorter list.
    ASSERT_EQ(r.output->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = (*r.output)[i];
        EXPECT_EQ(got.type, expected[i].type);
        EXPECT_EQ(got.currentValue, expected[i].current);
        EXPECT_EQ(got.maxValue, expected[i].max);
        EXPECT_EQ(got.star, expected[i].star);
        EXPECT_EQ(got.coinReward, expected[i].coins);
        EXPECT_EQ(got.gemReward, expected[i].gems);
        EXPECT_EQ(got.claimable, expected[i].claimable);
    }
}

TEST_F(ReadServicesTest, AchievementsWithoutAModelGiveNoListAndAClaimSendsItsType) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<std::size_t> count;  // the list's length; none: no list
    };
    // An empty array and a missing model must stay distinct: the first gives a list of length 0,
    // the second no list, just as a failed request does.
    const std::vector<Case> cases = {
        {"empty", 200, R"({"code":0,"model":[]})", 0u},
        {"no model", 200, R"({"code":0})", std::nullopt},
        {"server error", 500, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddRoute("GET", "/api/v1/Achievements/GetAchievements", {.status = c.status, .body = c.body});
        const auto r = Run<IAchievementsService::Achievements>(
            [&](auto cb) { return achievements->GetAchievements(cb); });
        // Has to stop the test on a mismatch, since the length is read through the optional just
        // below.
        ASSERT_EQ(r.output.has_value(), c.count.has_value());
        if (c.count) {
            EXPECT_EQ(r.output->size(), *c.count);
        }
    }

    // The three reads above are on record too, and OnlyRequest is meant for a single one.
    server.ClearRequests();
    Answer("POST", "Achievements/ClaimAchievement", 0);
    const auto claim = Run<void>([&](auto cb) { return achievements->ClaimAchievement(AchievementType::PlayedMinutes, cb); });
    EXPECT_TRUE(claim.isSucceeded);
    // The enum travels as its number, 4, the same value that the rows of the first test carry for
    // PlayedMinutes.
    EXPECT_EQ(OnlyRequest().body, R"({"type":4})");
}

// Serves as the whole model of the four lists and as topUsers inside the rank boards. The first
// userId is 2^53 + 1, which a double cannot hold: read through one it would become
// 9007199254740992 and no longer match kMapped.
const char* const kRows = R"([
    {"avatarDetails":{"avatar":3,"frame":1,"crown":2},"displayName":"آرش","level":40,"rank":1,"score":900,
     "userId":9007199254740993},
    {"avatarDetails":{"avatar":5,"frame":0,"crown":0},"displayName":"Bita","level":38,"rank":2,"score":850,
     "userId":12}])";

// The rows of kRows.
const std::vector<LeaderboardUserServiceOutput> kMapped = {
    {.avatarDetails = {.avatar = 3, .crown = 2, .frame = 1}, .displayName = "آرش", .level = 40, .rank = 1,
     .score = 900, .userId = 9007199254740993},
    {.avatarDetails = {.avatar = 5, .crown = 0, .frame = 0}, .displayName = "Bita", .level = 38, .rank = 2,
     .score = 850, .userId = 12},
};

TEST_F(ReadServicesTest, TheFourListsGiveTheirRowsInOrderAndSendThePageAsItIs) {
    using Users = ILeaderboardsService::Users;
    struct List {
        const char* path;
        // Takes the service as an argument, so the table's lambdas capture nothing and each run
        // passes in the fixture's service.
        std::function<engine::Job(ILeaderboardsService&, ServiceCallback<Users>)> start;
        std::optional<std::string> page;  // the query "Page"
    };
    // The two nearby reads take no page and must send none. The two top reads get different pages,
    // 3 and 2, so a page shifted by one or a fixed value would be seen.
    const std::vector<List> lists = {
        {"Leaderboards/GetNearbyLevelUsers", [](auto& s, auto cb) { return s.GetNearbyUsersByLevel(cb); },
         std::nullopt},
        {"Leaderboards/GetNearbyUsersOrderedByScore", [](auto& s, auto cb) { return s.GetNearbyUsersByScore(cb); },
         std::nullopt},
        {"Leaderboards/GetTopLevelUsers", [](auto& s, auto cb) { return s.GetTopUsersByLevel(3, cb); }, "3"},
        {"Leaderboards/GetTopUsersOrderedByScore", [](auto& s, auto cb) { return s.GetTopUsersByScore(2, cb); }, "2"},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.path);
        // Drops the request left by the second read of the previous round, so that OnlyRequest
        // sees this list's first read alone.
        server.ClearRequests();
        Answer("GET", list.path, 0, std::string(kRows));
        const auto r = Run<Users>([&](auto cb) { return list.start(*leaderboards, cb); });
        // Compares optionals, so for the nearby lists the query must lack Page altogether.
        EXPECT_EQ(OnlyRequest().queryValue("Page"), list.page);
        ASSERT_TRUE(r.output.has_value());
        EXPECT_EQ(*r.output, kMapped);

        // The same route now answers with code 0 and no model, which must give no output rather
        // than an empty list.
        Answer("GET", list.path, 0);
        EXPECT_FALSE(Run<Users>([&](auto cb) { return list.start(*leaderboards, cb); }).output.has_value())
            << "no rows in the reply, no list";
    }
}

TEST_F(ReadServicesTest, ARankBoardIsAlwaysGivenEmptyWhenTheReplyHadNone) {
    struct Board {
        const char* path;
        std::function<engine::Job(ILeaderboardsService&, ServiceCallback<RankLeaderboardServiceOutput>)> start;
    };
    const std::vector<Board> boards = {
        {"Leaderboards/GetWeeklyTopUsers", [](auto& s, auto cb) { return s.GetWeeklyTopUsers(1, cb); }},
        {"Leaderboards/GetMonthlyTopUsers", [](auto& s, auto cb) { return s.GetMonthlyTopUsers(1, cb); }},
        {"Leaderboards/GetSeasonlyTopUsers", [](auto& s, auto cb) { return s.GetSeasonlyTopUsers(1, cb); }},
    };
    struct Reply {
        const char* name;
        int status;
        std::string body;
        std::size_t rows;
        bool user;
    };
    // The rows and the player's own row are independent: either may be missing without taking the
    // other along. The last two replies hold neither and still have to give a board, unlike the
    // four lists, which give no output then.
    const std::vector<Reply> replies = {
        {"rows and own row", 200,
         std::string(R"({"code":0,"model":{"topUsers":)") + kRows + R"(,"user":{"displayName":"me","rank":70}}})", 2,
         true},
        {"rows without own row", 200, std::string(R"({"code":0,"model":{"topUsers":)") + kRows + "}}", 2, false},
        {"own row without rows", 200, R"({"code":0,"model":{"user":{"displayName":"me","rank":70}}})", 0, true},
        {"no model", 200, R"({"code":0})", 0, false},
        {"server error", 500, "", 0, false},
    };
    for (const Board& board : boards) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(board.path) + ", " + reply.name);
            server.AddRoute("GET", std::string("/api/v1/") + board.path, {.status = reply.status, .body = reply.body});
            const auto r = Run<RankLeaderboardServiceOutput>([&](auto cb) { return board.start(*leaderboards, cb); });
            ASSERT_TRUE(r.output.has_value()) << "a board, whatever the reply";
            ASSERT_EQ(r.output->topUsers.size(), reply.rows);
            // With 0 rows the size test above has already said everything; kMapped applies only to
            // replies built from kRows.
            if (reply.rows) {
                EXPECT_EQ(r.output->topUsers, kMapped);
            }
            // Must stop on a mismatch, as the rank is read through this optional next.
            ASSERT_EQ(r.output->user.has_value(), reply.user);
            if (reply.user) {
                EXPECT_EQ(r.output->user->rank, 70);
            }
        }
    }
}

TEST_F(ReadServicesTest, WithoutInternetNothingIsSent) {
    // Reachability is tested before anything is sent, and that answer carries no output. The empty
    // board of the previous test therefore belongs to requests that were made, not to this case.
    network->reachable = false;
    const auto list = Run<IAchievementsService::Achievements>([&](auto cb) { return achievements->GetAchievements(cb); });
    const auto board = Run<RankLeaderboardServiceOutput>([&](auto cb) { return leaderboards->GetWeeklyTopUsers(1, cb); });
    EXPECT_TRUE(list.isInternetNotReachable && !list.output);
    EXPECT_TRUE(board.isInternetNotReachable && !board.output) << "no board without a request";
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
