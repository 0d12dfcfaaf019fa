// The game service against the fake game server: the requests; the snapshot of each mode
// converted and held before the callback, the caller's output being the very object held
// (a game type written on it is the held model's); a fresh empty model and the held model
// kept when no snapshot came with a success; the result of a finished game with every
// player's score items, lists the server left out read as empty; the player's past games and
// the live games.

#include "services_support.hpp"

#include "app/game_snapshot_samples.hpp"

#include "Scripts/Services/Game/GameService.hpp"
#include "Scripts/WebApi/Games/GameApi.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::CommandoGamePlayerPointType;
using Mafia::Domain::Enums::GameResult;
using Mafia::Domain::Enums::GameType;
using Mafia::Domain::Enums::RolePlayingGamePlayerPointType;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using svc::Game::GameService;
namespace out = svc::Game::Models;

// Fixture shared by the tests below. Google Test builds a new fixture object for each test, so
// each test starts with a new service that holds no snapshot, and nothing held in one test can
// leak into the next.
class GameServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        // The base part is set up first, because the api and the service are built from the
        // bundle, handler and reachability that the fixture supplies.
        ServiceFixture::SetUp();
        auto api = std::make_shared<Mafia::WebApi::Games::GameApi>(bundle());
        games = std::make_shared<GameService>(api, handler, reachability);
    }

    // Turns the callback style of the service into a plain return value: start receives the
    // callback, hands back the job, and the answer is read once the job has ended. T has to be
    // written out at the call, because it can't be deduced from a lambda passed as a
    // std::function.
    template <class T>
    ServiceResponse<T> Run(const std::function<engine::Job(ServiceCallback<T>)>& start) {
        Answers<T> answers;
        // EXPECT rather than ASSERT, since the fatal macros can only be used in functions that
        // return void.
        EXPECT_TRUE(RunToEnd(start(answers.Callback())));
        return answers.only();
    }

    // One mode's snapshot road, reply by reply: what the property holds afterwards and what
    // the caller got.
    template <class TModel>
    void CheckSnapshotRoad(const std::string& path, const std::string& sample, const std::string& gameId,
                           std::int32_t port,
                           const std::function<engine::Job(ServiceCallback<std::shared_ptr<TModel>>)>& start,
                           const std::function<std::shared_ptr<TModel>()>& held) {
        // The helper serves three modes, so the path in the trace tells which one a failure
        // belongs to.
        SCOPED_TRACE(path);
        // A success with a snapshot: converted in the REST form, held before the callback.
        Answer("GET", path, 0, sample);
        Answers<std::shared_ptr<TModel>> answers;
        std::shared_ptr<TModel> heldInCallback;
        // Reads the held property while the callback is still running. If the service stored the
        // model only after calling back, heldInCallback would differ from the model handed out and
        // the check below would fail.
        answers.during = [&](const auto&) { heldInCallback = held(); };
        ASSERT_TRUE(RunToEnd(start(answers.Callback())));
        ASSERT_TRUE(answers.only().output.has_value());
        const std::shared_ptr<TModel> model = *answers.only().output;
        ASSERT_NE(model, nullptr);
        // Comparing shared_ptr values compares addresses, so a copy with equal fields would not
        // pass here or in the next check.
        EXPECT_EQ(heldInCallback, model) << "held before the callback";
        EXPECT_EQ(held(), model) << "the caller's model is the one held";
        EXPECT_EQ(model->id, gameId);
        EXPECT_EQ(model->port, port) << "the REST form copies the voice endpoint";
        EXPECT_FALSE(model->isAudioOn);
        EXPECT_FALSE(model->gameType.has_value());
        // The write goes through the caller's pointer and is read back through the service. It
        // also marks the held model: the cases below look for Ranked again to show that no later
        // reply replaced or reset it.
        model->gameType = GameType::Ranked;  // what the entering page does
        EXPECT_EQ(held()->gameType, GameType::Ranked);

        struct Case {
            const char* name;
            int status;
            std::string body;
        };
        // Replies that must not touch the held model. The refused one carries a complete, valid
        // snapshot, so it shows that the code decides and not the mere presence of a model; the
        // last body is cut off after its first brace and can't be parsed.
        const std::vector<Case> others = {
            {"success without a snapshot", 200, R"({"code":0})"},
            {"not found", 200, R"({"code":2})"},
            {"refused with a snapshot", 200, R"({"code":58,"model":)" + sample + "}"},
            {"server error", 500, ""},
            {"not an envelope", 200, "{"},
        };
        for (const Case& c : others) {
            SCOPED_TRACE(c.name);
            // The route is set directly because these cases need a raw status and body, such as
            // the 500 or the broken JSON. AddRoute takes the full path, while Answer is given the
            // path without the /api/v1/ prefix. Each round relies on the new route taking over
            // from the one before.
            server.AddRoute("GET", "/api/v1/" + path, {.status = c.status, .body = c.body});
            Answers<std::shared_ptr<TModel>> again;
            ASSERT_TRUE(RunToEnd(start(again.Callback())));
            // Callers get a non-null model even when the request fails, so a model in the output
            // is no proof of success.
            ASSERT_TRUE(again.only().output.has_value()) << "always a model";
            ASSERT_NE(*again.only().output, nullptr);
            // The model handed out must be another object than the held one; otherwise a caller
            // writing on it after a failure would change the held snapshot.
            EXPECT_NE(*again.only().output, model);
            EXPECT_EQ(held(), model) << "the model held stays";
            EXPECT_EQ(held()->gameType, GameType::Ranked);
        }
    }

    std::shared_ptr<GameService> games;
};

// The table behind both the request test and the offline test, so an operation added here is
// covered by both. The lambdas keep a reference to the service, which must therefore outlive the
// returned vector. Recorder lets calls with different output types write into one kind of list.
std::vector<ServiceOperation> Operations(GameService& s) {
    // Each row gives a label, the method, the path with its query, the expected body and the call.
    // The role-playing calls go to the paths named Custom. The result calls carry the id in the
    // query, watch carries it in a JSON body, and leave is expected to post a single space rather
    // than an empty body.
    return {
        {"commando result", "GET", "Games/GetCommandoGameHistory?id=g-1", "",
         [&s](auto& seen) { return s.GetCommandoGameHistory("g-1", Recorder(seen)); }},
        {"interrogator result", "GET", "Games/GetInterrogatorGameHistory?id=g-1", "",
         [&s](auto& seen) { return s.GetInterrogatorGameHistory("g-1", Recorder(seen)); }},
        {"roleplaying result", "GET", "Games/GetCustomGameHistory?id=g-1", "",
         [&s](auto& seen) { return s.GetRolePlayingGameHistory("g-1", Recorder(seen)); }},
        {"commando snapshot", "GET", "Games/GetCommandoGame", "",
         [&s](auto& seen) { return s.GetCommandoGame(Recorder(seen)); }},
        {"interrogator snapshot", "GET", "Games/GetInterrogatorGame", "",
         [&s](auto& seen) { return s.GetInterrogatorGame(Recorder(seen)); }},
        {"roleplaying snapshot", "GET", "Games/GetCustomGame", "",
         [&s](auto& seen) { return s.GetRolePlayingGame(Recorder(seen)); }},
        {"past games", "GET", "Games/GetGameHistories", "", [&s](auto& seen) { return s.GetGameHistories(Recorder(seen)); }},
        {"leave", "POST", "Games/Leave", " ", [&s](auto& seen) { return s.Leave(Recorder(seen)); }},
        {"watch", "POST", "Games/JoinAsViewer", R"({"gameId":"g-1"})",
         [&s](auto& seen) { return s.JoinAsViewer("g-1", Recorder(seen)); }},
        {"live games", "GET", "Games/GetLiveGames", "", [&s](auto& seen) { return s.GetLiveGames(Recorder(seen)); }},
    };
}

TEST_F(GameServiceTest, EveryOperationSendsItsRequest) { ExpectRequests(Operations(*games)); }

// The table includes all three snapshot calls, so the null checks show that an offline call leaves
// the held properties as they started.
TEST_F(GameServiceTest, WithoutInternetNothingIsSentOrHeld) {
    ExpectOfflineAnswers(Operations(*games));
    EXPECT_EQ(games->rolePlayingData(), nullptr);
    EXPECT_EQ(games->interrogatorData(), nullptr);
    EXPECT_EQ(games->commandoData(), nullptr);
}

// Runs the same road for the three modes on one service, one after the other, so that the models
// held by the earlier modes are still there to be checked at the end.
TEST_F(GameServiceTest, EachModesSnapshotIsHeldAndHandedOutAsOneObject) {
    CheckSnapshotRoad<out::RolePlayingGameModelService>(
        "Games/GetCustomGame", SnapshotSamples::kRolePlaying, "rp-7f3a", 7779,
        [&](auto cb) { return games->GetRolePlayingGame(cb); }, [&] { return games->rolePlayingData(); });
    CheckSnapshotRoad<out::InterrogatorGameModelService>(
        "Games/GetInterrogatorGame", SnapshotSamples::kInterrogator, "int-19", 7777,
        [&](auto cb) { return games->GetInterrogatorGame(cb); }, [&] { return games->interrogatorData(); });
    CheckSnapshotRoad<out::CommandoGameModelService>(
        "Games/GetCommandoGame", SnapshotSamples::kCommando, "cmd-88", 7790,
        [&](auto cb) { return games->GetCommandoGame(cb); }, [&] { return games->commandoData(); });

    // The modes are held apart, and leaving clears none of them.
    EXPECT_EQ(games->rolePlayingData()->players.size(), 7u);
    // The player counts come from the shared samples, 7 for role-playing and 4 for commando, and
    // have to change along with them.
    EXPECT_EQ(games->commandoData()->players.size(), 4u);
    Answer("POST", "Games/Leave", 0);
    // Leave gets no callback here, and its job must still run to the end.
    ASSERT_TRUE(RunToEnd(games->Leave(nullptr)));
    EXPECT_NE(games->rolePlayingData(), nullptr);
    EXPECT_NE(games->interrogatorData(), nullptr);
    EXPECT_NE(games->commandoData(), nullptr);
}

// The first player has all the optional fields and the second only a name, id, role and number, so
// one reply covers both present and absent values.
TEST_F(GameServiceTest, AFinishedGameGivesEveryPlayerWithTheScoreItemsInOrder) {
    Answer("GET", "Games/GetCustomGameHistory", 0, R"({"result":3,"time":"00:42:10",
        "players":[{"coinReward":30,"displayName":"سارا","id":1001,"role":200,"score":12,"number":1,
                    "avatarDetails":{"avatar":12,"crown":2,"frame":5},"traded":false,"nostradamusAsMafia":true,
                    "points":[{"type":0,"value":10},{"type":5,"value":-4},{"type":46,"value":6}]},
                   {"displayName":"Reza","id":1002,"role":0,"number":2}],
        "moderators":[{"displayName":"گرداننده","id":900,"avatarDetails":{"avatar":1,"crown":0,"frame":0}}]})");
    const auto r = Run<out::RolePlayingGameHistoryServiceOutput>(
        [&](auto cb) { return games->GetRolePlayingGameHistory("rp-7f3a", cb); });
    ASSERT_TRUE(r.output.has_value());
    const out::RolePlayingGameHistoryServiceOutput& h = *r.output;
    EXPECT_EQ(h.result, GameResult::SerialiKillerWon);
    // "00:42:10" is hours, minutes and seconds: 0 hours, 42 minutes and 10 seconds, or 2530
    // seconds in all.
    EXPECT_EQ(h.time, TimeSpan::FromMinutes(42) + TimeSpan::FromSeconds(10));
    ASSERT_EQ(h.players.size(), 2u);
    const auto& first = h.players[0];
    EXPECT_EQ(first.coinReward, 30);
    EXPECT_EQ(first.displayName, "سارا");
    EXPECT_EQ(first.role, RolePlayingGameRole(200));
    EXPECT_EQ(first.score, 12);
    EXPECT_EQ(first.avatarDetails.frame, 5);
    // An empty optional does not equal false, so this also shows that the false in the reply was
    // read and not dropped.
    EXPECT_EQ(first.traded, false);
    EXPECT_EQ(first.nostradamusAsMafia, true);
    // Vector equality checks the order as well as the content. It also ties the numbers sent by
    // the server to the enum names: 0 is Victory, 5 is DisconnectedOrLeft and 46 is
    // NoVoteInInterrogation. A negative value such as -4 keeps its sign.
    EXPECT_EQ(first.points, (std::vector<out::RolePlayingGamePlayerPoint>{
                                {RolePlayingGamePlayerPointType::Victory, 10},
                                {RolePlayingGamePlayerPointType::DisconnectedOrLeft, -4},
                                {RolePlayingGamePlayerPointType::NoVoteInInterrogation, 6}}));
    const auto& second = h.players[1];
    // Fields missing from the reply stay without a value instead of turning into 0 or false, so a
    // reader can tell "not sent" from a real zero.
    EXPECT_FALSE(second.coinReward.has_value() || second.score.has_value() || second.traded.has_value() ||
                 second.nostradamusAsMafia.has_value());
    EXPECT_TRUE(second.points.empty()) << "a player without score items has none";
    EXPECT_EQ(h.moderators, (std::vector<out::ModeratorGameHistoryModel>{{"گرداننده", 900, {1, 0, 0}}}));

    // What the server leaves out, per mode: lists read as empty, never a failure.
    Answer("GET", "Games/GetInterrogatorGameHistory", 0,
           R"({"result":1,"players":[{"id":5,"role":3,"traded":true,"points":[{"type":2,"value":1}]}]})");
    const auto interrogator = Run<out::InterrogatorGameHistoryServiceOutput>(
        [&](auto cb) { return games->GetInterrogatorGameHistory("int-19", cb); });
    ASSERT_TRUE(interrogator.output.has_value());
    ASSERT_EQ(interrogator.output->players.size(), 1u);
    EXPECT_TRUE(interrogator.output->players[0].traded);
    EXPECT_EQ(interrogator.output->players[0].points.size(), 1u);
    EXPECT_TRUE(interrogator.output->moderators.empty());

    // This reply has neither list, whereas the interrogator reply above lacks only the moderators.
    Answer("GET", "Games/GetCommandoGameHistory", 0, R"({"result":0})");
    const auto commando = Run<out::CommandoGameHistoryServiceOutput>(
        [&](auto cb) { return games->GetCommandoGameHistory("cmd-88", cb); });
    ASSERT_TRUE(commando.output.has_value());
    EXPECT_TRUE(commando.output->players.empty() && commando.output->moderators.empty());

    // Answers the same path a second time, now with a player, so the score items of this mode are
    // covered too.
    Answer("GET", "Games/GetCommandoGameHistory", 0,
           R"({"result":2,"players":[{"id":7,"role":1,"points":[{"type":1,"value":-2}]}]})");
    const auto points = Run<out::CommandoGameHistoryServiceOutput>(
        [&](auto cb) { return games->GetCommandoGameHistory("cmd-88", cb); });
    ASSERT_TRUE(points.output.has_value());
    ASSERT_EQ(points.output->players.size(), 1u);
    EXPECT_EQ(points.output->players[0].points,
              (std::vector<out::CommandoGamePlayerPoint>{{CommandoGamePlayerPointType(1), -2}}));

    // A refusal sent with status 200 and a plain server error must end the same way: an output
    // that exists, with both lists empty. The id "x" plays no part, since the route is registered
    // without a query.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{200, R"({"code":2})"}, {500, ""}}) {
        SCOPED_TRACE(body);
        server.AddRoute("GET", "/api/v1/Games/GetCustomGameHistory", {.status = status, .body = body});
        const auto none = Run<out::RolePlayingGameHistoryServiceOutput>(
            [&](auto cb) { return games->GetRolePlayingGameHistory("x", cb); });
        ASSERT_TRUE(none.output.has_value()) << "an empty result, not none";
        EXPECT_TRUE(none.output->players.empty() && none.output->moderators.empty());
    }
}

// The first entry of each reply is nearly full and the second nearly bare, which checks the order
// and the defaults together.
TEST_F(GameServiceTest, PastAndLiveGamesAreListedInTheReplyOrder) {
    Answer("GET", "Games/GetGameHistories", 0,
           R"([{"coinReward":20,"endDate":"2026-02-28T21:00:00Z","gameType":1,"isModerator":false,"result":1,"score":8,)"
           R"("setupType":2,"customRole":114,"gameId":"rp-1","traded":true},{"setupType":0,"commandoRole":2,"gameId":"c-2"}])");
    const auto past = Run<std::vector<out::GameHistoriesServiceOutput>>([&](auto cb) { return games->GetGameHistories(cb); });
    ASSERT_TRUE(past.output.has_value());
    ASSERT_EQ(past.output->size(), 2u);
    const out::GameHistoriesServiceOutput& rp = (*past.output)[0];
    // The reply's key is customRole, while the model's field is spelled customeRole.
    EXPECT_EQ(rp.customeRole, RolePlayingGameRole(114));
    EXPECT_EQ(rp.gameType, GameType::Friendly);
    EXPECT_EQ(rp.endDate, DateTime::ParseIso("2026-02-28T21:00:00Z").value());
    EXPECT_EQ(rp.traded, true);
    EXPECT_FALSE(rp.nostradamusAsMafia.has_value());
    // An entry fills only the role field of its own mode: the first was sent with customRole and
    // the second with commandoRole, and the other field stays empty in each.
    EXPECT_FALSE(rp.commandoRole.has_value());
    EXPECT_EQ((*past.output)[1].gameId, "c-2");
    EXPECT_FALSE((*past.output)[1].customeRole.has_value());

    Answer("GET", "Games/GetLiveGames", 0,
           R"([{"setupType":2,"gameType":1,"gameId":"rp-7f3a","startDate":"2026-03-01T09:30:00Z","viewerCount":41,)"
           R"("trustedViewerCount":4,"players":[{"displayName":"سارا","id":1001,"number":1,"reported":true},)"
           R"({"displayName":"Reza","id":1002,"number":2}],"moderators":[{"displayName":"گرداننده","id":900,"number":1}],)"
           R"("creatorDisplayName":"سارا","lobbyName":"شب","level":3,"reportedCount":1,"customGameRoles":[0,100],)"
           R"("customGameTitle":"کلاسیک","isVip":true},{"gameId":"cmd-88"}])");
    const auto live = Run<std::vector<out::LiveGameServiceOutput>>([&](auto cb) { return games->GetLiveGames(cb); });
    ASSERT_TRUE(live.output.has_value());
    ASSERT_EQ(live.output->size(), 2u);
    const out::LiveGameServiceOutput& game = (*live.output)[0];
    EXPECT_EQ(game.setupType, SetupType::RolePlaying);
    EXPECT_EQ(game.viewerCount, 41);
    EXPECT_EQ(game.trustedViewerCount, 4);
    // Neither isDeleted nor cellSize is in the reply, so this and the next check pin their
    // defaults, false and 0.
    EXPECT_FALSE(game.isDeleted);
    EXPECT_EQ(game.cellSize, 0.0f);
    EXPECT_TRUE(game.isVip);
    EXPECT_EQ(game.lobbyName, "شب");
    EXPECT_EQ(game.customGameRoles, (std::vector<RolePlayingGameRole>{RolePlayingGameRole(0), RolePlayingGameRole(100)}));
    // The values are name, id, avatar details, number and reported. The avatar details were not
    // sent and equal a default-made object; reported is true for the first player and has no value
    // for the second, whose entry lacks the key.
    EXPECT_EQ(game.players, (std::vector<out::LiveGameServiceOutput::PlayerModel>{{"سارا", 1001, {}, 1, true},
                                                                                  {"Reza", 1002, {}, 2, std::nullopt}}));
    ASSERT_EQ(game.moderators.size(), 1u);
    EXPECT_EQ(game.moderators[0].id, 900);
    // The second game was sent with nothing but its id, and its lists still read as empty.
    EXPECT_TRUE((*live.output)[1].players.empty() && (*live.output)[1].moderators.empty());

    // Two paths with two bodies each make four rounds. Unlike the snapshots and results above,
    // which give an empty object when the reply has no model, these list calls give no output at
    // all, so callers must check for one before reading the list.
    for (const char* path : {"/api/v1/Games/GetGameHistories", "/api/v1/Games/GetLiveGames"}) {
        for (const auto& [body, hasOutput] :
             std::vector<std::pair<std::string, bool>>{{R"({"code":0})", false}, {R"({"code":0,"model":[]})", true}}) {
            SCOPED_TRACE(std::string(path) + " " + body);
            server.AddRoute("GET", path, {.status = 200, .body = body});
            // A new list for each round, so the size of 1 below means that this one call answered
            // exactly once.
            std::vector<Seen> seen;
            // Recorder hides the different output types, which lets both calls share the loop; the
            // end of the path picks the call that matches the route just set.
            ASSERT_TRUE(RunToEnd(std::string(path).ends_with("GetLiveGames") ? games->GetLiveGames(Recorder(seen))
                                                                             : games->GetGameHistories(Recorder(seen))));
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].hasOutput, hasOutput) << "no list is none; an empty list is empty";
        }
    }
}

}  // namespace
