// The ranked search and the live games end to end on the composed client over the fake
// servers: from the main menu through the ranked selector and the search into the ranked
// table; from the main menu into the live list, watching a running game and joining one as its
// moderator; and a lobby's voice connection after a ranked game that opens no old table.

#include "client_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankGamePage.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Network/INetworkService.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/DemoRankedRoad.hpp"
#include "fakeserver/ScriptedGame.hpp"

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

// The demo's servers with the ranked and live roads, and the player signed in at home.
class RankedLiveRoads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(voice.Start());
        game = std::make_unique<fakeserver::ScriptedGame>(
            client.server, &voice, fakeserver::RolePlayingDemoGame({.ownUserId = kPlayer, .seats = 6, .phase = 4000ms}));
        fakeserver::ServeDemoTableSnapshot(client.server, *game, voice.port());
        road = std::make_unique<fakeserver::DemoRankedRoad>(
            client.server, fakeserver::DemoRankedRoadOptions{
                               .ownUserId = kPlayer, .countEvery = 100ms, .gameAfter = 700ms, .liveEvery = 250ms});
        road->Start();
        game->Start();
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
    bool InGameRoom() {
        const auto clients = voice.clients();
        return std::any_of(clients.begin(), clients.end(),
                           [](const auto& c) { return c.accepted && c.talkRoom == "demo-game"; });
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
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        client.t.Step(3);
    }

    fakeserver::FakeVoiceServer voice;
    ClientTest::Client client;
    std::unique_ptr<fakeserver::ScriptedGame> game;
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
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton2/_selectButton"})) << client.output();
    client.t.Step(10);
    EXPECT_EQ(client.RequestsTo("RankedGames/StartSearchingBySetupType"), 0u) << "below the required level nothing starts";

    // The RolePlaying setup's roles on a card, which a tap removes.
    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_infoButton"})) << client.output();
    ASSERT_NE(selector->roleCard(), nullptr);

    ASSERT_TRUE(Do({"press Canvas/RankedGameSelectorDialogBox/panel/_setupButton0/_selectButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("=== RankGamePage")) << client.Screen();
    EXPECT_TRUE(Journaled("search 2"));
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

}  // namespace
