// The ranked search and the live games end to end on the composed client over the fake
// servers: from the main menu through the ranked selector and the search into the ranked
// table; from the main menu into the live list, watching a running game and joining one as its
// moderator; and a lobby's voice connection after a ranked game that opens no old table.

#include "client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankGamePage.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputDriver.hpp"
#include "fakeserver/DemoRankedRoad.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Mafia::Domain::Enums::GameType;
using Mafia::Presentation::Main::LiveGamesPage::LiveGamesPage;
using Mafia::Presentation::Main::LiveGamesPage::Scroller::LiveGameItemView;
using Mafia::Presentation::Main::RankGamePage::RankedGameSelectorDialogBox;
using Mafia::Presentation::Main::RankGamePage::RankGamePage;

constexpr std::int64_t kPlayer = 4815162342;  // the demo's returning player: level 17, trusted
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";
constexpr const char* kTable = "=== RolePlayingGame / panel RolePlayingGamePagePanel ===";
constexpr const char* kGameHub = "/signalr/CustomGame";
constexpr const char* kInterrogatorGame = "demo-interrogator";

std::string DemoServerTime() {
    const auto scenario = fakeserver::LoadScenarioFile((UtilitiesTest::ShippedAssets() / "demo" / "scenario.json").string());
    return scenario ? fakeserver::ScenarioServerTime(*scenario.scenario) : "";
}

// The demo's servers with the ranked and live roads, and the player signed in at home.
class RankedLiveRoads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(voice.Start());
        game = std::make_unique<fakeserver::ScriptedGame>(
            client.server, &voice, fakeserver::RolePlayingDemoGame({.ownUserId = kPlayer, .seats = 6, .phase = 4000ms}));
        fakeserver::ServeDemoTableSnapshot(client.server, *game, voice.port());
        interrogator = std::make_unique<fakeserver::ScriptedGame>(
            client.server, &voice, fakeserver::InterrogatorDemoGame({.gameId = kInterrogatorGame, .ownUserId = kPlayer, .phase = 4000ms}));
        fakeserver::ServeDemoTableSnapshot(client.server, *interrogator, voice.port(), fakeserver::kInterrogatorSnapshotPath);
        road = std::make_unique<fakeserver::DemoRankedRoad>(
            client.server, fakeserver::DemoRankedRoadOptions{
                               .ownUserId = kPlayer, .countEvery = 100ms, .gameAfter = gameAfter, .liveEvery = 250ms,
                               .serverTime = DemoServerTime()});
        road->Start();
        client.server.AddRoute("GET", "/api/v1/FriendlyGames/GetLobbyLevels",
                               {.body = R"({"code":0,"message":null,"model":{"playedHours":14,"levels":[{"level":1,"maxHours":10}]}})"});
        game->Start();
        interrogator->Start();
        engine::platform::RuntimePermissions::Instance().Grant("android.permission.RECORD_AUDIO");

        ASSERT_TRUE(client.Run({"type mobileField 09120000002", "press mobileSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen("passwordField")) << client.Screen();
        ASSERT_TRUE(client.Run({"type passwordField demo1234", "press passwordSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
        ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox ---")) << client.Screen();
        ASSERT_TRUE(client.Run({"press cancel"}, 30)) << client.output();
    }
    void TearDown() override {
        road.reset();
        game.reset();
        interrogator.reset();
    }

    template <class T>
    T* Find(bool includeInactive = false) {
        auto found = client.t.scene().FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    bool Journaled(const std::string& entry) {
        const auto journal = road->journal();
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    // The voice client is in the game's room on the voice server.
    bool InGameRoom(const std::string& room = "demo-game") {
        const auto clients = voice.clients();
        return std::any_of(clients.begin(), clients.end(),
                           [&](const auto& c) { return c.accepted && c.talkRoom == room; });
    }
    // The Interrogator table is open with the game's snapshot, stamped with the road's type.
    void ExpectInterrogatorTable(GameType gameType) {
        auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
        ASSERT_TRUE(client.StepUntil([&] { return navigation.Get(Mafia::Services::Enums::PageType::InterrogatorGame).opened(); }, 10s))
            << client.Screen();
        EXPECT_EQ(client.RequestsTo("Games/GetInterrogatorGame"), 1u);
        EXPECT_EQ(client.RequestsTo("Games/GetCustomGame"), 0u);
        EXPECT_EQ(client.server.HubClientCount(kGameHub), 0u) << "only the mode's own hub started";
        const auto model = client.Resolve<Mafia::Services::Game::IGameService>()->interrogatorData();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->id, kInterrogatorGame);
        EXPECT_EQ(model->gameType, gameType);
        EXPECT_TRUE(client.StepUntil([&] { return InGameRoom(kInterrogatorGame); }, 5s)) << "the voice client joined the game's room";
        EXPECT_FALSE(navigation.Blocked());
    }
    void OpenLiveGames() {
        ASSERT_TRUE(client.Run({"press _liveGamesButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen("=== LiveGames")) << client.Screen();
        ASSERT_TRUE(client.StepUntil([&] { return Journaled("watching"); })) << "the page tells the server";
    }
    // A shown cell of the tab's list for the game.
    LiveGameItemView* Cell(LiveGamesPage& page, bool ranked, const std::string& gameId) {
        auto* tab = ranked ? page.rankedTab() : page.friendlyTab();
        for (auto* cell : tab->scroller()->listView()->activeCells())
            if (auto* view = dynamic_cast<LiveGameItemView*>(cell); view && view->data().gameId == gameId) return view;
        return nullptr;
    }
    // Runs the commands and fails on any the terminal could not carry out.
    bool Do(std::initializer_list<std::string> commands) {
        const auto before = client.session->failures().size();
        return client.Run(commands) && client.session->failures().size() == before;
    }
    void Click(engine::ui::Button* button) {
        ASSERT_TRUE(TapTest::Tap(client.engine(), button, 3));
    }

    // How long a search waits for its game.
    std::chrono::milliseconds gameAfter = 700ms;
    fakeserver::FakeVoiceServer voice;
    ClientTest::Client client;
    std::unique_ptr<fakeserver::ScriptedGame> game;
    std::unique_ptr<fakeserver::ScriptedGame> interrogator;
    std::unique_ptr<fakeserver::DemoRankedRoad> road;
};

TEST_F(RankedLiveRoads, ThreadedTheRankedSelectorSearchesAndHandsThePlayerOverToARankedTable) {
    ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen() << client.output();
    auto* selector = Find<RankedGameSelectorDialogBox>();
    ASSERT_NE(selector, nullptr);
    // Three setups for six buttons; the Commando one needs level 30 and the player has 17.
    const auto& buttons = selector->buttons();
    ASSERT_EQ(buttons.size(), 6u);
    std::vector<bool> shown;
    for (auto* button : buttons) shown.push_back(button->gameObject().activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(buttons[0]->_requiredLevelContainer->activeSelf());
    EXPECT_TRUE(buttons[2]->_requiredLevelContainer->activeSelf());
    // Each shown button's title reads, in its mode's colour (RolePlaying, Interrogator, Commando).
    for (auto* button : {buttons[0], buttons[1], buttons[2]}) {
        ASSERT_NE(button->setupTypeTitleText(), nullptr);
        EXPECT_FALSE(button->setupTypeTitleText()->persianText().empty());
    }
    EXPECT_EQ(buttons[0]->setupTypeTitleText()->color(), buttons[0]->_rolePlayingColor);
    EXPECT_EQ(buttons[1]->setupTypeTitleText()->color(), buttons[1]->_interrogatorColor);
    EXPECT_EQ(buttons[2]->setupTypeTitleText()->color(), buttons[2]->_commandoColor);
    EXPECT_NE(buttons[0]->setupTypeTitleText()->color(), buttons[2]->setupTypeTitleText()->color());
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton2/_selectButton"})) << client.output();
    client.t.Step(10);
    EXPECT_EQ(client.RequestsTo("RankedGames/StartSearchingBySetupType"), 0u) << "below the required level nothing starts";

    // The RolePlaying setup's roles on a card; the setup button half under it cannot be tapped
    // while it stands, and a tap beside the card removes it.
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_infoButton"})) << client.output();
    ASSERT_NE(selector->roleCard(), nullptr);
    client.session->set_actionTimeout(0);
    EXPECT_FALSE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton"}));
    client.session->set_actionTimeout(engine::ui::terminal::TerminalSession::kDefaultActionTimeout);
    {
        // A tap on the button's visible part, beside the card.
        engine::ui::InputDriver input(client.engine());
        auto* select = input.Find("Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton");
        ASSERT_NE(select, nullptr);
        input.Tap(engine::ui::InputDriver::CenterOf(*select));
    }
    ASSERT_TRUE(client.StepUntil([&] { return selector->roleCard() == nullptr; }));
    client.t.Step(5);
    EXPECT_EQ(client.RequestsTo("RankedGames/StartSearchingBySetupType"), 0u) << "the tap only removed the card";

    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("=== RankGamePage")) << client.Screen();
    EXPECT_TRUE(client.StepUntil([&] { return Journaled("search 2"); }));
    auto* page = Find<RankGamePage>();
    ASSERT_NE(page, nullptr);
    // Searching: the back key does nothing, the count and a guide show.
    ASSERT_TRUE(client.Run({"back"})) << client.output();
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    ASSERT_TRUE(client.StepUntil([&] { return page->_memberCount->persianText().find("<color=green>") != std::string::npos; }));
    EXPECT_EQ(page->guides().size(), 3u);
    EXPECT_NE(page->_guidetext->persianText(), "");

    // The server starts the game: the RolePlaying hub, the snapshot, the voice room, the table.
    ASSERT_TRUE(client.StepUntil([&] { return Journaled("game started"); }, 5s));
    ASSERT_TRUE(client.WaitForScreen(kTable, 10s)) << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/GetCustomGame"), 1u);
    EXPECT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 5s)) << "the voice client joined the game's room";
    const auto model = client.Resolve<Mafia::Services::Game::IGameService>()->rolePlayingData();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameType, GameType::Ranked) << "the ranked road stamps its snapshot";
    EXPECT_FALSE(client.Resolve<Mafia::Services::Navigation::INavigationService>()->Blocked());
}

// A search whose game does not come before the player stops it, however slow the machine.
class RankedSearchStopped : public RankedLiveRoads {
protected:
    RankedSearchStopped() { gameAfter = 60s; }
};

TEST_F(RankedSearchStopped, ThreadedStoppingTheSearchGoesBackAndALateStopMessageShowsNothing) {
    ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen();
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton1/_selectButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("=== RankGamePage")) << client.Screen();
    EXPECT_TRUE(client.StepUntil([&] { return Journaled("search 1"); }));
    // The selector plays its closing animation over the search page; until it has gone it takes the taps.
    ASSERT_TRUE(client.StepUntil(
        [&] { return client.Screen().find("--- popup RankedGameSelectorDialogBox ---") == std::string::npos; }))
        << client.Screen();
    ASSERT_TRUE(Do({"press _stopSearchButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen(kHome)) << client.Screen();
    EXPECT_TRUE(client.StepUntil([&] { return Journaled("stopped"); }));
    // The server's stop arriving after the page has gone: no box over the home page.
    client.server.HubInvoke(ClientTest::kMainHub, "RankedGameSearchStopped");
    client.t.Step(30);
    EXPECT_EQ(client.Screen().find(Mafia::Presentation::Main::RankGamePage::RankGamePageController::SearchStoppedText),
              std::string::npos)
        << client.Screen();
    EXPECT_TRUE(client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty());
}

TEST_F(RankedLiveRoads, ThreadedTheLiveListFollowsTheServerAndWatchesARankedGame) {
    OpenLiveGames();
    auto* page = Find<LiveGamesPage>();
    ASSERT_NE(page, nullptr);
    // The first opening shows the friendly tab: its two games, the VIP one of 11 players tall.
    ASSERT_TRUE(page->friendlyTab()->opened);
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, false, "live-friendly") && Cell(*page, false, "live-gone"); }));
    auto* friendly = Cell(*page, false, "live-friendly");
    EXPECT_FLOAT_EQ(friendly->data().cellSize, 788.2f);
    EXPECT_EQ(friendly->players().size(), 16u);
    // The trusted player sees the join-as-moderator button and the trusted viewers.
    EXPECT_TRUE(friendly->_joinAsModeratorbutton->gameObject().activeSelf());
    EXPECT_TRUE(friendly->_trustedViewerCountContainer->activeSelf());
    EXPECT_EQ(friendly->_lobbyNameText->persianText(), "لابی دوستانه");
    EXPECT_EQ(friendly->_startDateText->persianText(), "3 دقیقه پیش") << "counted on the server's clock";

    // A cell's side actions: a RolePlaying game's roles; an Interrogator game's mode icon does
    // nothing; a friendly lobby's levels show in their dialog.
    Click(friendly->_setupTypeItemView->gameObject().GetComponentInChildren<engine::ui::Button>(true));
    ASSERT_TRUE(client.WaitForScreen("--- popup RolesDialogBox ---")) << client.Screen();
    ASSERT_TRUE(Do({"press cancel"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return client.Screen().find("RolesDialogBox") == std::string::npos; }));
    auto* ended = Cell(*page, false, "live-gone");
    Click(ended->_setupTypeItemView->gameObject().GetComponentInChildren<engine::ui::Button>(true));
    EXPECT_EQ(client.Screen().find("RolesDialogBox"), std::string::npos);
    Click(ended->_lobbyLevel->gameObject().GetComponentInChildren<engine::ui::Button>(true));
    EXPECT_TRUE(client.StepUntil([&] { return client.RequestsTo("FriendlyGames/GetLobbyLevels") == 1; }));
    ASSERT_TRUE(client.WaitForScreen("--- popup LobbyLevelsDialogBox ---")) << client.Screen();
    ASSERT_TRUE(Do({"press cancel"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return client.Screen().find("LobbyLevelsDialogBox") == std::string::npos; }));

    // Pushes while the page is open: a friendly game added, then the ended one removed.
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, false, "live-new") != nullptr; }, 5s));
    ASSERT_TRUE(client.StepUntil([&] {
        auto* gone = Cell(*page, false, "live-gone");
        return gone && gone->__deletedObject->activeSelf();
    }, 5s)) << "a removed game stays with its overlay";

    // The ranked tab: its three games, the earliest start first, none of them deleted.
    ASSERT_TRUE(Do({"press rankedTabButton"})) << client.output();
    EXPECT_EQ(page->lastIndex(), 0);
    std::vector<std::string> order;
    for (const auto& game : page->rankedTab()->scroller()->liveGamesModel()) order.push_back(game->gameId);
    EXPECT_EQ(order, (std::vector<std::string>{"demo-game", "live-commando", kInterrogatorGame}));
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, true, "demo-game") != nullptr; }));
    auto* ranked = Cell(*page, true, "demo-game");
    EXPECT_EQ(ranked->cellIdentifier(), "Live/LiveGameTrustedItemView");
    EXPECT_TRUE(ranked->__reportedObject->activeSelf()) << "one report, seen by a trusted player";
    EXPECT_EQ(ranked->_reportedCountText->persianText(), "تعداد گزارش:  <size=40>1</size>");
    // A ranked cell's level badge does nothing.
    Click(ranked->_lobbyLevel->gameObject().GetComponentInChildren<engine::ui::Button>(true));
    client.t.Step(10);
    EXPECT_EQ(client.RequestsTo("FriendlyGames/GetLobbyLevels"), 1u);

    // Watching: the server lets the player in, the table opens with the game's own type.
    Click(ranked->_button);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled("viewer \"demo-game\""); }));
    ASSERT_TRUE(client.WaitForScreen(kTable, 10s)) << client.Screen();
    EXPECT_TRUE(client.StepUntil([&] { return Journaled("not watching"); })) << "the closed page stops watching";
    EXPECT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 5s)) << "the watcher hears the game's room";
    const auto model = client.Resolve<Mafia::Services::Game::IGameService>()->rolePlayingData();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->id, "demo-game");
    EXPECT_EQ(model->gameType, GameType::Ranked);
    auto* seats = Find<Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayers>();
    ASSERT_NE(seats, nullptr);
    EXPECT_TRUE(client.StepUntil([&] {
        const auto& all = seats->GetAllPlayers();
        return std::count_if(all.begin(), all.end(), [](auto* seat) { return seat->gameObject().activeInHierarchy(); }) == 6;
    })) << "the watcher sees the table's six seats";
}

TEST_F(RankedLiveRoads, ThreadedJoiningAsModeratorEntersTheGameAndAnEndedGameShowsNotFound) {
    OpenLiveGames();
    auto* page = Find<LiveGamesPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, false, "live-gone") != nullptr; }));

    // The ended game: the not-found box and no hub started.
    Click(Cell(*page, false, "live-gone")->_button);
    ASSERT_TRUE(client.WaitForScreen("بازی مورد نظر یافت نشد")) << client.Screen();
    EXPECT_EQ(client.server.HubClientCount(kGameHub), 0u);
    ASSERT_TRUE(Do({"press button1"})) << client.output();

    ASSERT_TRUE(Do({"press rankedTabButton"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, true, "demo-game") != nullptr; }));
    Click(Cell(*page, true, "demo-game")->_joinAsModeratorbutton);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled("moderator \"demo-game\""); }));
    ASSERT_TRUE(client.WaitForScreen(kTable, 10s)) << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/JoinAsViewer"), 1u) << "only the ended game was asked for as a viewer";
    EXPECT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 5s));
}

TEST_F(RankedLiveRoads, ThreadedAnInterrogatorSearchShowsTheModesCardAndEntersTheInterrogatorTable) {
    ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen();
    auto* selector = Find<RankedGameSelectorDialogBox>();
    ASSERT_NE(selector, nullptr);
    // The Interrogator setup lists no roles: its card is the mode's, on the Godfather.
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton1/_infoButton"})) << client.output();
    ASSERT_NE(selector->roleCard(), nullptr);
    auto* card = selector->roleCard()->GetComponent<Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorRoleDetails>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), Mafia::Domain::Enums::InterrogatorGameRole::Godfather);
    EXPECT_NE(card->_nameText->persianText(), "");
    Click(card->_button);
    client.t.Step(3);
    EXPECT_EQ(selector->roleCard(), nullptr) << "a tap removes the card";

    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton1/_selectButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("=== RankGamePage")) << client.Screen();
    ASSERT_TRUE(client.StepUntil([&] { return Journaled("game started"); }, 5s));
    ExpectInterrogatorTable(GameType::Ranked);
}

TEST_F(RankedLiveRoads, ThreadedWatchingALiveInterrogatorGameEntersItsTableAndAModeWithoutAGameIsNotFound) {
    OpenLiveGames();
    auto* page = Find<LiveGamesPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Do({"press rankedTabButton"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, true, "live-commando") && Cell(*page, true, kInterrogatorGame); }));

    // The Commando game cannot be entered yet: the server says it is not there, no hub starts.
    Click(Cell(*page, true, "live-commando")->_button);
    ASSERT_TRUE(client.WaitForScreen("بازی مورد نظر یافت نشد")) << client.Screen();
    EXPECT_EQ(client.server.HubClientCount("/signalr/commandoGame"), 0u);
    ASSERT_TRUE(Do({"press button1"})) << client.output();
    // The box covers the list until it has closed.
    ASSERT_TRUE(client.StepUntil([&] { return client.Screen().find("--- popup") == std::string::npos; })) << client.Screen();

    Click(Cell(*page, true, kInterrogatorGame)->_button);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled("viewer \"demo-interrogator\""); }));
    ExpectInterrogatorTable(GameType::Ranked);
    EXPECT_EQ(client.server.HubClientCount(fakeserver::kInterrogatorHub), 1u);
}

// The two roads into a table that connect their own voice: the ranked search and watching.
enum class Road { Ranked, Watched };

class TableVoiceRecovery : public RankedLiveRoads, public ::testing::WithParamInterface<Road> {
protected:
    static constexpr const char* kMainHub = "/signalr/main";
    void EnterTable() {
        if (GetParam() == Road::Ranked) {
            ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
            ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen();
            ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton"})) << client.output();
        } else {
            OpenLiveGames();
            auto* page = Find<LiveGamesPage>();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(Do({"press rankedTabButton"})) << client.output();
            ASSERT_TRUE(client.StepUntil([&] { return Cell(*page, true, "demo-game") != nullptr; }));
            // The ranked tab lists the demo game first.
            ASSERT_TRUE(Do({"press " + Cell(*page, true, "demo-game")->gameObject().name() + "#1/_button"})) << client.output();
        }
        ASSERT_TRUE(client.WaitForScreen(kTable, 10s)) << client.Screen();
    }
    std::size_t MainHubCalls(const std::string& target) {
        std::size_t n = 0;
        for (const auto& call : ClientTest::HubCalls(client, kMainHub))
            if (call.rfind(target + " ", 0) == 0) ++n;
        return n;
    }
    // The main hub names the voice server, as the real one does when asked.
    void AnswerVoiceAddress() {
        ASSERT_TRUE(client.server.HubInvoke(kMainHub, "VoiceConnectionNeeded",
                                            "[\"127.0.0.1\"," + std::to_string(voice.port()) + "]"));
    }
};

// A drop of the voice client at the open table asks the main hub for the voice server again,
// follows its answer back into the game's room and announces the new voice id, every time;
// the table stays and is not entered again.
TEST_P(TableVoiceRecovery, ThreadedTheTablesVoiceComesBackAfterEveryDrop) {
    EnterTable();
    ASSERT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 5s));
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    auto& table = navigation.Get(Mafia::Services::Enums::PageType::RolePlayingGame);
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        const auto asked = MainHubCalls("GetVoiceConnectionDetails");
        const auto announced = MainHubCalls("SetVoiceId");
        voice.DropClients();
        ASSERT_TRUE(client.StepUntil([&] { return MainHubCalls("GetVoiceConnectionDetails") > asked; }, 10s)) << client.output();
        AnswerVoiceAddress();
        ASSERT_TRUE(client.StepUntil([&] { return InGameRoom() && MainHubCalls("SetVoiceId") > announced; }, 10s))
            << "back in the game's room with its voice id";
        EXPECT_TRUE(table.opened());
    }
    EXPECT_EQ(client.RequestsTo("Games/GetCustomGame"), 1u) << "the table was not entered again";
    EXPECT_TRUE(client.engine().log().Contains("The table's voice is connected again"));
}

// A snapshot that names no voice port enters the table without voice and says so; the main
// hub is asked where the voice server is, and its answer brings the voice.
TEST_P(TableVoiceRecovery, ThreadedASnapshotWithoutAVoicePortEntersTheTableWithoutVoice) {
    const auto handler = [latest = game->LatestPushReader("GameUpdated")](const fakeserver::RecordedRequest&) {
        auto arguments = boost::json::parse(latest());
        auto snapshot = arguments.as_array().front().as_object();
        snapshot["hostAddress"] = "127.0.0.1";
        snapshot.erase("port");
        return fakeserver::Reply{.body = boost::json::serialize(boost::json::object{{"code", 0}, {"message", nullptr}, {"model", snapshot}})};
    };
    client.server.AddHandler("GET", "/api/v1/Games/GetCustomGame", handler);
    EnterTable();
    EXPECT_TRUE(client.WaitForScreen(Mafia::Presentation::Main::Game::Table::GameHandOver::NoVoiceText)) << client.Screen();
    EXPECT_TRUE(client.engine().log().Contains("The game snapshot has no voice server port; the table opens without voice"));
    EXPECT_FALSE(client.Resolve<Mafia::Services::Navigation::INavigationService>()->Blocked());
    ASSERT_TRUE(client.StepUntil([&] { return MainHubCalls("GetVoiceConnectionDetails") > 0; }, 5s));
    ASSERT_TRUE(Do({"press button1"})) << client.Screen();
    AnswerVoiceAddress();
    EXPECT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 10s)) << "the voice comes once the main hub names its server";
    EXPECT_NE(client.Screen().find(kTable), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Roads, TableVoiceRecovery, ::testing::Values(Road::Ranked, Road::Watched),
                         [](const auto& info) { return info.param == Road::Ranked ? std::string("Ranked") : std::string("Watched"); });

TEST_F(RankedLiveRoads, ThreadedALaterVoiceConnectionAfterARankedHandOverOpensNoOldTable) {
    ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen();
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen(kTable, 10s)) << client.Screen();
    ASSERT_TRUE(client.StepUntil([&] { return InGameRoom(); }, 5s));

    // The player leaves the table for home, and later a lobby connects the voice client to its
    // own server and room.
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->OpenAsPrimary(Mafia::Services::Enums::PageType::HomePage);
    client.Resolve<Mafia::Services::HubService::IRolePlayingGameHubService>()->StopHub(nullptr);
    ASSERT_TRUE(client.WaitForScreen(kHome)) << client.Screen();
    auto* manager = client.Resolve<Mafia::Services::Network::INetworkService>()->mafiaNetworkManager();
    ASSERT_NE(manager, nullptr);
    manager->StopClient();
    client.t.Step(5);
    const auto accepted = [&] {
        const auto clients = voice.clients();
        return std::count_if(clients.begin(), clients.end(), [](const auto& c) { return c.accepted; });
    };
    const auto before = voice.clients().size();
    manager->set_NetworkAddress({"127.0.0.1", static_cast<std::int32_t>(voice.port())});
    manager->StartClient();
    ASSERT_TRUE(client.StepUntil([&] { return manager->clientIsConnected(); }, 5s));
    client.t.Step(30);
    EXPECT_GE(voice.clients().size(), before);
    EXPECT_GE(accepted(), 1);
    EXPECT_NE(client.Screen().find(kHome), std::string::npos) << "no old table replayed: " << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/GetCustomGame"), 1u);
}

}  // namespace
