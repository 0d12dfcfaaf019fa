// The live list's rules (which games a tab shows, in which order, how high a cell is, which
// template draws it, what an update changes) and the live-game cell drawn from its layout:
// every fill applies every step, so a recycled cell never shows another game's buttons, and
// more people than slots show the first that fit.

#include "../client/client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Mafia::Presentation::Main::LiveGamesPage;
using Mafia::Domain::Enums::GameType;
using Mafia::Presentation::Main::LiveGamesPage::Scroller::LiveGameItemView;

// Seats run from 1 to players and a player's id is 100 plus the seat: seat 3 is "p3" with id 103.
// Checks below rely on this to tell a player's id from a seat number or a slot index. No
// moderators are added, so a test that needs them pushes its own.
LiveGame Game(const std::string& id, GameType type, int players, std::int64_t startTicks = 0, bool deleted = false) {
    LiveGame game;
    game.gameId = id;
    game.gameType = type;
    game.startDate = Mafia::Core::Time::DateTime::FromUtcTicks(startTicks);
    game.isDeleted = deleted;
    for (int seat = 1; seat <= players; ++seat)
        game.players.push_back({.displayName = "p" + std::to_string(seat), .id = 100 + seat, .number = seat});
    return game;
}

// Reduces a list to its ids in list order, so one comparison checks both which games were kept and
// how they were sorted.
std::vector<std::string> Ids(const LiveGames& games) {
    std::vector<std::string> ids;
    for (const auto& game : games) ids.push_back(game->gameId);
    return ids;
}

// The player count at which a cell turns tall depends on the template. A ranked game of 12 is tall
// for a trusted viewer or a moderator but small for a plain one, who gets the tall cell at 13. A
// friendly game is already tall at 11, and its template stays the same even for a trusted
// moderator.
TEST(LiveGameRules, CellHeightsAndTemplatesFollowTheGameAndTheViewer) {
    struct Case {
        GameType type;
        int players;
        bool trusted;
        bool moderator;
        float height;
        const char* layout;
    };
    const LiveCellTemplates templates;
    for (const auto& c : std::vector<Case>{
             {GameType::Ranked, 12, true, false, LiveCellSizes::Tall, "Live/LiveGameTrustedItemView"},
             {GameType::Ranked, 12, false, true, LiveCellSizes::Tall, "Live/LiveGameTrustedItemView"},
             {GameType::Ranked, 12, false, false, LiveCellSizes::Small, "Live/LiveGameRankedItemView"},
             {GameType::Ranked, 13, false, false, LiveCellSizes::Tall, "Live/LiveGameRankedItemView"},
             {GameType::Ranked, 10, true, false, LiveCellSizes::Small, "Live/LiveGameTrustedItemView"},
             {GameType::Friendly, 11, false, false, LiveCellSizes::Tall, "Live/LiveGameFriendlyItemView"},
             {GameType::Friendly, 10, true, true, LiveCellSizes::Small, "Live/LiveGameFriendlyItemView"},
         }) {
        const auto game = Game("g", c.type, c.players);
        // Height and template come from separate functions given the same game and viewer flags.
        // They have to agree, or a list would reserve the wrong space for the template it draws.
        EXPECT_FLOAT_EQ(CellSize(game, c.trusted, c.moderator), c.height) << c.players << " players";
        EXPECT_EQ(CellTemplateOf(templates, game, c.trusted, c.moderator), c.layout) << c.players << " players";
    }
}

// The games are listed out of start order, and one of each type is marked deleted, so filtering,
// sorting and the deleted mark all show in the resulting ids.
TEST(LiveGameRules, TabsKeepTheirTypeTheRankedOrderAndDropRemovedRankedGamesOnlyOnOpening) {
    LiveGames games;
    for (auto game : {Game("r-late", GameType::Ranked, 6, 300), Game("f-1", GameType::Friendly, 6, 900, true),
                      Game("r-gone", GameType::Ranked, 6, 100, true), Game("r-early", GameType::Ranked, 6, 200),
                      Game("f-2", GameType::Friendly, 6, 50)})
        games.push_back(std::make_shared<LiveGame>(game));
    // Opening drops the deleted r-gone and sorts the rest by start: 200 before 300, though the 300
    // game was listed first.
    EXPECT_EQ(Ids(TabGames(LiveTab::Ranked, LiveTabUpdate::Open, games)), (std::vector<std::string>{"r-early", "r-late"}));
    // A refresh keeps the deleted game in its sorted place; with start 100 it comes first.
    EXPECT_EQ(Ids(TabGames(LiveTab::Ranked, LiveTabUpdate::Refresh, games)),
              (std::vector<std::string>{"r-gone", "r-early", "r-late"}));
    // The friendly tab neither sorts nor drops: f-1 stays first although it starts at 900, after
    // f-2 at 50, and although it is marked deleted.
    for (auto update : {LiveTabUpdate::Open, LiveTabUpdate::Reload})
        EXPECT_EQ(Ids(TabGames(LiveTab::Friendly, update, games)), (std::vector<std::string>{"f-1", "f-2"}));
    // The tabs share the games themselves.
    EXPECT_EQ(TabGames(LiveTab::Friendly, LiveTabUpdate::Open, games).front(), games[1]);
}

// The two games differ in deleted mark and title, so an update that simply copied the whole pushed
// game over the listed one would fail here.
TEST(LiveGameRules, AnUpdateChangesTheGameButNotItsDeletedMarkVipFlagOrSetup) {
    auto listed = Game("g", GameType::Ranked, 6);
    listed.isDeleted = true;
    listed.isVip = true;
    listed.customGameTitle = "listed";
    auto pushed = Game("g", GameType::Friendly, 9);
    pushed.viewerCount = 12;
    pushed.reportedCount = 3;
    pushed.customGameTitle = "pushed";
    ApplyUpdate(listed, pushed);
    EXPECT_EQ(listed.gameType, GameType::Friendly);
    EXPECT_EQ(listed.players.size(), 9u);
    EXPECT_EQ(listed.viewerCount, 12);
    EXPECT_EQ(listed.reportedCount, 3);
    EXPECT_TRUE(listed.isDeleted);
    EXPECT_TRUE(listed.isVip);
    EXPECT_EQ(listed.customGameTitle, "listed");
}

// A cell made from its layout in the composed client's scene.
class LiveCell : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so the tests can use the cell
    // without a null check of their own.
    void SetUp() override {
        std::vector<std::string> errors;
        auto layouts = client.Resolve<engine::ui::LayoutLibrary>();
        // On the screen's canvas, laid out as a list lays its cells out, so that its slots can be tapped.
        auto* canvas = client.t.scene().FindRoot("Canvas");
        ASSERT_NE(canvas, nullptr);
        auto* object = layouts->TryInstantiate("Live/LiveGameTrustedItemView", client.t.scene(), canvas, errors);
        ASSERT_NE(object, nullptr) << (errors.empty() ? "" : errors.front());
        // Injection comes before the first step because Start runs within a step, and by then the
        // components should have their dependencies.
        client.container().InjectGameObject(*object);
        client.t.Step(2);
        cell = object->GetComponent<LiveGameItemView>();
        ASSERT_NE(cell, nullptr);
    }
    ClientTest::Client client{ClientTest::HomePageOnly()};
    // Points into the client's scene and owns nothing; it is valid only while the client and the
    // instantiated object live.
    LiveGameItemView* cell = nullptr;
};

TEST_F(LiveCell, ARecycledCellShowsItsNewGamesButtonsAndMarks) {
    auto reported = Game("reported", GameType::Ranked, 8);
    reported.reportedCount = 2;
    // A reported game without moderators, seen by a trusted viewer, switches on all three parts
    // checked next. The second fill then has something to switch off.
    cell->Set(std::make_shared<LiveGame>(reported), true, false);
    EXPECT_TRUE(cell->_joinAsModeratorbutton->gameObject().activeSelf());
    EXPECT_TRUE(cell->__reportedObject->activeSelf());
    EXPECT_TRUE(cell->_trustedViewerCountContainer->activeSelf());

    // The next game has moderators; the cell is now filled for a plain player.
    auto moderated = Game("moderated", GameType::Ranked, 6);
    moderated.moderators.push_back({.displayName = "m", .id = 9});
    cell->Set(std::make_shared<LiveGame>(moderated), false, false);
    EXPECT_FALSE(cell->_joinAsModeratorbutton->gameObject().activeSelf());
    EXPECT_FALSE(cell->__reportedObject->activeSelf());
    EXPECT_FALSE(cell->_trustedViewerCountContainer->activeSelf());
    EXPECT_EQ(cell->moderators().front()->displayName->displayName(), "m");
    EXPECT_EQ(cell->moderators().back()->displayName->displayName(), "") << "the slot past the moderators is emptied";
    // Six players: six slots shown, the others hidden.
    int shown = 0;
    // The previous game showed eight players in this same cell, so a count of six also proves that
    // slots seven and eight were hidden again.
    for (auto* slot : cell->players()) shown += slot->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6);

    // A tap on a player's slot names that player.
    std::int64_t tapped = 0;
    cell->onClickUser = [&](std::int64_t id) { tapped = id; };
    // Asserted so that a tap that misses the slot is reported as such, not as a wrong id. Index 2
    // is seat 3, hence the id 103.
    ASSERT_TRUE(TapTest::Tap(client.engine(), cell->players()[2]->button));
    EXPECT_EQ(tapped, 103);
}

// The report count is for trusted viewers: only the cell they are shown carries it.
TEST_F(LiveCell, OnlyTheTrustedCellShowsTheReportCount) {
    auto reported = Game("reported", GameType::Ranked, 8);
    reported.reportedCount = 4;
    struct Case {
        const char* layout;
        bool trusted;
        bool shown;
    };
    for (const Case& c : {Case{"Live/LiveGameTrustedItemView", true, true},
                          Case{"Live/LiveGameRankedItemView", false, false},
                          Case{"Live/LiveGameFriendlyItemView", false, false}}) {
        SCOPED_TRACE(c.layout);
        std::vector<std::string> errors;
        // No canvas is given as parent, unlike in the fixture, since nothing is tapped here. The
        // fixture's own cell is also in the scene, so the view is taken from this object and not
        // searched for.
        auto* object = client.Resolve<engine::ui::LayoutLibrary>()->TryInstantiate(c.layout, client.t.scene(), nullptr, errors);
        ASSERT_NE(object, nullptr) << (errors.empty() ? "" : errors.front());
        client.container().InjectGameObject(*object);
        client.t.Step(2);
        auto* view = object->GetComponent<LiveGameItemView>();
        ASSERT_NE(view, nullptr);
        view->Set(std::make_shared<LiveGame>(reported), c.trusted, false);
        // The text has to exist in all three layouts, even in those that do not show it.
        ASSERT_NE(view->_reportedCountText, nullptr);
        // Checked through the hierarchy, so it does not matter whether the text itself or an
        // object above it is switched off.
        EXPECT_EQ(view->_reportedCountText->gameObject().activeInHierarchy(), c.shown);
        if (c.shown) {
            EXPECT_EQ(view->_reportedCountText->persianText(), "تعداد گزارش:  <size=40>4</size>");
        }
    }
}

TEST_F(LiveCell, MorePeopleThanSlotsShowTheFirstThatFitAndAreLogged) {
    // Sized from the layout's slots: 16 + 3 gives the 19 players in the log line below. That line
    // and the moderators' one spell their numbers out, so a layout with other slot counts needs
    // both edited.
    auto crowded = Game("crowded", GameType::Friendly, static_cast<int>(cell->players().size()) + 3);
    for (int i = 0; i < 4; ++i) crowded.moderators.push_back({.displayName = "m" + std::to_string(i), .id = 50 + i});
    cell->Set(std::make_shared<LiveGame>(crowded), true, true);
    for (std::size_t i = 0; i < cell->players().size(); ++i)
        EXPECT_EQ(cell->players()[i]->displayName->displayName(), "p" + std::to_string(i + 1));
    // With two moderator slots the last one shows "m1"; m2 and m3 are left out.
    EXPECT_EQ(cell->moderators().back()->displayName->displayName(), "m" + std::to_string(cell->moderators().size() - 1));
    EXPECT_TRUE(client.engine().log().Contains("The live game crowded has 19 players; its cell shows the first 16"));
    EXPECT_TRUE(client.engine().log().Contains("The live game crowded has 4 moderators; its cell shows the first 2"));
    // The steps after the people still ran.
    EXPECT_TRUE(cell->_joinAsModeratorbutton->gameObject().activeSelf());
}

}  // namespace
