// A next game after a finished one, end to end on the composed client over the fake servers: the
// player plays a friendly game of a mode to its result and goes home, then enters a new game of
// that mode by each road (the lobby's hand-over, a ranked search, watching it, joining it as its
// moderator). Every road shows the new game's own live
// table: its id held, its seats, no result page, no box of the game before, and the new game's
// next phase drawn there too.

#include "table_roads.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPage.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/DemoRankedRoad.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "support/Tap.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::LiveGamesPage::LiveGamesPage;
using Mafia::Presentation::Main::LiveGamesPage::Scroller::LiveGameItemView;
using Mafia::Services::Enums::PageType;
using TableRoads::kHome;
using TableRoads::kPlayer;

// Drives the composed client through two games in a row, on fake servers that run inside the test.
// SetUp builds one scripted game and hands its runs to both a friendly road and a ranked road, so
// the second run should carry the same id with "-2" added, whichever road leads to it. The test
// body first plays and leaves game one through PlayTheFirstGame, then takes the road named by the
// parameter, and last checks the held id, the result panel and the open boxes. The game's journal
// tells it when the new run has moved on, so the phase count must be taken before the road is
// entered.
enum class Mode { RolePlaying, Interrogator };
enum class Road { Lobby, Ranked, Watching, Moderator };

struct NextGameCase {
    Mode mode;
    Road road;
};

// Builds the suffix that GoogleTest puts after the case's name, so it may hold only letters,
// digits and underscores and must differ between cases. {Interrogator, Watching} gives
// "InterrogatorWatching".
std::string Name(const ::testing::TestParamInfo<NextGameCase>& info) {
    // Indexed by the Road value, so the order here must stay that of the enum; a road added there
    // needs its word at the same place.
    static const char* roads[] = {"Lobby", "Ranked", "Watching", "Moderator"};
    return std::string(info.param.mode == Mode::RolePlaying ? "RolePlaying" : "Interrogator") +
           roads[static_cast<int>(info.param.road)];
}

// The first game is short, so that it ends soon; a later one slow, so that it is still running
// while the test looks at it.
constexpr auto kFirstPhase = 250ms;
constexpr auto kLaterPhase = 2500ms;

class NextGame : public ::testing::TestWithParam<NextGameCase> {
protected:
    bool rolePlaying() const { return GetParam().mode == Mode::RolePlaying; }
    // This number goes to the friendly road and also picks the slot in the ranked road's modeRuns.
    // It is not the number in the selector's button names: role playing is 2 here but
    // _setupButton0 in the dialog.
    int setupType() const { return rolePlaying() ? 2 : 1; }
    std::string firstId() const { return rolePlaying() ? "demo-game" : "demo-interrogator"; }
    PageType tablePage() const { return rolePlaying() ? PageType::RolePlayingGame : PageType::InterrogatorGame; }
    // Names the panel as well as the page, because the result panel belongs to the same page.
    // Waiting for the page name alone would also accept a table that still shows the old result.
    std::string liveHeader() const {
        return rolePlaying() ? "=== RolePlayingGame / panel RolePlayingGamePagePanel ==="
                             : "=== InterrogatorGame / panel InterrogatorGamePagePanel ===";
    }

    void SetUp() override {
        // Voice comes first, since its port is written into the table snapshot below. A failed
        // ASSERT in SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(voice.Start());
        fakeserver::ScriptedGame::Maker make;
        if (rolePlaying()) {
            // The maker gets the id of the run it builds, and the pace hangs on that id alone:
            // "demo-game" has phases of 250 ms, "demo-game-2" of 2500 ms. If firstId() changes,
            // this comparison must change with it, or the first game turns slow.
            make = [](const std::string& id) {
                return fakeserver::RolePlayingDemoGame(
                    {.gameId = id, .ownUserId = kPlayer, .seats = 6, .phase = id == "demo-game" ? kFirstPhase : kLaterPhase});
            };
            game = std::make_unique<fakeserver::ScriptedGame>(client.server, &voice, firstId(), make);
            fakeserver::ServeDemoTableSnapshot(client.server, *game, voice.port());
        } else {
            // The same rule for the other mode: only the id "demo-interrogator" gets the short
            // phases.
            make = [](const std::string& id) {
                return fakeserver::InterrogatorDemoGame(
                    {.gameId = id, .ownUserId = kPlayer, .phase = id == "demo-interrogator" ? kFirstPhase : kLaterPhase});
            };
            game = std::make_unique<fakeserver::ScriptedGame>(client.server, &voice, firstId(), make);
            // This table's snapshot is served on its own path, which has to be named; the
            // role-playing call above relies on the default.
            fakeserver::ServeDemoTableSnapshot(client.server, *game, voice.port(), fakeserver::kInterrogatorSnapshotPath);
        }
        // The friendly road shares game->runs() with the ranked road below, so a game started by
        // one is the next run for the other as well.
        friendly = std::make_unique<fakeserver::DemoFriendlyRoad>(
            client.server, &voice,
            fakeserver::DemoFriendlyRoadOptions{.gameId = firstId(),
                                                .game = game->runs(),
                                                .ownUserId = kPlayer,
                                                .seats = rolePlaying() ? 6 : 10,
                                                .setupType = setupType(),
                                                .ownerStartsAfter = 300ms});
        fakeserver::DemoRankedRoadOptions ranked{.ownUserId = kPlayer, .countEvery = 100ms, .gameAfter = 700ms,
                                                 .liveEvery = 250ms};
        // Only the slot of the mode under test is filled, so a ranked search has to choose the
        // matching setup to reach this game.
        ranked.modeRuns[static_cast<std::size_t>(setupType())] = game->runs();
        road = std::make_unique<fakeserver::DemoRankedRoad>(client.server, ranked);
        friendly->Start();
        road->Start();
        game->Start();
        // Signing in comes last, when the table snapshot is served and both roads and the game
        // have been started.
        ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));
    }
    // The roads go before the game whose runs they were given, and all three go while the client's
    // server and the voice server still exist.
    void TearDown() override {
        road.reset();
        friendly.reset();
        game.reset();
    }

    // Returns the first "=== " line of the screen without its line break, or an empty string if
    // there is none. If no line break follows, substr stops at the end of the text.
    std::string Header() {
        const auto screen = client.Screen();
        const auto start = screen.find("=== ");
        return start == std::string::npos ? "" : screen.substr(start, screen.find('\n', start) - start);
    }
    // Empty means that no game model is held. A check that the id differs from the old one
    // therefore also passes on an empty table, which is why the test goes on to wait for the exact
    // new id.
    std::string HeldId() {
        auto service = client.Resolve<Mafia::Services::Game::IGameService>();
        if (rolePlaying()) {
            const auto model = service->rolePlayingData();
            return model ? model->id : "";
        }
        const auto model = service->interrogatorData();
        return model ? model->id : "";
    }
    // Null if the page is not of the expected type or has no result panel. An existing panel is
    // returned even while hidden, so callers have to ask activeInHierarchy to learn whether it
    // shows.
    engine::GameObject* ResultPanel() {
        auto& page = client.Resolve<Mafia::Services::Navigation::INavigationService>()->Get(tablePage());
        if (rolePlaying()) {
            auto* table = dynamic_cast<Mafia::Presentation::Main::RolePlayingGame::RolePlayingGamePage*>(&page);
            return table && table->resultGamePagePanel() ? &table->resultGamePagePanel()->gameObject() : nullptr;
        }
        auto* table = dynamic_cast<Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage*>(&page);
        return table && table->resultGamePagePanel() ? &table->resultGamePagePanel()->gameObject() : nullptr;
    }
    // The result page has its rows.
    bool Resulted() {
        auto& page = client.Resolve<Mafia::Services::Navigation::INavigationService>()->Get(tablePage());
        if (rolePlaying()) {
            auto* table = dynamic_cast<Mafia::Presentation::Main::RolePlayingGame::RolePlayingGamePage*>(&page);
            return table && table->resultGamePagePanel() && table->resultGamePagePanel()->setResulted();
        }
        auto* table = dynamic_cast<Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage*>(&page);
        return table && table->resultGamePagePanel() && table->resultGamePagePanel()->setResulted();
    }
    // Counts whole journal entries, so "introduction day" matches only "step introduction day" and
    // not a longer label.
    std::size_t Steps(const std::string& label) {
        const auto journal = game->journal();
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "step " + label));
    }

    // The friendly game of the mode, played to its result; the back key goes home.
    void PlayTheFirstGame() {
        // An ASSERT in here leaves only this helper, so the caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(TableRoads::JoinTheDemoLobby(client));
        ASSERT_TRUE(client.Run({"press _readyButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(liveHeader(), 10s)) << client.Screen();
        // Three waits follow one another: the panel becomes active, the screen names it, and its
        // rows are set. An active panel alone does not prove that the result has been filled in.
        ASSERT_TRUE(client.StepUntil([&] { return ResultPanel() && ResultPanel()->activeInHierarchy(); }, 30s))
            << client.Screen();
        ASSERT_TRUE(client.WaitForScreen("esultGamePagePanel ===", 10s)) << client.Screen();
        ASSERT_TRUE(client.StepUntil([&] { return Resulted(); }, 10s)) << client.Screen();
        ASSERT_TRUE(game->runs().finished());
        ASSERT_TRUE(client.Run({"back"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
        // Waits until the server has no client left on the game's hub, so that the next game does
        // not begin while the old connection is still open.
        ASSERT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(GameHub()) == 0u; }, 10s));
        // The rating box comes up at home after the game. It is cancelled here so that the next
        // road's button presses start from a clear home page.
        ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox ---")) << client.Screen();
        ASSERT_TRUE(client.Run({"press cancel"}, 30)) << client.output();
    }
    std::string GameHub() const { return rolePlaying() ? "/signalr/CustomGame" : fakeserver::kInterrogatorHub; }
    // The mode's cell of the live list's ranked tab.
    LiveGameItemView* RankedCell(LiveGamesPage& page) {
        // Looks up the current run's id on each call and searches only the list's active cells.
        // Null means the list has not drawn that game yet, so callers poll.
        const auto id = game->runs().gameId();
        for (auto* cell : page.rankedTab()->scroller()->listView()->activeCells())
            if (auto* view = dynamic_cast<LiveGameItemView*>(cell); view && view->data().gameId == id) return view;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the voice server and the client must stay
    // declared above the game and the roads that were given references to them.
    fakeserver::FakeVoiceServer voice;
    ClientTest::Client client;
    std::unique_ptr<fakeserver::ScriptedGame> game;
    std::unique_ptr<fakeserver::DemoFriendlyRoad> friendly;
    std::unique_ptr<fakeserver::DemoRankedRoad> road;
};

TEST_P(NextGame, ThreadedTheNextGameByEveryRoadShowsItsOwnLiveTable) {
    // This local hides the fixture's member of the same name, the fake ranked road, for the rest
    // of the body.
    const auto road = GetParam().road;
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstGame());
    // The phase after the roles are shown.
    const std::string secondPhase = rolePlaying() ? "introduction day" : "introduction night";
    // Taken before the new game is entered, so entries left by the first game do not count and an
    // early one from the new game does.
    const auto introductions = Steps(secondPhase);

    switch (road) {
        case Road::Lobby:
            ASSERT_TRUE(TableRoads::JoinTheDemoLobby(client));
            ASSERT_TRUE(client.Run({"press _readyButton"})) << client.output();
            break;
        case Road::Ranked: {
            ASSERT_TRUE(client.Run({"press _rankedGameButton"})) << client.output();
            ASSERT_TRUE(client.WaitForScreen("--- popup RankedGameSelectorDialogBox ---")) << client.Screen();
            const std::string setup = rolePlaying() ? "_setupButton0" : "_setupButton1";
            // The full path picks the select button under this mode's own setup.
            ASSERT_TRUE(client.Run({"press Canvas/RankedGameSelectorDialogBox/panel/" + setup + "/_selectButton"}))
                << client.output();
            break;
        }
        case Road::Watching:
        case Road::Moderator: {
            ASSERT_TRUE(client.Run({"press _liveGamesButton"})) << client.output();
            ASSERT_TRUE(client.WaitForScreen("=== LiveGames")) << client.Screen();
            ASSERT_TRUE(client.Run({"press rankedTabButton"})) << client.output();
            // front() needs at least one page in the scene, which the wait for the LiveGames
            // screen has to provide first.
            auto* page = client.t.scene().FindObjectsOfType<LiveGamesPage>(false).front();
            ASSERT_TRUE(client.StepUntil([&] { return RankedCell(*page) != nullptr; })) << client.Screen();
            EXPECT_EQ(RankedCell(*page)->data().gameId, firstId() + "-2") << "the list shows a running game";
            // Looked up again after the wait instead of being kept from it, so the tap goes to the
            // cell that shows the game now.
            auto* cell = RankedCell(*page);
            // Both roads share the steps up to this cell and differ only in which of its two
            // buttons is tapped.
            ASSERT_TRUE(road == Road::Watching ? TapTest::Tap(client.engine(), *cell->_button)
                                               : TapTest::Tap(client.engine(), *cell->_joinAsModeratorbutton));
            break;
        }
    }

    // The new game's live table, with nothing of the game before on it.
    ASSERT_TRUE(client.WaitForScreen(liveHeader(), 15s)) << client.Screen();
    EXPECT_NE(HeldId(), firstId()) << "the finished game no longer stands for the table's";
    // For role playing the id must become "demo-game-2", for the other mode "demo-interrogator-2".
    ASSERT_TRUE(client.StepUntil([&] { return HeldId() == firstId() + "-2"; })) << HeldId();
    ASSERT_NE(ResultPanel(), nullptr);
    EXPECT_FALSE(ResultPanel()->activeInHierarchy());
    EXPECT_TRUE(client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty())
        << client.Screen();

    // Its next phase is drawn on that table too; the page stays the live table.
    ASSERT_TRUE(client.StepUntil([&] { return Steps(secondPhase) > introductions; }, 15s));
    client.t.Step(20);
    EXPECT_EQ(Header(), liveHeader());
    EXPECT_FALSE(ResultPanel()->activeInHierarchy());
    EXPECT_EQ(HeldId(), firstId() + "-2");
}

// Seven cases: role playing by four roads, the interrogator table by three, without the
// moderator's.
INSTANTIATE_TEST_SUITE_P(EveryRoad, NextGame,
                         ::testing::Values(NextGameCase{Mode::RolePlaying, Road::Lobby}, NextGameCase{Mode::RolePlaying, Road::Ranked},
                                           NextGameCase{Mode::RolePlaying, Road::Watching},
                                           NextGameCase{Mode::RolePlaying, Road::Moderator},
                                           NextGameCase{Mode::Interrogator, Road::Lobby},
                                           NextGameCase{Mode::Interrogator, Road::Ranked},
                                           NextGameCase{Mode::Interrogator, Road::Watching}),
                         Name);

}  // namespace
