// The friendly-games service against the fake game server: the request of every operation
// (the ghost join without a password, a lobby without password, setup or timings), the
// mapping of lobbies, lobby details, levels and names with missing lists, the lobby-name
// list cached from a success before the callback, and the coin price of a name taken after
// the callback, only after a success and only at a known price.

#include "services_support.hpp"

#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/FriendlyGames/FriendlyGamesService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/FriednlyGames/FriendlyGamesApi.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::LobbyUserType;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using Mafia::Domain::Enums::VerificationStatus;
using Mafia::WebApi::FriednlyGames::Models::CreateLobbyApiInput;
using svc::FriendlyGames::FriendlyGamesService;
namespace out = svc::FriendlyGames::Models;
using Journal = std::vector<std::string>;

// Runs the friendly-games service together with a real account service, because buying a lobby
// name takes coins from the account's data. Coin changes and callbacks write to one journal, so a
// test can compare the order in which they happened as well as the values. The APIs and the
// account service are made once in SetUp; Fresh replaces the parts that carry state from one case
// to the next.
class FriendlyGamesServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Kept as a member because Fresh builds each new service on this same API.
        api = std::make_shared<Mafia::WebApi::FriednlyGames::FriendlyGamesApi>(bundle());
        auto accountApi = std::make_shared<Mafia::WebApi::Account::AccountApi>(bundle());
        account = std::make_shared<svc::Account::AccountService>(accountApi, handler, reachability, tokens);
        Fresh();
    }

    // A new service without a cached list, and a new account at 500 coins.
    void Fresh() {
        // Cleared before the new data is made, so entries from an earlier case do not reach the
        // next comparison.
        journal.clear();
        data = std::make_shared<svc::Startup::Models::AccountDetailsServiceOutput>();
        // Set before the subscription below, so the starting 500 leaves no entry in the journal.
        data->set_coins(500);
        account->set_data(data);
        data->onCoinsChanged.Subscribe([this](std::int32_t before, std::int32_t after) {
            journal.push_back("coins " + std::to_string(before) + ">" + std::to_string(after));
        });
        // The name list lives in the service, so a new service is what forgets the cached prices.
        // It gets the same account service, which by now holds the new data.
        lobbies = std::make_shared<FriendlyGamesService>(api, handler, reachability, account);
    }

    // A callback that writes the coins it saw.
    auto NoteCoins() {
        // Reads the coins when the callback runs, not when it is made: "callback 500" followed by
        // "coins 500>470" means that the caller was answered before the price was taken.
        return [this](const auto&) { journal.push_back("callback " + std::to_string(data->coins())); };
    }

    // T must be given by the caller, as it cannot be deduced from a lambda. The answer is returned
    // by value because the collector is local.
    template <class T>
    ServiceResponse<T> Run(const std::function<engine::Job(ServiceCallback<T>)>& start) {
        Answers<T> answers;
        EXPECT_TRUE(RunToEnd(start(answers.Callback())));
        return answers.only();
    }

    std::shared_ptr<Mafia::WebApi::FriednlyGames::FriendlyGamesApi> api;
    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<svc::Startup::Models::AccountDetailsServiceOutput> data;
    std::shared_ptr<FriendlyGamesService> lobbies;
    // Holds callbacks and coin changes in one sequence; two separate lists would lose their order
    // relative to each other.
    Journal journal;
};

// The starters keep a reference to the service, so it must outlive the table. The two lobby inputs
// are copied into their lambdas, as they are locals of this function.
std::vector<ServiceOperation> Operations(FriendlyGamesService& s) {
    // Leaves the password, the custom setup and the four timings unset; the expected body has no
    // keys for them, while isVip is still sent as false.
    CreateLobbyApiInput plain{.setupType = SetupType::RolePlaying, .id = 5, .skinId = 3};
    // Sets every optional field, each timing to a different number, so two that were swapped would
    // show in the body.
    CreateLobbyApiInput vip{.password = "۱۲۳",
                            .setupType = SetupType::Commando,
                            .id = 6,
                            .skinId = 1,
                            .customSetupId = 44,
                            .isVip = true,
                            .IntroductionTurnSeconds = 30,
                            .TurnSeconds = 60,
                            .DefendingSeconds = 45,
                            .ChallengeSeconds = 20};
    // Each row gives name, method, path with its query, exact body and starter. One method serves
    // both ban and unban, its flag choosing the endpoint. A ghost join leaves the password key out
    // rather than sending it as null, and leaving and starting expect a body of one space.
    return {
        {"ban", "POST", "FriendlyGames/BanUser", R"({"userId":7})",
         [&s](auto& seen) { return s.ChangeUserBanneStatus(7, true, Recorder(seen)); }},
        {"unban", "POST", "FriendlyGames/UnBanUser", R"({"userId":7})",
         [&s](auto& seen) { return s.ChangeUserBanneStatus(7, false, Recorder(seen)); }},
        {"lobby without password, setup or timings", "POST", "FriendlyGames/AddLobby",
         R"({"setupType":2,"id":5,"skinId":3,"isVip":false})",
         [&s, plain](auto& seen) { return s.AddLobby(plain, Recorder(seen)); }},
        {"VIP lobby", "POST", "FriendlyGames/AddLobby",
         R"({"password":"۱۲۳","setupType":0,"id":6,"skinId":1,"customSetupId":44,"isVip":true,)"
         R"("IntroductionTurnSeconds":30,"TurnSeconds":60,"DefendingSeconds":45,"ChallengeSeconds":20})",
         [&s, vip](auto& seen) { return s.AddLobby(vip, Recorder(seen)); }},
        {"banned users", "GET", "FriendlyGames/GetBannedUsers", "",
         [&s](auto& seen) { return s.GetBannedUsers(Recorder(seen)); }},
        {"lobbies", "GET", "FriendlyGames/GetLobbies", "", [&s](auto& seen) { return s.GetLobbies(Recorder(seen)); }},
        {"lobby details", "GET", "FriendlyGames/GetLobbyDetails", "",
         [&s](auto& seen) { return s.GetLobbyDetails(Recorder(seen)); }},
        {"lobby levels", "GET", "FriendlyGames/GetLobbyLevels?lobbyId=L-1", "",
         [&s](auto& seen) { return s.GetLobbyLevels("L-1", Recorder(seen)); }},
        {"ghost join", "POST", "FriendlyGames/JoinLobby", R"({"asGhost":true,"id":"L-1"})",
         [&s](auto& seen) { return s.JoinLobby("L-1", true, std::nullopt, Recorder(seen)); }},
        {"join with password", "POST", "FriendlyGames/JoinLobby", R"({"asGhost":false,"id":"L-1","password":"رمز"})",
         [&s](auto& seen) { return s.JoinLobby("L-1", false, "رمز", Recorder(seen)); }},
        {"kick", "POST", "FriendlyGames/KickFromLobby", R"({"userId":9})",
         [&s](auto& seen) { return s.KickFromLobby(9, Recorder(seen)); }},
        {"leave", "POST", "FriendlyGames/LeaveLobby", " ", [&s](auto& seen) { return s.LeaveLobby(Recorder(seen)); }},
        {"ready", "POST", "FriendlyGames/SetReadyState", R"({"isReady":true})",
         [&s](auto& seen) { return s.SetReadyState(true, Recorder(seen)); }},
        {"start", "POST", "FriendlyGames/StartGame", " ", [&s](auto& seen) { return s.StartGame(Recorder(seen)); }},
        {"hand over", "POST", "FriendlyGames/TransferOwnership", R"({"userId":9})",
         [&s](auto& seen) { return s.TransferOwnership(9, Recorder(seen)); }},
        {"moderator", "POST", "FriendlyGames/SetModerator", R"({"position":2,"userId":9})",
         [&s](auto& seen) { return s.SetModerator(9, 2, Recorder(seen)); }},
        {"moderator removed", "POST", "FriendlyGames/RemoveModerator", R"({"userId":9})",
         [&s](auto& seen) { return s.RemoveModerator(9, Recorder(seen)); }},
        {"lobby removed", "POST", "FriendlyGames/RemoveLobby", R"({"lobbyId":"L-1","reason":"spam"})",
         [&s](auto& seen) { return s.RemoveLobby("L-1", "spam", Recorder(seen)); }},
        {"name added", "POST", "FriendlyGames/AddLobbyName", R"({"name":"شب"})",
         [&s](auto& seen) { return s.AddLobbyName("شب", Recorder(seen)); }},
        {"name changed", "POST", "FriendlyGames/EditLobbyName", R"({"id":4,"name":"روز"})",
         [&s](auto& seen) { return s.EditLobbyName(4, "روز", Recorder(seen)); }},
        {"names", "GET", "FriendlyGames/GetLobbyNames", "", [&s](auto& seen) { return s.GetLobbyNames(Recorder(seen)); }},
    };
}

TEST_F(FriendlyGamesServiceTest, EveryOperationSendsItsRequest) {
    // The service is new from SetUp and has read no name list, so the two name operations in the
    // table find no price to take.
    ExpectRequests(Operations(*lobbies));
    EXPECT_TRUE(journal.empty()) << "no price known: a name succeeded without taking coins";
}

TEST_F(FriendlyGamesServiceTest, WithoutInternetNothingIsSentCachedOrCharged) {
    // Caches a price of 30 while still online. Without it the coin checks below would hold even if
    // an offline call did charge, since an unknown price takes nothing.
    Answer("GET", "FriendlyGames/GetLobbyNames", 0, R"({"addLobbyNameCoin":30})");
    ASSERT_TRUE(RunToEnd(lobbies->GetLobbyNames(nullptr)));
    const auto names = lobbies->lobbyNamesData();
    ExpectOfflineAnswers(Operations(*lobbies));
    // Compares pointers, so the cached object itself must be the same one, not just an equal list.
    EXPECT_EQ(lobbies->lobbyNamesData(), names);
    EXPECT_EQ(data->coins(), 500);
    EXPECT_TRUE(journal.empty());
}

TEST_F(FriendlyGamesServiceTest, LobbyDetailsKeepEveryoneInOrderWithTheirOptionalFields) {
    // Role 100 stands twice and the two ghosts stand on either side of the moderator, so removing
    // duplicates, sorting or grouping the users by type would change the result.
    Answer("POST", "FriendlyGames/JoinLobby", 0, R"({
        "id":"L-1","level":3,"setupType":2,"title":"شب","RequiredUserCount":10,"isVip":true,"skinId":4,
        "customGameRoles":[100,100,0],"customGameTitle":"کلاسیک","currentMonthPlayedHours":12,
        "users":[{"avatarDetails":{"avatar":1,"frame":2,"crown":3},"displayName":"a","id":1,"type":0,"isReady":true},
                 {"displayName":"g","id":2,"type":3},
                 {"displayName":"m","id":3,"type":2,"moderatorPosition":2,"isSpeaking":true},
                 {"displayName":"h","id":4,"type":3}]})");
    const auto r = Run<out::LobbyDetailsServiceOutput>(
        [&](auto cb) { return lobbies->JoinLobby("L-1", true, std::nullopt, cb); });
    ASSERT_TRUE(r.output.has_value());
    const out::LobbyDetailsServiceOutput& d = *r.output;
    EXPECT_EQ(d.requiredUserCount, 10);
    // The roles are made from their numbers and compared as a sequence, with the repeated 100
    // kept.
    EXPECT_EQ(d.customGameRoles, (std::vector<RolePlayingGameRole>{RolePlayingGameRole(100), RolePlayingGameRole(100),
                                                                   RolePlayingGameRole(0)}));
    EXPECT_EQ(d.customGameTitle, "کلاسیک");
    EXPECT_FALSE(d.requiredHoursToActivateTrusted.has_value());
    ASSERT_EQ(d.users.size(), 4u);
    // Pairs each id with its type, so one comparison covers both the order of the users and the
    // mapping of the types 0, 3, 2, 3.
    std::vector<std::pair<std::int64_t, LobbyUserType>> order;
    for (const auto& u : d.users) {
        order.emplace_back(u.id, u.type);
        // The reply names neither flag for a user, so both must come out as false.
        EXPECT_FALSE(u.like || u.dislike);
    }
    EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, LobbyUserType>>{{1, LobbyUserType::LobbyManager},
                                                                         {2, LobbyUserType::Ghost},
                                                                         {3, LobbyUserType::Moderator},
                                                                         {4, LobbyUserType::Ghost}}));
    EXPECT_EQ(d.users[0].avatarDetails.crown, 3);
    EXPECT_TRUE(d.users[0].isReady);
    // The position is optional: absent for the manager, who was sent without one, and 2 for the
    // moderator.
    EXPECT_FALSE(d.users[0].moderatorPosition.has_value());
    EXPECT_EQ(d.users[2].moderatorPosition, 2);
    EXPECT_TRUE(d.users[2].isSpeaking);

    // Reads the same output type through another operation, this time with the optional hours
    // present and the users left out, the reverse of the reply above.
    Answer("GET", "FriendlyGames/GetLobbyDetails", 0, R"({"id":"L-2","requiredHoursToActivateTrusted":40})");
    const auto bare = Run<out::LobbyDetailsServiceOutput>([&](auto cb) { return lobbies->GetLobbyDetails(cb); });
    ASSERT_TRUE(bare.output.has_value());
    EXPECT_TRUE(bare.output->users.empty()) << "a missing list is empty";
    EXPECT_EQ(bare.output->requiredHoursToActivateTrusted, 40);
}

// Lists: no payload gives no output, an empty array an empty output, a missing inner list an
// empty one.
TEST_F(FriendlyGamesServiceTest, ListsAndTheirInnerListsSurviveWhatTheReplyLeavesOut) {
    // The second row says it is deleted, and the test expects that flag not to be taken over. The
    // first has no roles, which must give an empty list.
    Answer("GET", "FriendlyGames/GetLobbies", 0,
           R"([{"creatorDisplayName":"c","hasPassword":true,"id":"L-1","requiredUserCount":12,"setupType":1,)"
           R"("title":"t","userCount":5,"moderatorCount":1,"level":2,"isVip":true},{"id":"L-2","isDeleted":true}])");
    auto list = Run<std::vector<out::LobbyServiceOutput>>([&](auto cb) { return lobbies->GetLobbies(cb); });
    ASSERT_TRUE(list.output.has_value());
    ASSERT_EQ(list.output->size(), 2u);
    // Refers into list, which the loop below assigns anew; it must not be used after that.
    const out::LobbyServiceOutput& first = (*list.output)[0];
    EXPECT_EQ(first.creatorDisplayName, "c");
    EXPECT_TRUE(first.hasPassword && first.isVip);
    EXPECT_EQ(first.setupType, SetupType::Interrogator);
    EXPECT_EQ(first.requiredUserCount, 12);
    EXPECT_EQ(first.userCount, 5);
    EXPECT_EQ(first.moderatorCount, 1);
    EXPECT_TRUE(first.customGameRoles.empty());
    EXPECT_FALSE((*list.output)[1].isDeleted) << "the REST list never marks a lobby removed";

    struct Case {
        const char* name;
        std::string body;
        bool hasOutput;
    };
    // The last column keeps an empty list apart from none: an empty array still counts as a
    // payload, while a missing model and a failed request do not.
    for (const Case& c : std::vector<Case>{{"no payload", R"({"code":0})", false},
                                           {"empty array", R"({"code":0,"model":[]})", true},
                                           {"server error", "", false}}) {
        SCOPED_TRACE(c.name);
        // An empty body in the table stands for the failed request and picks status 500; the other
        // two are sent with 200.
        server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbies", {.status = c.body.empty() ? 500 : 200, .body = c.body});
        list = Run<std::vector<out::LobbyServiceOutput>>([&](auto cb) { return lobbies->GetLobbies(cb); });
        EXPECT_EQ(list.output.has_value(), c.hasOutput);
        if (list.output) {
            EXPECT_TRUE(list.output->empty());
        }
    }

    Answer("GET", "FriendlyGames/GetLobbyLevels", 0, R"({"playedHours":17})");
    const auto levels = Run<out::LobbyLevelServiceOutput>([&](auto cb) { return lobbies->GetLobbyLevels("L-1", cb); });
    ASSERT_TRUE(levels.output.has_value());
    EXPECT_EQ(levels.output->playedHours, 17);
    EXPECT_TRUE(levels.output->levels.empty());
    // The same route again, now with levels, which must keep their order and pair each level with
    // its maximum hours.
    Answer("GET", "FriendlyGames/GetLobbyLevels", 0, R"({"playedHours":17,"levels":[{"level":1,"maxHours":10},{"level":2,"maxHours":30}]})");
    const auto ladder = Run<out::LobbyLevelServiceOutput>([&](auto cb) { return lobbies->GetLobbyLevels("L-1", cb); });
    ASSERT_TRUE(ladder.output.has_value());
    EXPECT_EQ(ladder.output->levels, (std::vector<out::LevelModel>{{1, 10}, {2, 30}}));

    Answer("GET", "FriendlyGames/GetBannedUsers", 0, R"([{"displayName":"x","id":8}])");
    const auto banned = Run<std::vector<out::BannedUserServiceOutput>>([&](auto cb) { return lobbies->GetBannedUsers(cb); });
    ASSERT_TRUE(banned.output.has_value());
    EXPECT_EQ(*banned.output, (std::vector<out::BannedUserServiceOutput>{{"x", 8}}));
}

TEST_F(FriendlyGamesServiceTest, TheNameListIsCachedFromASuccessBeforeTheCallbackAndKeptThroughFailures) {
    Answer("GET", "FriendlyGames/GetLobbyNames", 0,
           R"({"lobbyNames":[{"editable":true,"id":4,"name":"شب","status":1,"level":2,"isTrustedActive":true}],)"
           R"("registrableCount":2,"addLobbyNameCoin":30,"editLobbyNameCoin":20})");
    Answers<out::LobbyNamesServiceOutput> answers;
    // Takes the pointer seen during the callback, so the comparison with the later one shows that
    // the list was stored already and not replaced afterwards.
    std::shared_ptr<const out::LobbyNamesServiceOutput> cachedInCallback;
    answers.during = [&](const auto&) { cachedInCallback = lobbies->lobbyNamesData(); };
    ASSERT_TRUE(RunToEnd(lobbies->GetLobbyNames(answers.Callback())));
    const auto first = lobbies->lobbyNamesData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cachedInCallback, first) << "cached before the callback";
    ASSERT_TRUE(answers.only().output.has_value());
    EXPECT_EQ(answers.only().output->lobbyNames,
              (std::vector<out::LobbyNameModel>{{true, 4, "شب", VerificationStatus::Accepted, 2, true}}));
    EXPECT_EQ(first->registrableCount, 2);

    struct Failure {
        const char* name;
        int status;
        std::string body;
    };
    // The first failure carries a model with a price of 999, so caching on the presence of a model
    // alone would be caught. The last one succeeded, yet has no list that could replace the old
    // one.
    for (const Failure& f : std::vector<Failure>{
             {"refused with a list", 200, R"({"code":40,"model":{"addLobbyNameCoin":999}})"},
             {"server error", 500, ""},
             {"succeeded without a list", 200, R"({"code":0})"},
         }) {
        SCOPED_TRACE(f.name);
        server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbyNames", {.status = f.status, .body = f.body});
        ASSERT_TRUE(RunToEnd(lobbies->GetLobbyNames(nullptr)));
        // The same object must survive all three replies; a rebuilt copy with equal content would
        // fail here.
        EXPECT_EQ(lobbies->lobbyNamesData(), first);
    }
    // Shows that the kept list is still the one used for charging: 500 - 30 = 470, whereas the
    // refused reply's 999 would have given another sum.
    Answer("POST", "FriendlyGames/AddLobbyName", 0);
    ASSERT_TRUE(RunToEnd(lobbies->AddLobbyName("روز", nullptr)));
    EXPECT_EQ(data->coins(), 470) << "the first list's price";

    // A later success with a payload does replace the list, and as a whole: the names of the first
    // one are gone, not merged in.
    Answer("GET", "FriendlyGames/GetLobbyNames", 0, R"({"addLobbyNameCoin":50})");
    ASSERT_TRUE(RunToEnd(lobbies->GetLobbyNames(nullptr)));
    EXPECT_TRUE(lobbies->lobbyNamesData()->lobbyNames.empty()) << "a missing list is empty";
    EXPECT_EQ(lobbies->lobbyNamesData()->addLobbyNameCoin, 50);
}

// (operation, cached prices, reply) -> callback and coin events in order.
TEST_F(FriendlyGamesServiceTest, ANameCostsItsCachedPriceAfterTheCallbackOfASuccessOnly) {
    struct Case {
        const char* name;
        bool cached;  // a list with add 30, edit 20
        bool edit;
        int status;
        std::string body;
        // The callback always comes first and reports 500; a coin entry follows only where a price
        // is due.
        Journal expected;
    };
    // Adding takes 30 and changing takes 20, so 500 becomes 470 or 480 and a mix-up of the two
    // prices would show. The failures cover refusal, a handled error, a failed request and a body
    // that cannot be parsed. The last two cases succeed without a cached list, and nothing is
    // taken.
    const std::vector<Case> cases = {
        {"added", true, false, 200, R"({"code":0})", {"callback 500", "coins 500>470"}},
        {"changed", true, true, 200, R"({"code":0})", {"callback 500", "coins 500>480"}},
        {"refused", true, false, 200, R"({"code":40,"message":"no"})", {"callback 500"}},
        {"general error (handled)", true, true, 200, R"({"code":1,"message":"boom"})", {"callback 500"}},
        {"server error", true, false, 500, "", {"callback 500"}},
        {"not an envelope", true, true, 200, "{", {"callback 500"}},
        {"added before any list arrived", false, false, 200, R"({"code":0})", {"callback 500"}},
        {"changed before any list arrived", false, true, 200, R"({"code":0})", {"callback 500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back 500 coins, an empty journal and a service without a list, so each expected
        // sequence can be read by itself.
        Fresh();
        if (c.cached) {
            // Goes through the real read, because that is how prices get into the service; the
            // null callback keeps this step out of the journal.
            Answer("GET", "FriendlyGames/GetLobbyNames", 0, R"({"addLobbyNameCoin":30,"editLobbyNameCoin":20})");
            ASSERT_TRUE(RunToEnd(lobbies->GetLobbyNames(nullptr)));
        }
        server.AddRoute("POST", c.edit ? "/api/v1/FriendlyGames/EditLobbyName" : "/api/v1/FriendlyGames/AddLobbyName",
                        {.status = c.status, .body = c.body});
        ASSERT_TRUE(RunToEnd(c.edit ? lobbies->EditLobbyName(4, "x", NoteCoins()) : lobbies->AddLobbyName("x", NoteCoins())));
        // Compares the whole sequence, so a charge before the callback, a second charge or a
        // missing callback each fail.
        EXPECT_EQ(journal, c.expected);
    }
}

}  // namespace
