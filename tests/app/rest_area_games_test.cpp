// The game, ranked-game, setup and leaderboard areas against the fake game server: what each
// operation puts on the wire (method, path, query, exact body), what it makes of a canned
// reply, and the result codes their callers tell apart reaching them.

#include "game_snapshot_samples.hpp"
#include "rest_support.hpp"

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/WebApi/Games/GameApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponse.hpp"
#include "Scripts/WebApi/Leaderboards/LeaderboardsApi.hpp"
#include "Scripts/WebApi/RankedGames/RankedGamesApi.hpp"
#include "Scripts/WebApi/Setups/SetupsApi.hpp"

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
using Mafia::Core::Time::TimeSpan;
using Mafia::Domain::Enums::ApiResultCode;
using Mafia::Domain::Enums::CommandoGamePlayerPointType;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::GameResult;
using Mafia::Domain::Enums::GameType;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGamePlayerPointType;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using Mafia::WebApi::Leaderboards::Models::PageIndex;

namespace games = Mafia::WebApi::Games;
namespace ranked = Mafia::WebApi::RankedGames;
namespace setups = Mafia::WebApi::Setups;
namespace boards = Mafia::WebApi::Leaderboards;
namespace hub = Mafia::Services::HubService::Models;

// The four area clients on one transport.
struct Apis {
    games::GameApi games;
    setups::SetupsApi setups;
    ranked::RankedGamesApi ranked;
    boards::LeaderboardsApi boards;
};

// What reached an operation's callback.
struct Outcome {
    // The count is what proves the callback ran, since the other defaults, such as the code Ok,
    // could be mistaken for an answer.
    int calls = 0;
    bool succeeded = false;
    bool apiError = false;
    ApiResultCode code = ApiResultCode::Ok;
    std::optional<std::string> errorMessage;
    bool hasPayload = false;

    // Only the count accumulates; a second response overwrites the rest. The payload flag is left
    // to the typed Expecting, because this interface is used for replies with and without a model.
    void Note(const infra::IHttpResponse& response) {
        ++calls;
        succeeded = response.isSucceeded();
        apiError = response.isApiError();
        code = response.resultCode();
        errorMessage = response.errorMessage();
    }
};

// A callback that notes the response and checks its payload when there is one.
template <class T>
std::function<void(HttpResponse<T>)> Expecting(Outcome& outcome, std::function<void(const T&)> check) {
    // The outcome is captured by reference, so it must outlive the job that holds this callback.
    // The tests declare it before calling Run, which finishes the job before returning.
    return [&outcome, check = std::move(check)](HttpResponse<T> response) {
        outcome.Note(response);
        outcome.hasPayload = response.payload().has_value();
        // Without a payload the check is skipped silently, so a test has to look at hasPayload as
        // well. A failed ASSERT inside a check leaves only that check, not the test that started
        // the operation.
        if (response.payload()) check(*response.payload());
    };
}

// For operations whose reply carries no model. It never touches hasPayload, which stays false and
// so agrees with an empty model in the case.
std::function<void(HttpResponse<>)> Expecting(Outcome& outcome) {
    return [&outcome](HttpResponse<> response) { outcome.Note(response); };
}

// One operation with its expected request and its canned reply. The rows are filled by position,
// so a new field in the middle shifts the meaning of the values after it in each row.
struct Case {
    const char* name;
    // Used twice: to register the route on the fake server and to compare with the request that
    // arrived.
    std::string method;
    // This is the path on the wire, which can differ from the client's method name: StartSearch
    // goes to RankedGames/StartSearchingBySetupType, and JoinAsVeiwer goes to Games/JoinAsViewer.
    std::string action;             // the path after the versioned base
    std::vector<Field> query;       // decoded pairs, in order
    // Compared separately from the decoded pairs, because different escapes can decode to the same
    // value: this one pins the exact escaping.
    std::string rawQuery;           // as sent
    // A POST without arguments is expected to carry a single space, as in Games.Leave and
    // RankedGames.StopSearch, so an empty string in those rows would fail the comparison.
    std::string body;               // exact text ("" for a GET)
    // The text is pasted into the reply envelope as it stands, so it must be valid JSON. An empty
    // string means no model at all, while "[]" is a model holding an empty list.
    std::string model;              // JSON of the canned reply's model; empty for none
    // The number of codes also matters: the last test picks out the snapshot fetches by their
    // having exactly two.
    std::vector<ApiResultCode> namedCodes;  // the codes the operation's callers tell apart
    // Only creates the job. Run checks that no request has arrived by the time this returns, then
    // drives the job itself.
    std::function<engine::Job(Apis&, Outcome&)> call;
};

// Builds the whole table anew on each call. A new operation needs only a row here to be covered by
// the first test, and by the second as well if it names codes.
std::vector<Case> Cases() {
    using Mafia::WebApi::Games::Models::GameHistoriesApiOutput;
    using Mafia::WebApi::Games::Models::GetCommandoGameHistoryApiOutput;
    using Mafia::WebApi::Games::Models::GetInterrogatorGameHistoryApiOutput;
    using Mafia::WebApi::Games::Models::GetRolePlayingGameHistoryApiOutput;
    using Mafia::WebApi::Games::Models::LiveGameApiOutput;
    using Mafia::WebApi::Leaderboards::Models::LeaderboardUserApiOutput;
    using Mafia::WebApi::Leaderboards::Models::RankLeaderboardApiOutput;
    using Mafia::WebApi::RankedGames::Models::RankedGameSetupApiOutput;
    using Mafia::WebApi::RankedGames::Models::StartSearchingServiceOutput;
    using Mafia::WebApi::Setups::Models::SetupForEditApiOutput;
    using Users = std::vector<LeaderboardUserApiOutput>;
    // Shared by the three snapshot rows. Adding or removing a code here changes which rows the
    // last test selects.
    const std::vector<ApiResultCode> snapshotCodes = {ApiResultCode::NotFound, ApiResultCode::VoiceServerIsUnavailable};
    // The user id is above 4294967295, so it would not survive being read into 32 bits. The rows
    // below join this text into lists, which is why it has no brackets of its own.
    const std::string boardRow = R"({"avatarDetails":{"avatar":3,"crown":1,"frame":2},"displayName":"نیما",)"
                                 R"("level":41,"rank":7,"score":1250,"userId":5000000001})";

    return {
        // ---- Games
        {"Games.GetCommandoGame", "GET", "Games/GetCommandoGame", {}, "", "", SnapshotSamples::kCommando, snapshotCodes,
         [](Apis& a, Outcome& o) {
             return a.games.GetCommandoGame(Expecting<hub::CommandoGameSignalrModel>(o, [](const auto& m) {
                 // Here and in the checks below, ASSERT guards a dereference or an index that
                 // follows, and EXPECT is used where the next line can still run.
                 ASSERT_TRUE(m.player);
                 EXPECT_EQ(m.player->role, CommandoGameRole::Detective);
                 ASSERT_TRUE(m.game.event);
                 // The event is one object with a separate member for the kind that happened, so
                 // both levels have to be present before the player id can be read.
                 ASSERT_TRUE(m.game.event->shootTurnStartedEvent);
                 EXPECT_EQ(m.game.event->shootTurnStartedEvent->playerId, 3004);
                 EXPECT_EQ(m.game.players.size(), 4u);
                 EXPECT_EQ(m.hostAddress, "voice-3.example.net");
                 EXPECT_EQ(m.port, 7790);
             }));
         }},
        {"Games.GetInterrogatorGame", "GET", "Games/GetInterrogatorGame", {}, "", "", SnapshotSamples::kInterrogator,
         snapshotCodes,
         [](Apis& a, Outcome& o) {
             return a.games.GetInterrogatorGame(Expecting<hub::InterrogatorGameSignalrModel>(o, [](const auto& m) {
                 // This sample is the moderator's view: the player part is absent and the roles
                 // come through the moderator part instead.
                 EXPECT_FALSE(m.player);
                 ASSERT_TRUE(m.moderator);
                 ASSERT_EQ(m.moderator->playerRoles.size(), 3u);
                 EXPECT_EQ(m.moderator->playerRoles[1].role, InterrogatorGameRole::Godfather);
                 EXPECT_EQ(m.game.id, "int-19");
                 EXPECT_EQ(m.port, 7777);
             }));
         }},
        {"Games.GetCustomGame", "GET", "Games/GetCustomGame", {}, "", "", SnapshotSamples::kRolePlaying, snapshotCodes,
         [](Apis& a, Outcome& o) {
             // The custom game decodes into the role playing model, and its expected values follow
             // kRolePlaying, so the sample and these checks have to change together.
             return a.games.GetCustomGame(Expecting<hub::RolePlayingGameSignalrModel>(o, [](const auto& m) {
                 ASSERT_TRUE(m.player);
                 EXPECT_EQ(m.player->role, RolePlayingGameRole::Nostradamus);
                 EXPECT_EQ(m.game.players.size(), 7u);
                 EXPECT_EQ(m.game.roles.size(), 7u);
                 ASSERT_TRUE(m.game.event);
                 EXPECT_EQ(m.game.event->type, hub::RolePlayingGameEventType::VotingStarted);
                 EXPECT_EQ(m.port, 7779);
             }));
         }},
        {"Games.GetCommandoGameHistory", "GET", "Games/GetCommandoGameHistory", {{"id", "cmd-41"}}, "id=cmd-41", "",
         R"({"result":1,"players":[{"coinReward":40,"displayName":"Kian","id":3001,"role":7,"score":12,"number":1,)"
         R"("avatarDetails":{"avatar":7,"crown":1,"frame":3},"points":[{"type":0,"value":10},{"type":13,"value":2}]}],)"
         R"("moderators":[{"displayName":"mod","id":960,"avatarDetails":{"avatar":2,"crown":0,"frame":0}}],)"
         R"("time":"00:42:07"})",
         {},
         [](Apis& a, Outcome& o) {
             // The id is passed here and written again in the row's query, once as a decoded pair
             // and once as sent; all three must agree.
             return a.games.GetCommandoGameHistory(
                 "cmd-41", Expecting<GetCommandoGameHistoryApiOutput>(o, [](const auto& m) {
                     EXPECT_EQ(m.result, GameResult::citizenWon);
                     ASSERT_EQ(m.players.size(), 1u);
                     // Enums travel as numbers: role 7 in the reply is Rifleman, and point type 13
                     // below is CorrectGivingGunToShotMafia. Renumbering an enum breaks these
                     // checks.
                     EXPECT_EQ(m.players[0].role, CommandoGameRole::Rifleman);
                     EXPECT_EQ(m.players[0].coinReward, 40);
                     ASSERT_EQ(m.players[0].points.size(), 2u);
                     EXPECT_EQ(m.players[0].points[1].type, CommandoGamePlayerPointType::CorrectGivingGunToShotMafia);
                     EXPECT_EQ(m.players[0].points[1].value, 2);
                     ASSERT_EQ(m.moderators.size(), 1u);
                     EXPECT_EQ(m.moderators[0].avatarDetails.avatar, 2);
                     // The text "00:42:07" is hours, minutes and seconds, which makes 2527
                     // seconds.
                     EXPECT_EQ(m.time, TimeSpan(0, 42, 7));
                 }));
         }},
        // An id holding query structure characters arrives as the one value of "id".
        {"Games.GetInterrogatorGameHistory", "GET", "Games/GetInterrogatorGameHistory", {{"id", "a&b=c d"}},
         "id=a%26b%3Dc%20d", "",
         R"({"result":0,"players":[{"displayName":"نرگس","id":2002,"role":5,"number":2,"traded":true,)"
         R"("points":[{"type":11,"value":5}]},{"displayName":"Omid","id":2003,"role":8,"number":3}],)"
         R"("moderators":[],"time":"1.02:00:30"})",
         {},
         [](Apis& a, Outcome& o) {
             // The ampersand goes out as %26, the equals sign as %3D and the space as %20, not as
             // a plus. Unescaped, the ampersand would end the value after "a".
             return a.games.GetInterrogatorGameHistory(
                 "a&b=c d", Expecting<GetInterrogatorGameHistoryApiOutput>(o, [](const auto& m) {
                     EXPECT_EQ(m.result, GameResult::mafiaWon);
                     ASSERT_EQ(m.players.size(), 2u);
                     EXPECT_TRUE(m.players[0].traded);
                     EXPECT_FALSE(m.players[1].traded);  // missing: false
                     // The second player's JSON has neither coinReward nor score nor points, and
                     // the reply must still decode.
                     EXPECT_FALSE(m.players[1].coinReward);
                     // The at call throws on an empty list, where a plain index would read past
                     // its end.
                     EXPECT_EQ(m.players[0].points.at(0).type,
                               Mafia::Domain::Enums::InterrogatorGamePlayerPointType::MafiaCorrectTrading);
                     // A number before a dot counts days: "1.02:00:30" is one day, two hours and
                     // thirty seconds, 93630 seconds in all.
                     EXPECT_EQ(m.time, TimeSpan::FromDays(1) + TimeSpan(2, 0, 30));
                 }));
         }},
        {"Games.GetCustomGameHistory", "GET", "Games/GetCustomGameHistory", {{"id", "بازی-12"}},
         "id=%D8%A8%D8%A7%D8%B2%DB%8C-12", "",
         R"({"result":3,"players":[{"displayName":"p1","id":1001,"role":201,"number":1,"score":30,)"
         R"("points":[{"type":36,"value":6},{"type":46,"value":-1}]},)"
         R"({"displayName":"p2","id":1002,"role":200,"number":2,"traded":false,"nostradamusAsMafia":true}],)"
         R"("moderators":[{"displayName":"m","id":900}],"time":"00:55:00"})",
         {},
         [](Apis& a, Outcome& o) {
             // Each Persian letter is two bytes in UTF-8 and so becomes two escapes, the first one
             // %D8%A8, while the hyphen and the digits go out unchanged.
             return a.games.GetCustomGameHistory(
                 "بازی-12", Expecting<GetRolePlayingGameHistoryApiOutput>(o, [](const auto& m) {
                     EXPECT_EQ(m.result, GameResult::SerialiKillerWon);
                     ASSERT_EQ(m.players.size(), 2u);
                     EXPECT_EQ(m.players[0].role, RolePlayingGameRole::SerialKiller);
                     EXPECT_FALSE(m.players[0].traded);  // missing: none
                     EXPECT_FALSE(m.players[0].nostradamusAsMafia);
                     // Comparing with false is stricter than EXPECT_FALSE: an empty optional does
                     // not equal false, so this proves that a sent false is kept apart from a
                     // missing value.
                     EXPECT_EQ(m.players[1].traded, false);
                     EXPECT_EQ(m.players[1].nostradamusAsMafia, true);
                     ASSERT_EQ(m.players[0].points.size(), 2u);
                     EXPECT_EQ(m.players[0].points[0].type,
                               RolePlayingGamePlayerPointType::SerialKillerCorrectShooting);
                     EXPECT_EQ(m.players[0].points[1].type, RolePlayingGamePlayerPointType::NoVoteInInterrogation);
                     // Point values are signed; a penalty arrives as a negative number and must
                     // stay one.
                     EXPECT_EQ(m.players[0].points[1].value, -1);
                 }));
         }},
        {"Games.GetGameHistories", "GET", "Games/GetGameHistories", {}, "", "",
         R"([{"coinReward":25,"endDate":"2024-03-20T18:30:00Z","gameType":1,"isModerator":false,"result":1,)"
         R"("score":14,"setupType":2,"customRole":105,"gameId":"rp-1","traded":true},)"
         R"({"coinReward":0,"endDate":"2024-03-19T10:00:00+03:30","gameType":0,"isModerator":true,"result":2,)"
         R"("score":0,"setupType":0,"commandoRole":4,"gameId":"cmd-2"}])",
         {},
         [](Apis& a, Outcome& o) {
             return a.games.GetGameHistories(Expecting<std::vector<GameHistoriesApiOutput>>(o, [](const auto& m) {
                 ASSERT_EQ(m.size(), 2u);
                 EXPECT_EQ(m[0].setupType, SetupType::RolePlaying);
                 EXPECT_EQ(m[0].gameType, GameType::Friendly);
                 EXPECT_EQ(m[0].customRole, RolePlayingGameRole::Hypnotist);
                 // The first entry carries customRole and the second commandoRole, so each row
                 // fills one role field and leaves the other empty.
                 EXPECT_FALSE(m[0].commandoRole);
                 EXPECT_EQ(m[0].traded, true);
                 EXPECT_FALSE(m[0].nostradamusAsMafia);
                 // The first date is 18:30Z on the 20th and the second 06:30Z on the 19th, 36
                 // hours apart. If the offset were dropped the gap would be 32.5 hours, so this
                 // catches a parser that ignores it.
                 EXPECT_EQ(m[0].endDate.utcTicks() - m[1].endDate.utcTicks(),
                           (TimeSpan::FromDays(1) + TimeSpan(12, 0, 0)).ticks());  // 10:00+03:30 is 06:30Z
                 EXPECT_TRUE(m[1].isModerator);
                 EXPECT_EQ(m[1].commandoRole, CommandoGameRole::HostageTaker);
                 EXPECT_EQ(m[1].gameId, "cmd-2");
             }));
         }},
        {"Games.Leave", "POST", "Games/Leave", {}, "", " ", "", {},
         [](Apis& a, Outcome& o) { return a.games.Leave(Expecting(o)); }},
        {"Games.GetLiveGames", "GET", "Games/GetLiveGames", {}, "", "",
         R"([{"setupType":2,"gameType":1,"gameId":"rp-9","startDate":"2024-05-01T20:00:00Z","viewerCount":30,)"
         R"("trustedViewerCount":2,"players":[{"displayName":"a","id":1,"avatarDetails":{"avatar":1,"crown":0,)"
         R"("frame":0},"number":1,"reported":true},{"displayName":"b","id":2,"number":2}],)"
         R"("moderators":[{"displayName":"m","id":9,"number":0}],"creatorDisplayName":"سازنده","lobbyName":"شب",)"
         R"("level":3,"reportedCount":1,"customGameRoles":[0,114,127],"customGameTitle":"کلاسیک","isVip":true}])",
         {},
         [](Apis& a, Outcome& o) {
             return a.games.GetLiveGames(Expecting<std::vector<LiveGameApiOutput>>(o, [](const auto& m) {
                 ASSERT_EQ(m.size(), 1u);
                 EXPECT_EQ(m[0].gameId, "rp-9");
                 ASSERT_EQ(m[0].players.size(), 2u);
                 // The first player is sent as reported and the second has no such key, nor any
                 // avatar details; both must decode within one list.
                 EXPECT_EQ(m[0].players[0].reported, true);
                 EXPECT_FALSE(m[0].players[1].reported);
                 EXPECT_EQ(m[0].moderators.at(0).id, 9);
                 // The numbers 0, 114 and 127 map to these three roles, and comparing whole
                 // vectors pins their order too.
                 EXPECT_EQ(m[0].customGameRoles,
                           (std::vector<RolePlayingGameRole>{RolePlayingGameRole::Godfather,
                                                             RolePlayingGameRole::Doctor,
                                                             RolePlayingGameRole::Citizen}));
                 EXPECT_EQ(m[0].customGameTitle, "کلاسیک");
                 EXPECT_TRUE(m[0].isVip);
             }));
         }},
        {"Games.JoinAsVeiwer", "POST", "Games/JoinAsViewer", {}, "", R"({"gameId":"rp-9"})", "",
         {ApiResultCode::NotFound}, [](Apis& a, Outcome& o) { return a.games.JoinAsVeiwer("rp-9", Expecting(o)); }},

        // ---- Setups
        {"Setups.GetSetups", "GET", "Setups/GetSetups", {}, "", "",
         R"([{"id":7,"title":"خودم","isQuorvalenSetup":false,"roles":[0,115,127]},)"
         R"({"id":8000000000,"title":"Classic","isQuorvalenSetup":true,"roles":[]}])",
         {},
         [](Apis& a, Outcome& o) {
             return a.setups.GetSetups(Expecting<std::vector<SetupForEditApiOutput>>(o, [](const auto& m) {
                 ASSERT_EQ(m.size(), 2u);
                 EXPECT_EQ(m[0].title, "خودم");
                 EXPECT_EQ(m[0].roles.size(), 3u);
                 // Too large for 32 bits, so the setup id has to be 64 bits wide from the JSON
                 // through to the model.
                 EXPECT_EQ(m[1].id, 8000000000);
                 EXPECT_TRUE(m[1].isQuorvalenSetup);
                 EXPECT_TRUE(m[1].roles.empty());
             }));
         }},
        {"Setups.Add", "POST", "Setups/Add", {}, "", R"({"title":"شب اول","roles":[0,114,127,127]})", "", {},
         [](Apis& a, Outcome& o) {
             return a.setups.Add("شب اول",
                                 {RolePlayingGameRole::Godfather, RolePlayingGameRole::Doctor,
                                  RolePlayingGameRole::Citizen, RolePlayingGameRole::Citizen},
                                 Expecting(o));
         }},
        {"Setups.Add without roles", "POST", "Setups/Add", {}, "", R"({"title":"x","roles":[]})", "", {},
         [](Apis& a, Outcome& o) { return a.setups.Add("x", {}, Expecting(o)); }},
        // The roles go out in the caller's order, unsorted.
        {"Setups.Edit", "POST", "Setups/Edit", {}, "", R"({"id":7,"title":"t","roles":[115,0]})", "", {},
         [](Apis& a, Outcome& o) {
             // Cop is 115 and Godfather is 0, so the body reads [115,0], where a sorted list would
             // read [0,115].
             return a.setups.Edit(7, "t", {RolePlayingGameRole::Cop, RolePlayingGameRole::Godfather}, Expecting(o));
         }},

        // ---- RankedGames
        {"RankedGames.StartSearch without a setup", "POST", "RankedGames/StartSearchingBySetupType", {}, "",
         R"({"setupType":2})", R"({"guides":["راهنما ۱","tip 2"]})", {ApiResultCode::TheUserAlreadyIsInGame},
         [](Apis& a, Outcome& o) {
             // With no setup the customSetupId key is left out of the body altogether; sending it
             // as null would fail the exact comparison.
             return a.ranked.StartSearch(SetupType::RolePlaying, std::nullopt,
                                         Expecting<StartSearchingServiceOutput>(o, [](const auto& m) {
                                             EXPECT_EQ(m.guides, (std::vector<std::string>{"راهنما ۱", "tip 2"}));
                                         }));
         }},
        {"RankedGames.StartSearch with a setup", "POST", "RankedGames/StartSearchingBySetupType", {}, "",
         R"({"setupType":1,"customSetupId":12})", R"({"guides":[]})", {},
         [](Apis& a, Outcome& o) {
             // The 12 appears in the body as customSetupId, after the setup type, since the body
             // is compared as text and key order counts.
             return a.ranked.StartSearch(SetupType::Interrogator, 12,
                                         Expecting<StartSearchingServiceOutput>(
                                             o, [](const auto& m) { EXPECT_TRUE(m.guides.empty()); }));
         }},
        {"RankedGames.GetSetups", "GET", "RankedGames/GetSetups", {}, "", "",
         R"([{"setupType":0,"requiredLevel":5,"customSetupTitle":"تکاور","customSetupRoles":[],"onlineCount":120},)"
         R"({"setupType":2,"requiredLevel":20,"id":4,"customSetupTitle":"ویژه","customSetupRoles":[0,40,114],)"
         R"("onlineCount":7}])",
         {ApiResultCode::TheUserAlreadyIsInGame},
         [](Apis& a, Outcome& o) {
             return a.ranked.GetSetups(Expecting<std::vector<RankedGameSetupApiOutput>>(o, [](const auto& m) {
                 ASSERT_EQ(m.size(), 2u);
                 EXPECT_FALSE(m[0].id);  // missing: none, and a search with it sends no setup
                 EXPECT_EQ(m[0].requiredLevel, 5);
                 EXPECT_EQ(m[0].onlineCount, 120);
                 // Only the second entry has an id in the reply, so the two entries together cover
                 // the field both present and absent.
                 EXPECT_EQ(m[1].id, 4);
                 EXPECT_EQ(m[1].setupType, SetupType::RolePlaying);
                 EXPECT_EQ(m[1].customSetupRoles.size(), 3u);
             }));
         }},
        {"RankedGames.StopSearch", "POST", "RankedGames/StopSearchingBySetupType", {}, "", " ", "", {},
         [](Apis& a, Outcome& o) { return a.ranked.StopSearch(Expecting(o)); }},
        // The same body as watching a game.
        {"RankedGames.JoinAsModerator", "POST", "RankedGames/JoinAsModerator", {}, "", R"({"gameId":"rp-9"})", "",
         {ApiResultCode::NotFound}, [](Apis& a, Outcome& o) { return a.ranked.JoinAsModerator("rp-9", Expecting(o)); }},

        // ---- Leaderboards
        {"Leaderboards.GetNearbyUsersByLevel", "GET", "Leaderboards/GetNearbyLevelUsers", {}, "", "",
         "[" + boardRow + "]", {},
         [](Apis& a, Outcome& o) {
             return a.boards.GetNearbyUsersByLevel(Expecting<Users>(o, [](const auto& m) {
                 ASSERT_EQ(m.size(), 1u);
                 // The same value as in boardRow, read back in full to show that no digits were
                 // lost.
                 EXPECT_EQ(m[0].userId, 5000000001);
                 EXPECT_EQ(m[0].level, 41);
                 EXPECT_EQ(m[0].rank, 7);
                 EXPECT_EQ(m[0].avatarDetails.frame, 2);
             }));
         }},
        {"Leaderboards.GetNearbyUsersByScore", "GET", "Leaderboards/GetNearbyUsersOrderedByScore", {}, "", "",
         "[" + boardRow + "," + boardRow + "]", {},
         [](Apis& a, Outcome& o) {
             return a.boards.GetNearbyUsersByScore(Expecting<Users>(o, [](const auto& m) {
                 // Both rows are the same user, and both must be kept: the decoder does not merge
                 // entries with equal ids.
                 ASSERT_EQ(m.size(), 2u);
                 EXPECT_EQ(m[1].score, 1250);
             }));
         }},
        // The page travels as its number, never its name.
        {"Leaderboards.GetTopUsersByLevel", "GET", "Leaderboards/GetTopLevelUsers", {{"Page", "1"}}, "Page=1", "",
         "[" + boardRow + "]", {},
         [](Apis& a, Outcome& o) {
             // Page1 is sent as 1, so the numbers start at one and match the enumerator names. The
             // key is "Page" with a capital, and the raw query check depends on that.
             return a.boards.GetTopUsersByLevel(PageIndex::Page1, Expecting<Users>(o, [](const auto& m) {
                                                    ASSERT_EQ(m.size(), 1u);
                                                    EXPECT_EQ(m[0].displayName, "نیما");
                                                }));
         }},
        {"Leaderboards.GetTopUsersByScore", "GET", "Leaderboards/GetTopUsersOrderedByScore", {{"Page", "4"}}, "Page=4",
         "", "[]", {},
         [](Apis& a, Outcome& o) {
             // An empty list is still a payload: the model text is "[]", so the first test expects
             // hasPayload to be true while the vector is empty.
             return a.boards.GetTopUsersByScore(PageIndex::Page4,
                                                Expecting<Users>(o, [](const auto& m) { EXPECT_TRUE(m.empty()); }));
         }},
        {"Leaderboards.GetMonthlyTopUsers", "GET", "Leaderboards/GetMonthlyTopUsers", {{"Page", "2"}}, "Page=2", "",
         R"({"topUsers":[)" + boardRow + R"(],"user":{"displayName":"من","rank":310,"score":12,"userId":42}})", {},
         [](Apis& a, Outcome& o) {
             return a.boards.GetMonthlyTopUsers(PageIndex::Page2,
                                                Expecting<RankLeaderboardApiOutput>(o, [](const auto& m) {
                                                    EXPECT_EQ(m.topUsers.size(), 1u);
                                                    ASSERT_TRUE(m.user);
                                                    // The caller's own row comes beside the list and may
                                                    // rank far outside it, here 310. It is sent without
                                                    // level or avatar details and must decode without
                                                    // them.
                                                    EXPECT_EQ(m.user->rank, 310);
                                                    EXPECT_EQ(m.user->userId, 42);
                                                }));
         }},
        // No own row: the list is intact.
        {"Leaderboards.GetSeasonlyTopUsers", "GET", "Leaderboards/GetSeasonlyTopUsers", {{"Page", "1"}}, "Page=1", "",
         R"({"topUsers":[)" + boardRow + "," + boardRow + R"(]})", {},
         [](Apis& a, Outcome& o) {
             return a.boards.GetSeasonlyTopUsers(PageIndex::Page1,
                                                 Expecting<RankLeaderboardApiOutput>(o, [](const auto& m) {
                                                     EXPECT_EQ(m.topUsers.size(), 2u);
                                                     // Here the user key is missing, while the weekly row
                                                     // below sends it as null; both must give an empty
                                                     // optional.
                                                     EXPECT_FALSE(m.user);
                                                 }));
         }},
        {"Leaderboards.GetWeeklyTopUsers", "GET", "Leaderboards/GetWeeklyTopUsers", {{"Page", "2"}}, "Page=2", "",
         R"({"topUsers":[],"user":null})", {},
         [](Apis& a, Outcome& o) {
             return a.boards.GetWeeklyTopUsers(PageIndex::Page2,
                                               Expecting<RankLeaderboardApiOutput>(o, [](const auto& m) {
                                                   EXPECT_TRUE(m.topUsers.empty());
                                                   EXPECT_FALSE(m.user);
                                               }));
         }},
    };
}

// Adds the four clients and one shared way of running a case to RestFixture, which supplies the
// server, the transport and the preprocessor.
class RestAreaGames : public RestFixture {
protected:
    Apis MakeApis() {
        const auto t = std::make_shared<const Mafia::WebApi::Infrastructure::RestTransport>(transport());
        // Filled by position, so the order here must follow the members of Apis. All four clients
        // share ownership of the one transport.
        return Apis{
            games::GameApi(t),
            setups::SetupsApi(t),
            ranked::RankedGamesApi(t),
            boards::LeaderboardsApi(t),
        };
    }

    // Routes the case's path to this reply, runs the operation to its end and returns the one
    // request that arrived.
    std::optional<fakeserver::RecordedRequest> Run(Apis& apis, const Case& c, const std::string& replyBody,
                                                   Outcome& outcome) {
        // The server is kept across the cases of a test, so earlier requests are dropped to make
        // the counts below speak for this case alone.
        server.ClearRequests();
        // The same path is routed again and again, by both StartSearch rows and for each result
        // code, so the newest reply has to be the one served.
        server.AddRoute(c.method, "/api/v1/" + c.action, {.status = 200, .body = replyBody});
        const engine::Job job = c.call(apis, outcome);
        // Creating a job must have no effect on the wire; a request seen here would mean that the
        // operation started before anyone ran it.
        EXPECT_EQ(server.requestCount(), 0u) << "nothing is sent before the job runs";
        EXPECT_TRUE(RunToEnd(job));
        EXPECT_EQ(job.status(), engine::JobStatus::Finished);
        // Exactly one call: zero would mean a lost reply, and two would mean the caller was told
        // twice.
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(preprocessor->last()->isDisposed());
        const auto seen = server.requests();
        EXPECT_EQ(seen.size(), 1u);
        // Returning nothing lets the caller's ASSERT stop the test, instead of taking the front of
        // an empty list or judging one of several requests.
        if (seen.size() != 1) return std::nullopt;
        return seen.front();
    }
};

TEST_F(RestAreaGames, EveryOperationSendsItsRequestAndDecodesItsReply) {
    Apis apis = MakeApis();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Wraps the model in the server's envelope. A model of [] gives {"code":0,"model":[]}, and
        // an empty text gives {"code":0} with no model key.
        const std::string reply = c.model.empty() ? R"({"code":0})" : R"({"code":0,"model":)" + c.model + "}";
        // A fresh outcome for each case, since the call count is expected to be exactly one.
        Outcome outcome;
        const auto request = Run(apis, c, reply, outcome);
        // This ends the whole test at the first case without a single request, while the EXPECT
        // checks after it let the remaining cases run.
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, c.method);
        EXPECT_EQ(request->path, "/api/v1/" + c.action);
        EXPECT_EQ(request->query, c.query);
        EXPECT_EQ(request->rawQuery, c.rawQuery);
        EXPECT_EQ(request->body, c.body);
        // No row lists this header, because it is expected on every request whatever the
        // operation.
        EXPECT_EQ(request->header("X-Decorated"), "yes");

        EXPECT_TRUE(outcome.succeeded);
        EXPECT_EQ(static_cast<int>(outcome.code), 0);
        EXPECT_FALSE(outcome.errorMessage);
        // Ties the payload to the row: operations with a model must deliver one, and those without
        // must leave the flag untouched.
        EXPECT_EQ(outcome.hasPayload, !c.model.empty());
    }
}

TEST_F(RestAreaGames, TheResultCodesCallersTellApartReachThem) {
    Apis apis = MakeApis();
    // Rows without named codes run nothing in the inner loop, so the count guards against a pass
    // in which no code was tried. The present table gives ten.
    int checked = 0;
    for (const Case& c : Cases()) {
        for (const ApiResultCode code : c.namedCodes) {
            SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(static_cast<int>(code)));
            const std::string message = "بازی پیدا نشد";
            Outcome outcome;
            // Run answers with HTTP status 200 here too, so the failure is carried only by the
            // code in the body, and the client must read it from there.
            ASSERT_TRUE(Run(apis, c,
                            R"({"code":)" + std::to_string(static_cast<int>(code)) + R"(,"message":")" + message +
                                R"("})",
                            outcome));
            EXPECT_FALSE(outcome.succeeded);
            // Tells a refusal by the server apart from other failures: the reply arrived and was
            // understood, but its code was not zero.
            EXPECT_TRUE(outcome.apiError);
            // Compared as numbers so that a failure prints the code itself.
            EXPECT_EQ(static_cast<int>(outcome.code), static_cast<int>(code));
            EXPECT_EQ(outcome.errorMessage, message);
            EXPECT_FALSE(outcome.hasPayload);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// A snapshot reply without a model is a succeeded response with nothing in it: the caller
// decides what that means.
TEST_F(RestAreaGames, ASnapshotReplyWithoutAModelSucceedsEmpty) {
    Apis apis = MakeApis();
    for (const Case& c : Cases()) {
        // The selection rests on the count alone: another row given two codes would join this
        // test, and a snapshot row given a third would drop out of it.
        if (c.namedCodes.size() != 2) continue;  // the three snapshot fetches
        // A missing model and a null one must look the same to the caller, so each fetch is run
        // with both replies.
        for (const char* reply : {R"({"code":0})", R"({"code":0,"model":null})"}) {
            SCOPED_TRACE(std::string(c.name) + " " + reply);
            Outcome outcome;
            ASSERT_TRUE(Run(apis, c, reply, outcome));
            EXPECT_TRUE(outcome.succeeded);
            // With no payload the row's own check never runs, so the values expected from the
            // samples do not get in the way here.
            EXPECT_FALSE(outcome.hasPayload);
        }
    }
}

}  // namespace
