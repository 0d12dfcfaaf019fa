// The Commando guns and night taps on the composed client, with states and night notices
// written as the server writes them: the day's gun button follows the phase, the own record's
// gun and the declarations and shots the hub reports; the night's seat taps send what the step
// allows (the Rifleman's gun dialog with the choices the guns handed out leave, the Nato's role
// guess, the mafia's aim by rank) and nothing for a player held hostage. The header deals the
// large role card, which steps through the mode's nine roles.

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeader.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/CommandoDemoGame.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::CommandoGame::CommadnoGamePage;
using Mafia::Presentation::Main::CommandoGame::Players::CommandoPlayer;
using Mafia::Presentation::Main::CommandoGame::Players::CommandoPlayers;
using Icon = Mafia::Presentation::Main::CommandoGame::Players::CommandoPlayerActionViewer::Icon;
using Mafia::Services::Enums::PageType;
constexpr std::int64_t kMe = 1001;  // seat 1
constexpr const char* kHub = fakeserver::kCommandoHub;

class CommandoGuns : public ::testing::Test {
public:
    void SetUp() override {
        ClientTest::ClientConfig config;
        config.pages = std::vector<std::string>{"Pages/HomePage", "Pages/CommandoGamePage"};
        config.startPage = PageType::HomePage;
        client = std::make_unique<ClientTest::Client>(config);
        client->server.AddHub(kHub, {.pingInterval = std::chrono::seconds(15)});
        ClientTest::SignInAs(*client, kMe);
        auto& navigation = *client->Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation.OpenAsPrimary(PageType::CommandoGame);
        client->t.Step(2);
        client->Resolve<Mafia::Services::HubService::ICommandoGameHubService>()->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 1; }));
        auto* page = dynamic_cast<CommadnoGamePage*>(&navigation.Get(PageType::CommandoGame));
        ASSERT_NE(page, nullptr);
        players = page->players();
        ASSERT_NE(players, nullptr);
        night = players->nightPlayers();
        ASSERT_NE(night, nullptr);
        gunButton = players->gunButton();
        ASSERT_NE(gunButton, nullptr);
        header = page->header();
        ASSERT_NE(header, nullptr);
    }

    // A state of ten seats (ids 1001.., numbers 1..10) in the phase `type` (with its record
    // `event`); `own` is the viewer's record, `first` extra members of the own seat's row.
    void State(int type, const std::string& own, const std::string& first = "", const std::string& event = "") {
        std::string seats;
        for (int n = 1; n <= 10; ++n)
            seats += std::string(n > 1 ? "," : "") + R"({"id": )" + std::to_string(kMe + n - 1) + R"(, "number": )" +
                     std::to_string(n) + (n == 1 ? first : n == 10 ? R"(, "isDead": true)" : "") + "}";
        const auto games = client->Resolve<Mafia::Services::Game::IGameService>();
        const auto before = games->commandoData();
        const std::string state = "[{" + own + R"(, "game": {"id": "g", "dayNumber": 1, "players": [)" + seats +
                                  R"(], "event": {"type": )" + std::to_string(type) +
                                  R"(, "remainingSeconds": 30, "totalSeconds": 30)" + (event.empty() ? "" : ", " + event) +
                                  "}}}]";
        ASSERT_TRUE(client->server.HubInvoke(kHub, "GameUpdated", state));
        ASSERT_TRUE(client->StepUntil([&] { return games->commandoData() != before; }));
    }
    void Message(const std::string& target, const std::string& arguments) {
        ASSERT_TRUE(client->server.HubInvoke(kHub, target, arguments));
        client->t.Step(3);
    }
    void NightStep(int type, const std::string& records = "", float seconds = 25) {
        const auto before = night->nightModel() ? night->nightModel()->remainingSeconds : -1.0f;
        const float remaining = before == seconds ? seconds - 1 : seconds;  // each notice tells itself apart
        ASSERT_TRUE(client->server.HubInvoke(kHub, "DoingNightActionNotified",
                                             R"([{"type": )" + std::to_string(type) + R"(, "remainingSeconds": )" +
                                                 std::to_string(remaining) + R"(, "totalSeconds": 30)" +
                                                 (records.empty() ? "" : ", " + records) + "}]"));
        ASSERT_TRUE(client->StepUntil([&] { return night->nightModel() && night->nightModel()->remainingSeconds == remaining; }));
    }
    std::vector<std::string> HubCalls(std::size_t from = 0) { return ClientTest::HubCalls(*client, kHub, from); }
    // The calls after the first `from`, waited for a little longer so that a call too many shows.
    std::vector<std::string> CallsAfter(std::size_t from, std::size_t expected) {
        return ClientTest::WaitForHubCalls(*client, kHub, from, expected);
    }
    CommandoPlayer* Seat(int number) const { return players->GetPlayer(kMe + number - 1); }
    // A finger on the seat.
    void Tap(int number) { ASSERT_TRUE(TapTest::Tap(client->engine(), Seat(number)->gameObject().FindChild("_button"))); }
    ::testing::AssertionResult Press(engine::ui::Button* button) { return TapTest::Tap(client->engine(), button); }
    bool ButtonShown() const { return gunButton->gameObject().activeSelf(); }

    std::unique_ptr<ClientTest::Client> client;
    CommandoPlayers* players = nullptr;
    Mafia::Presentation::Main::CommandoGame::Players::NightCommandoPlayers* night = nullptr;
    Mafia::Presentation::Main::CommandoGame::Players::CommandoGunButton* gunButton = nullptr;
    Mafia::Presentation::Main::CommandoGame::Header::CommadnoHeader* header = nullptr;
};

constexpr const char* kHolder = R"("player": {"role": 8, "hasGun": true})";

TEST_F(CommandoGuns, TheGunButtonShowsToAnUndeclaredHolderInTurnsChallengesAndShootTurnsOnly) {
    struct Case {
        int type;
        const char* own;
        const char* first;
        bool shown;
    };
    const std::string turn = R"("playerTurnStartedEvent": {"playerId": 1002})";
    const Case cases[] = {
        {10, kHolder, "", true},                            // a player's turn
        {11, kHolder, "", true},                            // its end
        {14, kHolder, "", true},                            // a challenge
        {34, kHolder, "", true},                            // a shoot turn's end
        {16, kHolder, "", false},                           // a vote
        {18, kHolder, "", false},                           // a defence
        {12, kHolder, "", false},                           // the night
        {8, kHolder, "", false},                            // the day's start
        {10, R"("player": {"role": 8, "hasGun": false})", "", false},  // no gun
        {10, kHolder, R"(, "readyToShoot": true)", false},  // declared already
        {37, kHolder, "", false},                           // a phase the table does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        State(c.type, c.own, c.first, c.type == 10 ? turn : "");
        EXPECT_EQ(ButtonShown(), c.shown);
    }

    // A press declares; the hub's echo of my declaration hides the button.
    State(10, kHolder, "", turn);
    const auto from = HubCalls().size();
    ASSERT_TRUE(Press(gunButton->button()));
    EXPECT_EQ(CallsAfter(from, 1), std::vector<std::string>{"ReadyToShoot []"});
    Message("PlayerIsReadyToShoot", "[1003]");
    ASSERT_TRUE(client->StepUntil([&] { return Seat(3)->readyToShoot(); }));
    EXPECT_TRUE(ButtonShown()) << "another's declaration leaves mine open";
    Message("PlayerIsReadyToShoot", "[1001]");
    ASSERT_TRUE(client->StepUntil([&] { return Seat(1)->readyToShoot(); }));
    EXPECT_FALSE(ButtonShown());
}

TEST_F(CommandoGuns, ARealBulletHidesTheGunButtonOfEveryHolderABlankOnlyThatOfThePlayerItHit) {
    const std::string turn = R"("shootTurnStartedEvent": {"playerId": 1003})";
    State(33, kHolder, "", turn);
    ASSERT_TRUE(ButtonShown());
    const auto shot = [&](int number, bool real) {
        Message("Shooted", "[" + std::to_string(kMe + number - 1) + (real ? ", true]" : ", false]"));
        ASSERT_TRUE(client->StepUntil([&] { return Seat(number)->shooted(); }));
    };
    shot(4, false);
    EXPECT_TRUE(ButtonShown()) << "a blank at another player";
    shot(1, false);
    EXPECT_FALSE(ButtonShown()) << "a blank at me";
    State(33, kHolder, "", turn);
    ASSERT_TRUE(ButtonShown()) << "every state shows it again";
    shot(5, true);
    EXPECT_FALSE(ButtonShown()) << "a real bullet";
}

TEST_F(CommandoGuns, TheRiflemansTapsOpenTheGunDialogWithTheChoicesTheGunsOutLeave) {
    State(12, R"("player": {"role": 7})");
    auto* dialog = night->gunDialogBox();
    ASSERT_NE(dialog, nullptr);
    struct Offer {
        bool cancel, real, blank;
    };
    const auto offered = [&](int number) -> Offer {
        dialog->SetActive(false);
        Tap(number);
        if (!dialog->active()) return {false, false, false};
        EXPECT_EQ(dialog->playerId(), kMe + number - 1);
        return {dialog->cancellOffered(), dialog->Bullet(true)->clickable(), dialog->Bullet(false)->clickable()};
    };
    const auto expect = [&](int number, Offer want) {
        const auto got = offered(number);
        EXPECT_EQ(got.cancel, want.cancel) << "seat " << number;
        EXPECT_EQ(got.real, want.real) << "seat " << number;
        EXPECT_EQ(got.blank, want.blank) << "seat " << number;
    };
    // No guns out: another seat real and blank, the own seat only the blank.
    NightStep(8, R"("giveGun": {"hostage": false, "givedGunPlayers": []})");
    expect(2, {false, true, true});
    expect(1, {false, false, true});
    // The real gun at seat 2 and a blank at seat 3: seat 4 gets nothing, the holders blank and
    // the gun back.
    NightStep(8, R"("giveGun": {"hostage": false, "givedGunPlayers": [{"playerId": 1002, "hasBullet": true},
                                                                     {"playerId": 1003, "hasBullet": false}]})");
    EXPECT_TRUE(Seat(2)->actionView()->isActive(Icon::realBullet));
    EXPECT_TRUE(Seat(3)->actionView()->isActive(Icon::fakeBullet));
    expect(4, {false, false, false});
    expect(3, {true, false, true});
    expect(2, {true, false, true});
    // A dead player's seat opens nothing.
    expect(10, {false, false, false});

    // The choices send on the hub and close the dialog; an inactive choice sends nothing.
    const auto from = HubCalls().size();
    Tap(3);
    EXPECT_FALSE(Press(dialog->Bullet(true)->gameObject().GetComponent<engine::ui::Button>())) << "not offered: no tap";
    EXPECT_TRUE(dialog->active()) << "the real bullet is not offered";
    ASSERT_TRUE(Press(dialog->cancellButton()->button()));
    EXPECT_FALSE(dialog->active());
    Tap(2);
    ASSERT_TRUE(Press(dialog->Bullet(false)->gameObject().GetComponent<engine::ui::Button>()));
    EXPECT_FALSE(dialog->active());
    EXPECT_EQ(CallsAfter(from, 2), (std::vector<std::string>{"TakeGun [1003]", "GiveGun [1002,false]"}));

    // The next step closes an open dialog.
    Tap(4);
    ASSERT_TRUE(dialog->active());
    NightStep(9, R"("investigateSide": {"hostage": false})");
    EXPECT_FALSE(dialog->active());
    // So does the end of the step's time, and the step's taps go with it.
    NightStep(8, R"("giveGun": {"hostage": false, "givedGunPlayers": []})", 2);
    Tap(4);
    ASSERT_TRUE(dialog->active());
    EXPECT_TRUE(client->StepUntil([&] { return !dialog->active(); }, 10s));
    Tap(4);
    EXPECT_FALSE(dialog->active());
}

TEST_F(CommandoGuns, ATapSendsWhatTheStepAllowsAndNothingForAPlayerHeldHostage) {
    struct Case {
        const char* name;
        int role;
        int type;
        std::string records;
        int seat;                        // the tapped seat
        std::vector<std::string> calls;  // what the tap sends
    };
    const Case cases[] = {
        {"the Nato's aim, his mark not yet shown", 6, 2, "", 3, {"MafiaAim [1003,true]"}},
        {"the Nato's aim at the seat he aimed at", 6, 2,
         R"("mafiaAim": {"mafiaAimedPlayers": [{"playerId": 1003, "rank": 2}]})", 3, {"MafiaAim [1003,false]"}},
        {"a doctor in the mafia's aim", 2, 2, "", 3, {}},
        {"the commando's aim", 0, 7, R"("citizenAim": {"hostage": false})", 3, {"CitizenAim [1003,true]"}},
        {"the commando held hostage", 0, 7, R"("citizenAim": {"hostage": true})", 3, {}},
        {"the guard on his own seat", 3, 5, "", 1, {"ProtectAgainstHostageTaker [1001,true]"}},
        {"the doctor on his own seat", 2, 6, R"("protectAgainstMafiaShoot": {"possibleToSaveHimSelf": false})", 1, {}},
        {"the doctor who may save himself", 2, 6, R"("protectAgainstMafiaShoot": {"possibleToSaveHimSelf": true})", 1,
         {"ProtectAgainstMafiaShoot [1001,true]"}},
        {"the hostage taker", 4, 1, "", 5, {"TakeHostage [1005,true]"}},
        {"the detective", 1, 9, R"("investigateSide": {"hostage": false})", 4, {"InvestigateSide [1004]"}},
        {"the mafia's action choice", 5, 4, "", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State(12, R"("player": {"role": )" + std::to_string(c.role) + "}");
        NightStep(c.type, c.records);
        const auto from = HubCalls().size();
        Tap(c.seat);
        EXPECT_EQ(CallsAfter(from, c.calls.size()), c.calls);
    }
    // A hostage's step still counts down on his own seat.
    State(12, R"("player": {"role": 0})");
    NightStep(7, R"("citizenAim": {"hostage": true})");
    EXPECT_TRUE(Seat(1)->timer()->isRunning());
}

TEST_F(CommandoGuns, TheNatosRoleGuessOpensOnAnotherLivingSeatAndSendsTheChosenRole) {
    State(12, R"("player": {"role": 6})");
    NightStep(3, R"("identifyRole": {"identifiedRoles": []})");
    auto* dialog = night->natoDialogBox();
    ASSERT_NE(dialog, nullptr);
    Tap(1);
    EXPECT_FALSE(dialog->active()) << "not on the own seat";
    Tap(10);
    EXPECT_FALSE(dialog->active()) << "not on a dead player's seat";
    Tap(4);
    ASSERT_TRUE(dialog->active());
    EXPECT_TRUE(dialog->arrows().at(3)->activeSelf());
    ASSERT_EQ(dialog->natoButtons().size(), 5u);
    auto* guard = dialog->natoButtons().at(3);
    ASSERT_EQ(guard->setupTypeRole(), Mafia::Domain::Enums::CommandoGameRole::Guard);
    const auto from = HubCalls().size();
    ASSERT_TRUE(Press(guard->button()));
    EXPECT_FALSE(dialog->active());
    EXPECT_EQ(CallsAfter(from, 1), std::vector<std::string>{"IdentifyTheRole [1004,3]"});
}

// The introduction day takes a dealt card off the table; one that comes before the card was
// dealt takes nothing back: the opening the roles' state scheduled still deals it.
TEST_F(CommandoGuns, TheIntroductionDayTakesADealtRoleCardAwayButNotTheDealingStillToCome) {
    using Mafia::Presentation::Main::CommandoGame::Header::CommandoRoleDetails;
    const auto cards = [&] { return client->t.scene().FindObjectsOfType<CommandoRoleDetails>(false).size(); };
    State(0, R"("player": {"role": 7})");
    ASSERT_TRUE(client->StepUntil([&] { return cards() == 1; }, 10s)) << "dealt after the roles are shown";
    State(1, R"("player": {"role": 7})");
    client->t.Step(2);
    EXPECT_EQ(cards(), 0u);

    State(0, R"("player": {"role": 7})");
    State(1, R"("player": {"role": 7})");
    client->t.Step(240);  // four seconds: past the dealing time
    EXPECT_EQ(cards(), 1u) << "a later state does not cancel the dealing";
}

TEST_F(CommandoGuns, TheHeaderDealsTheLargeRoleCardWhichStepsThroughTheNineRoles) {
    using Mafia::Presentation::Main::CommandoGame::Header::CommandoRoleDetails;
    using Role = Mafia::Domain::Enums::CommandoGameRole;
    State(0, R"("player": {"role": 7})");
    CommandoRoleDetails* card = nullptr;
    ASSERT_TRUE(client->StepUntil([&] {
        const auto cards = client->t.scene().FindObjectsOfType<CommandoRoleDetails>(false);
        card = cards.empty() ? nullptr : cards.front();
        return card != nullptr;
    }, 10s)) << "dealt after the roles are shown";
    EXPECT_EQ(card->role(), Role::Rifleman);
    EXPECT_EQ(card->_nameText->persianText(), "تفنگدار");
    ASSERT_TRUE(Press(card->_nextButton));
    EXPECT_EQ(card->role(), Role::Citizen);
    ASSERT_TRUE(Press(card->_nextButton));
    EXPECT_EQ(card->role(), Role::Commando) << "the last role wraps to the first";
    ASSERT_TRUE(Press(card->_backButton));
    EXPECT_EQ(card->role(), Role::Citizen);
    // A tap closes it; the header's button opens it again.
    ASSERT_TRUE(Press(card->_button));
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectsOfType<CommandoRoleDetails>(false).empty(); }));
    ASSERT_TRUE(Press(header->_role->_button));
    ASSERT_TRUE(client->StepUntil([&] { return !client->t.scene().FindObjectsOfType<CommandoRoleDetails>(false).empty(); }));
}

}  // namespace
