// The Interrogator centre table at night on the composed client, with states and night notices
// written as the server writes them: the mafia's action dialog offers each role what it may
// choose, and the moderator's night log lists the night's choices by seat (the Interrogator's
// line every marked player in seat order), while a player who does not moderate gets no log;
// the mafia's aim marks move by rank on a player's seats.

#include "client/client_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage;
using Mafia::Services::Enums::PageType;
constexpr std::int64_t kMe = 11;
constexpr const char* kHub = fakeserver::kInterrogatorHub;

class InterrogatorNight : public ::testing::Test {
public:
    void SetUp() override {
        ClientTest::ClientConfig config;
        config.pages = std::vector<std::string>{"Pages/HomePage", "Pages/InterrogatorGamePage"};
        config.startPage = PageType::HomePage;
        client = std::make_unique<ClientTest::Client>(config);
        client->server.AddHub(kHub);
        ClientTest::SignInAs(*client, kMe);
        auto& navigation = *client->Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation.OpenAsPrimary(PageType::InterrogatorGame);
        client->t.Step(2);
        client->Resolve<Mafia::Services::HubService::IInterrogatorGameHubService>()->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 1; }));
        page = dynamic_cast<InterrogatorGamePage*>(&navigation.Get(PageType::InterrogatorGame));
        ASSERT_NE(page, nullptr);
        table = page->table();
    }
    // A night state of players 11..13 in seats 1..3; `own` is the viewer's part.
    void Night(const std::string& own) {
        const auto games = client->Resolve<Mafia::Services::Game::IGameService>();
        const auto before = games->interrogatorData();
        const std::string state = "[{" + own + R"(, "game": {"id": "g", "players": [{"id": 11, "number": 1},
            {"id": 12, "number": 2}, {"id": 13, "number": 3}], "event": {"type": 12, "remainingSeconds": 30, "totalSeconds": 30}}}])";
        ASSERT_TRUE(client->server.HubInvoke(kHub, "GameUpdated", state));
        ASSERT_TRUE(client->StepUntil([&] { return games->interrogatorData() != before; }));
    }
    void Message(const std::string& target, const std::string& arguments) {
        ASSERT_TRUE(client->server.HubInvoke(kHub, target, arguments));
        client->t.Step(3);
    }
    std::unique_ptr<ClientTest::Client> client;
    InterrogatorGamePage* page = nullptr;
    Mafia::Presentation::Main::InterrogatorGame::Table::InterrogatorTable* table = nullptr;
};

}  // namespace

TEST_F(InterrogatorNight, TheActionDialogOffersEachRoleWhatItMayChoose) {
    struct Case {
        int role;
        std::vector<bool> active;  // aim, role guess, trade
    };
    // The server lists all three actions; the Nato never trades, a citizen chooses nothing.
    const Case cases[] = {{5, {true, true, true}}, {6, {true, true, false}}, {8, {false, false, false}}};
    auto* dialog = table->_nightTable->_mafiaActionDialogBox;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        Night(R"("player": {"role": )" + std::to_string(c.role) + "}");
        Message("DoingNightActionNotified",
                R"([{"type": 4, "remainingSeconds": 20, "totalSeconds": 20, "selectAction": {"availableActionTypes": [0, 1, 2]}}])");
        ASSERT_TRUE(client->StepUntil([&] { return dialog->gameObject().activeInHierarchy(); }));
        std::vector<bool> active;
        for (auto* button : dialog->buttons()) active.push_back(button->isActive());
        EXPECT_EQ(active, c.active);
        // The next step's notice closes the dialog.
        Message("DoingNightActionNotified", R"([{"type": 2, "remainingSeconds": 20, "totalSeconds": 20}])");
        EXPECT_TRUE(client->StepUntil([&] { return !dialog->gameObject().activeInHierarchy(); }));
    }
}

TEST_F(InterrogatorNight, TheModeratorsLogListsTheNightsChoicesBySeat) {
    const auto& log = table->nightLog();
    const auto shows = [&](std::size_t line, const std::string& text) {
        return client->StepUntil([&] { return log.size() > line && log[line] == text; });
    };
    Night(R"("moderator": {"playerRoles": []})");
    Message("MarkedAsInterrogate", "[13, true]");
    Message("MarkedAsInterrogate", "[11, true]");
    Message("MarkedAsInterrogate", "[11, true]");
    Message("MarkedAsInterrogate", "[99, true]");  // no such seat: ignored
    Message("MarkedAsIdentifyTheRole", "[12, 2147483647, 0]");  // a rank past the log: no line, no harm
    Message("MarkedAsMafiaAim", "[12, 2, true]");
    EXPECT_TRUE(shows(2, "<color=red>مافیا </color> <color=yellow>بازیکن 2</color> را برای شلیک با اولویت 2 انتخاب کرد"));
    ASSERT_EQ(log.size(), 40u);
    EXPECT_EQ(log[13], "<color=green>بازپرس </color> <color=yellow>بازیکنان 1 و 3</color> را انتخاب کرد");
    Message("MarkedAsInterrogate", "[13, false]");
    EXPECT_TRUE(shows(13, "<color=green>بازپرس </color> <color=yellow>بازیکن 1</color> را انتخاب کرد"));
    Message("MarkedAsInterrogate", "[11, false]");
    EXPECT_TRUE(shows(13, ""));
    EXPECT_NE(table->_moderatorText->persianText().find("برای شلیک"), std::string::npos);

    // A seated player keeps no log: a night start empties it and a choice writes nothing.
    Night(R"("player": {"role": 5})");
    Message("MarkedAsMafiaAim", "[12, 1, true]");
    Message("MarkedAsInterrogate", "[11, true]");
    client->StepUntil([] { return false; }, std::chrono::milliseconds(300));
    for (const auto& line : table->nightLog()) EXPECT_EQ(line, "");
}

TEST_F(InterrogatorNight, TheMafiasAimMovesWithItsRankAndARankPastTheFourthMarksTheFourthClearingNothing) {
    using Icon = Mafia::Presentation::Main::InterrogatorGame::Players::InterrogatorPlayerActionViewer::Icon;
    auto* seats = page->players();
    ASSERT_NE(seats, nullptr);
    const auto shows = [&](std::int64_t id, Icon icon) {
        auto* seat = seats->GetPlayer(id);
        return seat && seat->actionView() && seat->actionView()->isActive(icon);
    };
    Night(R"("player": {"role": 5})");
    Message("MarkedAsMafiaAim", "[12, 4, true]");
    ASSERT_TRUE(client->StepUntil([&] { return shows(12, Icon::forthShoot); }));
    Message("MarkedAsMafiaAim", "[13, 4, true]");  // the fourth rank's mark moves
    ASSERT_TRUE(client->StepUntil([&] { return shows(13, Icon::forthShoot); }));
    EXPECT_FALSE(shows(12, Icon::forthShoot));
    Message("MarkedAsMafiaAim", "[11, 5, true]");  // no mark of its own: the fourth, nothing cleared
    ASSERT_TRUE(client->StepUntil([&] { return shows(11, Icon::forthShoot); }));
    EXPECT_TRUE(shows(13, Icon::forthShoot));
    // A guess of a role without a picture shows nothing.
    Message("MarkedAsIdentifyTheRole", "[12, 5, 1]");
    client->t.Step(5);
    auto* view = seats->GetPlayer(12)->actionView()->natoView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->role(1).has_value());
}
