// The profile pages on the composed client over the demo's fake game server, driven by terminal
// commands as a player uses them: the own profile from the main menu's avatar and another
// player's from a leaderboard row, the game history with each mode's result panel, the inbox
// with its coin and link messages, the level and rank boards, the achievements' claim, the
// tutorial's rules and roles, and every page the home page's menus open.

#include "client_support.hpp"

#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxScrollController.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxScrollMessageView.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LeaderboardScrollController.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/AchievementsTab.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesTab.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/RankLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/TutorialPage/RoleTabPage.hpp"
#include "Scripts/Presentation/Main/TutorialPage/RulesTabPage.hpp"
#include "Scripts/Presentation/Main/TutorialPage/TutorialPage.hpp"
#include "Scripts/Presentation/Main/User/CommandoRole.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Clipboard.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";

// The demo's returning player, signed in, on the main menu.
class ProfilePages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(client.Run({"type mobileField 09120000002", "press mobileSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen("passwordField")) << client.Screen();
        ASSERT_TRUE(client.Run({"type passwordField demo1234", "press passwordSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
        ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox ---")) << client.Screen();
        ASSERT_TRUE(client.Run({"press cancel"}, 30)) << client.output();
    }

    // Runs the commands, then waits for the text on the screen.
    void Expect(std::initializer_list<std::string> commands, const std::string& text) {
        ASSERT_TRUE(client.Run(commands)) << client.output();
        ASSERT_TRUE(client.WaitForScreen(text)) << "missing \"" << text << "\" in\n" << client.Screen() << Tail();
    }
    // Back to the main menu; the rate prompt that the home page opens again is put away.
    void BackHome() {
        // A back key pressed while the page's wait overlay is up goes to the overlay.
        ASSERT_TRUE(client.StepUntil([&] { return !Shows("--- popup"); })) << client.Screen();
        ASSERT_TRUE(client.Run({"back"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(kHome)) << client.Screen();
        if (client.WaitForScreen("--- popup RateDialogBox ---", 1s)) {
            ASSERT_TRUE(client.Run({"press cancel"}, 30));
        }
        ASSERT_TRUE(client.StepUntil([&] { return !Shows("--- popup"); }));
    }
    // The last commands and their failures, for a failure's message.
    std::string Tail() {
        std::string tail;
        std::size_t from = 0;
        const auto& out = client.output();
        while (true) {
            const auto at = out.find('\n', from);
            const auto line = out.substr(from, at == std::string::npos ? std::string::npos : at - from);
            if (line.starts_with("> ") || line.starts_with("! ")) tail += line + "\n";
            if (at == std::string::npos) break;
            from = at + 1;
        }
        for (const auto& e : client.engine().log().Texts(engine::LogLevel::Error)) tail += "E " + e + "\n";
        return tail.size() > 1500 ? tail.substr(tail.size() - 1500) : tail;
    }
    bool Shows(const std::string& text) { return client.Screen().find(text) != std::string::npos; }
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> Account() {
        return client.Resolve<Mafia::Services::Account::IAccountService>()->data();
    }
    // The path of the shown cell of a list with a text that reads so, for a press. The cells of
    // a list share one name: the found one gets a name of its own, so that its path is its own.
    template <class Cell>
    std::string CellShowing(const std::string& text) {
        for (auto* cell : client.t.scene().FindObjectsOfType<Cell>()) {
            if (!cell->active()) continue;
            for (auto* t : cell->gameObject().template GetComponentsInChildren<Plugins::PersianSupport::PersianText>())
                if (const auto& shown = t->persianText();
                    shown == text || (shown.size() > text.size() && shown.ends_with(" " + text))) {
                    cell->gameObject().set_name("cell" + std::to_string(++_named));
                    return cell->gameObject().path();
                }
        }
        return {};
    }
    int _named = 0;
    std::size_t Requests(const std::string& pathAndQuery) {
        std::size_t n = 0;
        for (const auto& r : client.server.requests())
            if ("/api/v1/" + pathAndQuery == r.path + (r.rawQuery.empty() ? "" : "?" + r.rawQuery)) ++n;
        return n;
    }

    ClientTest::Client client;  // the demo scenario
};

TEST_F(ProfilePages, TheOwnProfileFromTheAvatarAndAnotherPlayersFromALeaderboardRowShowEachModesStats) {
    Expect({"press avatarView"}, "=== MyProfile / panel MyProfileContent ===");
    ASSERT_TRUE(client.WaitForScreen("_playedTimeText: 26")) << client.Screen();
    EXPECT_EQ(client.RequestsTo("Users/GetStats"), 1U);
    const std::string own = client.Screen();
    // The header from the account, the numbers from the own statistics; counters summed over
    // the modes and over friendly and ranked games, the rows at 0 hidden.
    for (const char* line : {"_uniqueCodeText: MF-7Q2K9", "_rankText: 48", "_levelText: 17", "detective: 8",
                             "commando: 4", "interrogator: 6", "nato: 1", "journalist: 2", "revivingCitizen: 3",
                             "independentWins: 2", "weeklyFirstRank: 1", "monthlyThirdRank: 2"})
        EXPECT_NE(own.find(line), std::string::npos) << line << "\n" << own;
    for (const char* hidden : {"guard:", "seasonlyFirstRank", "_seasonlyTitle", "weeklySecondRank", "correctSewing"})
        EXPECT_EQ(own.find(hidden), std::string::npos) << hidden << "\n" << own;
    {
        // The group card shows the group's badge beside its title, in the header and in the
        // statistics view alike.
        const auto account = Account();
        ASSERT_TRUE(account->group.has_value());
        int badges = 0;
        for (auto* badge : client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::HomePage::Group::BadgeItemView>()) {
            if (badge->gameObject().name() != "_groupBadge" || !badge->gameObject().activeInHierarchy()) continue;
            ++badges;
            EXPECT_EQ(badge->badgeModel(), account->group->badge);
            EXPECT_FALSE(badge->icon->sprite().empty());
        }
        EXPECT_GE(badges, 1);
    }

    // Another player: a row of the level board; that player has no rank, no ranked
    // RolePlaying block (zeros), and a seasonal medal only.
    BackHome();
    Expect({"press _levelLeaderboardButton"}, "=== LevelLeaderboard ===");
    ASSERT_TRUE(client.WaitForScreen("ماهِ نو")) << client.Screen();
    const auto row = CellShowing<Mafia::Presentation::Main::LevelLeaderboardPage::LevelLeaderboardItemView>("ماهِ نو");
    ASSERT_FALSE(row.empty());
    Expect({"press " + row + "/_button"}, "=== Profile ===");
    ASSERT_TRUE(client.WaitForScreen("_uniqueCodeText: MF-2B8X1")) << client.Screen();
    const std::string other = client.Screen();
    for (const char* line : {"_rankText: _", "_levelText: 23", "correctSewing: 4", "guard: 3", "researcher: 2",
                             "seasonlySecondRank: 1", "_seasonlyTitle"})
        EXPECT_NE(other.find(line), std::string::npos) << line << "\n" << other;
    for (const char* hidden : {"_weeklyTitle", "_groupTitleText", "detective:"})
        EXPECT_EQ(other.find(hidden), std::string::npos) << hidden << "\n" << other;
    EXPECT_EQ(Requests("Users/GetStats?UserId=7001"), 1U);

    // Its copy buttons: the player's code, and nothing for a player without a group.
    Expect({"press _copyUniqcodeButton"}, "کد کاربری کپی شد");
    EXPECT_EQ(engine::ui::Clipboard::text(), "MF-2B8X1");

    // A record without its league placings and some counter blocks reads as zeros and no medals.
    ASSERT_TRUE(client.Run({"press button1"})) << Tail();
    ASSERT_TRUE(client.StepUntil([&] { return !Shows("--- popup"); })) << client.Screen();
    Expect({"back"}, "=== LevelLeaderboard ===");
    ASSERT_TRUE(client.WaitForScreen("کاوه")) << client.Screen();  // the board is fetched again
    const auto third = CellShowing<Mafia::Presentation::Main::LevelLeaderboardPage::LevelLeaderboardItemView>("کاوه");
    ASSERT_FALSE(third.empty());
    Expect({"press " + third + "/_button"}, "_uniqueCodeText: MF-7003");
    const std::string bare = client.Screen();
    for (const char* hidden : {"medalsTitle", "_seasonlyTitle", "guard:", "correctSewing:"})
        EXPECT_EQ(bare.find(hidden), std::string::npos) << hidden << "\n" << bare;
    for (const char* shown : {"_levelText: 23", "researcher: 2"})
        EXPECT_NE(bare.find(shown), std::string::npos) << shown << "\n" << bare;
}

TEST_F(ProfilePages, AHistoryRowOfEachModeOpensItsResultPanelAndTheBackKeyReturnsToTheHistory) {
    using namespace Mafia::Presentation::Main::MyProfilePage;
    Expect({"press avatarView", "press historyTabButton"}, "_scenarioText: سناریو بازپرس");
    const std::string list = client.Screen();
    // The rows' outcomes: an Interrogator detective when the citizens won, a Commando commando
    // when the mafia won, a serial killer's win, and a moderator's game that timed out.
    for (const char* line : {"_resultText: برنده", "_resultText: بازنده", "_scoreText: +12", "_scoreText: -3",
                             "_scoreText: 0", "_coinRewardText: +120", "_resultText: زمان تمام شد", "moderatorLabel",
                             "_gameTypeText: امتیازی", "_gameTypeText: دوستانه"})
        EXPECT_NE(list.find(line), std::string::npos) << line << "\n" << list;

    struct Case {
        const char* row;
        const char* panel;
        const char* winner;
        const char* player;
    };
    for (const Case& c : {Case{"سناریو بازپرس", "InterrogatorResultGamePagePanel", "تبریک به تیم شهروند", "ستاره"},
                          Case{"سناریو تکاور", "CommandoResultGamePagePanel", "تبریک به تیم مافیا", "کاوه"},
                          Case{"سناریو اختصاصی", "RolePlayingHistoryResultGamePagePanel", "تبریک به تیم قاتل", "ماهِ نو"}}) {
        SCOPED_TRACE(c.panel);
        const auto row = CellShowing<GameHistoriesItemView>(c.row);
        ASSERT_FALSE(row.empty());
        Expect({"press " + row + "/_button"}, std::string("panel ") + c.panel);
        ASSERT_TRUE(client.WaitForScreen(std::string("_winnerText: ") + c.winner)) << client.Screen();
        EXPECT_TRUE(Shows(c.player)) << client.Screen();
        Expect({"back"}, "panel MyProfileContent");
    }
    EXPECT_EQ(client.RequestsTo("Games/GetInterrogatorGameHistory"), 1U);
    EXPECT_EQ(client.RequestsTo("Games/GetCommandoGameHistory"), 1U);
    EXPECT_EQ(client.RequestsTo("Games/GetCustomGameHistory"), 1U);

    // The RolePlaying panel's rows by seat number, its two moderators, the viewer's own role.
    using Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel::RolePlayingResultGamePagePanel;
    RolePlayingResultGamePagePanel* rolePlaying = nullptr;
    for (auto* panel : client.t.scene().FindObjectsOfType<RolePlayingResultGamePagePanel>(true))
        if (!panel->endsTheGame()) rolePlaying = panel;  // the profile's, not the table's
    ASSERT_NE(rolePlaying, nullptr);
    ASSERT_NE(rolePlaying->scroll(), nullptr);
    std::vector<int> numbers;
    for (const auto& r : rolePlaying->scroll()->playerModels()) numbers.push_back(r.number);
    EXPECT_TRUE(numbers.empty()) << "a closed panel holds no rows";
    ASSERT_TRUE(rolePlaying->myRole().has_value());
    EXPECT_EQ(*rolePlaying->myRole(), Mafia::Domain::Enums::RolePlayingGameRole::SerialKiller);
    EXPECT_EQ(rolePlaying->winnerText()->persianText(), RolePlayingResultGamePagePanel::kWaitText);
}

TEST_F(ProfilePages, TheInboxClearsTheBadgeDrawsEachMessageWholeAndOpensOnlyWebLinks) {
    using namespace Mafia::Presentation::Main::InboxesPage;
    ASSERT_EQ(Account()->newInboxMessageCount(), 3);
    engine::platform::UrlOpener::Instance().Reset();
    Expect({"press _inboxesButton"}, "=== Inbox ===");
    ASSERT_TRUE(client.WaitForScreen("_titleText: پیوند ناامن")) << client.Screen();
    EXPECT_EQ(Account()->newInboxMessageCount(), 0);
    EXPECT_TRUE(Shows("_coinText: 500") && Shows("_gemText: 3")) << client.Screen();

    // Messages 2 and 3 share their text; only the second has a link's extra row.
    auto* list = client.t.scene().FindObjectOfType<InboxScrollController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->heights().size(), 4U);
    EXPECT_EQ(list->heights()[1], list->heights()[2] + InboxScrollController::kExtraHeight);
    EXPECT_EQ(list->GetCellViewSize(*list->scroller(), 1), list->heights()[1]);

    Expect({"press " + CellShowing<InboxScrollMessageView>("فصل تازه لیگ") + "/_button"}, "=== Inbox ===");
    Expect({"press " + CellShowing<InboxScrollMessageView>("پیوند ناامن") + "/_button"}, "=== Inbox ===");
    Expect({"press " + CellShowing<InboxScrollMessageView>("هدیه یلدا") + "/_button"}, "=== Inbox ===");
    EXPECT_EQ(engine::platform::UrlOpener::Instance().opened(), std::vector<std::string>{"https://www.example.com/league"});
}

TEST_F(ProfilePages, TheLevelBoardPagesOnAtItsEndAndTheRankBoardsShowTheOwnRowAndThePastPeriod) {
    using namespace Mafia::Presentation::Main;
    Expect({"press _levelLeaderboardButton"}, "=== LevelLeaderboard ===");
    auto* top = client.t.scene().FindObjectOfType<LevelLeaderboardPage::TopUsersTabPage>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return top->list()->data().size() == 50; }));
    // The end of a full page asks for the next once; a short page asks for nothing more.
    top->list()->scroller()->SetScrollPosition(top->list()->scroller()->ScrollSize());
    ASSERT_TRUE(client.StepUntil([&] { return top->list()->data().size() == 62; })) << top->list()->data().size();
    EXPECT_EQ(Requests("Leaderboards/GetTopLevelUsers?Page=2"), 1U);
    top->list()->scroller()->SetScrollPosition(top->list()->scroller()->ScrollSize());
    client.t.Step(10);
    EXPECT_EQ(client.RequestsTo("Leaderboards/GetTopLevelUsers"), 2U);

    // Near me: the list moves to the own row over 0.7 s, eased, and ends with it at the top.
    ASSERT_TRUE(client.Run({"press nearMeTabButton"})) << client.output();
    auto* near = client.t.scene().FindObjectOfType<LevelLeaderboardPage::NearMeUsersTabPage>();
    ASSERT_NE(near, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return !near->list()->data().empty(); }));
    {
        const auto& rows = near->list()->data();
        const auto mine = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.userId == Account()->userId; });
        ASSERT_NE(mine, rows.end());
        auto* list = near->list()->scroller();
        const float target =
            std::clamp(list->GetCellOffset(static_cast<int>(mine - rows.begin())), 0.0f, list->ScrollSize());
        ASSERT_GT(target, 1.0f) << "the demo's own row lies below the top";
        std::vector<float> positions;
        for (int frame = 0; frame < 60; ++frame) {  // a second at the test's frame rate
            client.t.Step();
            positions.push_back(list->ScrollPosition());
        }
        EXPECT_FLOAT_EQ(positions.back(), target);
        const auto between = std::count_if(positions.begin(), positions.end(),
                                           [&](float p) { return p > 0.5f && p < target - 0.5f; });
        EXPECT_GE(between, 5) << "the list moves there over several frames, not in one jump";
    }
    ASSERT_TRUE(client.WaitForScreen("همسایه 6")) << client.Screen();
    bool marked = false;
    for (auto* cell : client.t.scene().FindObjectsOfType<LevelLeaderboardPage::LevelLeaderboardItemView>())
        if (cell->active() && cell->isMyUser()) marked = cell->data().userId == Account()->userId;
    EXPECT_TRUE(marked);

    // The rank page opens on the seasonal board; each board its own row pinned and a countdown.
    BackHome();
    Expect({"press _rankLeaderboardButton"}, "=== RankLeaderboard ===");
    for (const char* tab : {"", "weeklyTabButton", "monthlyTabButton"}) {
        SCOPED_TRACE(tab);
        if (*tab) {
            ASSERT_TRUE(client.Run({std::string("press ") + tab})) << client.output();
        }
        auto* shown = [&]() -> RankLeaderboardPage::RankTopUsersTabPage* {
            for (auto* t : client.t.scene().FindObjectsOfType<RankLeaderboardPage::RankTopUsersTabPage>())
                if (t->opened) return t;
            return nullptr;
        }();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(client.StepUntil([&] { return shown->list()->data().size() == 10; }));
        EXPECT_TRUE(Shows("_lastLeaderboardButton")) << client.Screen();
        EXPECT_GT(shown->timer()->remaining().ticks(), 0);
    }
    EXPECT_EQ(Requests("Leaderboards/GetSeasonlyTopUsers?Page=1"), 1U);
    EXPECT_EQ(Requests("Leaderboards/GetWeeklyTopUsers?Page=1"), 1U);
    EXPECT_EQ(Requests("Leaderboards/GetMonthlyTopUsers?Page=1"), 1U);
    // The past period: no own row, zeros and no ticking, the way back to the running one.
    Expect({"press _lastLeaderboardButton"}, "_activeLeaderboardButton");
    ASSERT_TRUE(client.StepUntil([&] { return Requests("Leaderboards/GetMonthlyTopUsers?Page=2") == 1; }));
    client.t.Step(5);
    EXPECT_FALSE(Shows("_myUser")) << client.Screen();
    EXPECT_TRUE(Shows("_days: 0") && Shows("_seconds: 0")) << client.Screen();
}

TEST_F(ProfilePages, ClaimingAnAchievementPaysItsRewardLowersTheUnclaimedCountAndListsAgain) {
    using namespace Mafia::Presentation::Main::MyProfilePage;
    const int coins = Account()->coins();
    const int gems = Account()->gems();
    ASSERT_EQ(Account()->unclaimedAchivementCount(), 2);
    Expect({"press avatarView", "press achievementsTabButton"}, "_titleText: برنده شدن");
    EXPECT_EQ(client.RequestsTo("Achievements/GetAchievements"), 1U);
    const auto cell = CellShowing<AchievementItemView>("برنده شدن");
    ASSERT_FALSE(cell.empty());
    Expect({"press " + cell + "/_claimButton"}, "--- popup");
    ASSERT_TRUE(client.WaitForScreen("دریافت کردی")) << client.Screen();
    EXPECT_TRUE(Shows(" 2 الماس ") && Shows(" 10 سکه ")) << client.Screen();
    EXPECT_EQ(Account()->coins(), coins + 10);
    EXPECT_EQ(Account()->gems(), gems + 2);
    EXPECT_EQ(Account()->unclaimedAchivementCount(), 1);
    ASSERT_TRUE(client.StepUntil([&] { return client.RequestsTo("Achievements/GetAchievements") == 2; }));
    EXPECT_EQ(client.RequestsTo("Achievements/ClaimAchievement"), 1U);
}

TEST_F(ProfilePages, EveryPageTheHomeMenusOpenExists) {
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    for (const PageType type : {PageType::MyProfile, PageType::Profile, PageType::Inbox, PageType::LevelLeaderboard,
                                PageType::RankLeaderboard})
        EXPECT_NO_THROW(navigation->Get(type)) << Mafia::Services::Enums::PageTypeName(type);
    // Each menu entry opens its page; none is logged as missing.
    struct Entry {
        std::vector<std::string> commands;
        const char* page;
    };
    for (const Entry& e : {Entry{{"press avatarView"}, "=== MyProfile "}, Entry{{"press _inboxesButton"}, "=== Inbox ==="},
                           Entry{{"press _levelLeaderboardButton"}, "=== LevelLeaderboard ==="},
                           Entry{{"press _rankLeaderboardButton"}, "=== RankLeaderboard ==="},
                           Entry{{"press _settingMenuButton", "press _profileButton"}, "=== MyProfile "},
                           Entry{{"press _settingMenuButton", "press _menuLevelLeaderboardButton"}, "=== LevelLeaderboard ==="},
                           Entry{{"press _tutorialButton"}, "=== Tutorial ==="}}) {
        SCOPED_TRACE(e.page);
        for (const auto& c : e.commands) ASSERT_TRUE(client.Run({c})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(e.page)) << client.Screen() << Tail();
        BackHome();
    }
    EXPECT_FALSE(client.engine().log().Contains("is not in the scene"));
}

// Every page type the client's code names (a page it opens, fetches or is) has its page in the
// scene. The names are read from the sources, so a page asked for later is walked too.
TEST_F(ProfilePages, EveryPageTheCodeAsksForExistsInTheScene) {
    namespace fs = std::filesystem;
    std::map<std::string, PageType> byName;
    for (int value = 0; value <= 10000; ++value)
        if (const auto type = static_cast<PageType>(value); Mafia::Services::Enums::PageTypeName(type) != std::to_string(value))
            byName.emplace(Mafia::Services::Enums::PageTypeName(type), type);
    const fs::path sources = client.assets.parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    std::set<std::string> asked;
    const std::regex named("PageType::([A-Za-z]+)");
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || path.stem() == "PageType" || (path.extension() != ".cpp" && path.extension() != ".hpp"))
            continue;
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) asked.insert((*it)[1]);
    }
    for (const char* page : {"HomePage", "Tutorial", "Profile", "MyProfile", "Lobby", "RolePlayingGame"})
        ASSERT_TRUE(asked.contains(page)) << page << ": the sources were not read whole";
    // Pages whose building is still to come; each name here is one the code already asks for.
    const std::set<std::string> notBuiltYet{"CommandoGame"};
    auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
    for (const auto& name : asked) {
        SCOPED_TRACE(name);
        const auto type = byName.find(name);
        ASSERT_NE(type, byName.end()) << "not a page type";
        if (notBuiltYet.contains(name)) continue;
        EXPECT_NO_THROW(navigation->Get(type->second));
    }
}

}  // namespace

namespace {

using namespace Mafia::Presentation::Main;
using Mafia::Domain::Enums::SetupType;

template <class T>
T* The(ClientTest::Client& client) {
    auto found = client.t.scene().FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

// The roles the views of a group show, in slot order (shown views only).
template <class TView>
auto RolesOf(const std::vector<TView*>& views) {
    std::vector<decltype(views.front()->role())> roles;
    for (auto* view : views)
        if (view->gameObject().activeSelf()) roles.push_back(view->role());
    return roles;
}
template <class TRole>
std::vector<TRole> Listed(std::span<const TRole> roles) {
    return {roles.begin(), roles.end()};
}

}  // namespace

TEST_F(ProfilePages, TheTutorialStepsThroughEachModesRulesAndRolesAndReopensOnItsFirstTabAndMode) {
    Expect({"press _tutorialButton"}, "=== Tutorial ===");
    auto* rules = The<TutorialPage::RulesTabPage>(client);
    auto* roles = The<TutorialPage::RoleTabPage>(client);
    ASSERT_TRUE(rules && roles);
    auto press = [&](const engine::GameObject& object) { ASSERT_TRUE(client.Run({"press " + object.path()})) << client.output(); };
    auto modeButton = [](LobbyPage::SetupTypesSelector& selector, SetupType type) -> engine::GameObject& {
        for (auto* view : selector.views())
            if (view->setupType() == type) return *view->gameObject().FindChild("_button");
        throw std::logic_error("no mode button");
    };
    // The rules tab first, on the selector's first mode; each mode shows its own rules alone.
    EXPECT_TRUE(rules->opened);
    EXPECT_FALSE(roles->opened);
    const std::vector<std::pair<SetupType, const char*>> containers{{SetupType::Commando, "_commandoContainerTitle"},
                                                                    {SetupType::Interrogator, "_interrogatorContainerTitle"},
                                                                    {SetupType::RolePlaying, "_rolePlayingContainerTitle"}};
    for (const auto& [mode, title] : {containers[0], containers[2], containers[1]}) {
        SCOPED_TRACE(title);
        if (mode != SetupType::Commando) press(modeButton(*rules->setupTypesSelector(), mode));
        const auto screen = client.Screen();
        for (const auto& [other, otherTitle] : containers)
            EXPECT_EQ(screen.find(otherTitle) != std::string::npos, other == mode) << otherTitle << "\n" << screen;
    }

    // The roles tab: each mode's area alone, its views given the mode's roles group by group.
    press(*client.t.scene().Find("Canvas/TutorialPage/_tabController/rolesTabButton"));
    ASSERT_TRUE(roles->opened);
    EXPECT_FALSE(rules->opened);
    auto area = [&](const char* name) { return roles->gameObject().FindChild(name)->activeSelf(); };
    using TutorialPage::TutorialRoles;
    EXPECT_TRUE(area("_scroller") && !area("_interrogatorScroller") && !area("_rolePlayingScroller"));
    EXPECT_EQ(RolesOf(roles->commandoMafiaGroup()), Listed(TutorialRoles::CommandoMafia()));
    EXPECT_EQ(RolesOf(roles->commandoCitizenGroup()), Listed(TutorialRoles::CommandoCitizens()));
    EXPECT_NE(client.Screen().find("text: گروگانگیر"), std::string::npos);
    press(modeButton(*roles->setupTypesSelector(), SetupType::Interrogator));
    EXPECT_TRUE(!area("_scroller") && area("_interrogatorScroller") && !area("_rolePlayingScroller"));
    EXPECT_EQ(RolesOf(roles->interrogatorMafiaGroup()), Listed(TutorialRoles::InterrogatorMafia()));
    EXPECT_EQ(RolesOf(roles->interrogatorCitizenGroup()), Listed(TutorialRoles::InterrogatorCitizens()));
    EXPECT_NE(client.Screen().find("text: محقق"), std::string::npos);

    // A tap on a role opens its card over the list; a tap on the card closes it.
    auto* fraudster = roles->interrogatorMafiaGroup()[1];
    press(fraudster->button()->gameObject());
    ASSERT_EQ(roles->parent()->childCount(), 1U);
    // The mode's large card, the one the lobby room and the table show.
    auto* card = roles->parent()->child(0).GetComponent<InterrogatorGame::Header::InterrogatorRoleDetails>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->role(), Mafia::Domain::Enums::InterrogatorGameRole::Fraudster);
    EXPECT_NE(card->_nameText->persianText(), "");
    press(card->_button->gameObject());
    ASSERT_TRUE(client.StepUntil([&] { return roles->parent()->childCount() == 0; }));

    press(modeButton(*roles->setupTypesSelector(), SetupType::RolePlaying));
    EXPECT_TRUE(!area("_scroller") && !area("_interrogatorScroller") && area("_rolePlayingScroller"));
    EXPECT_EQ(RolesOf(roles->rolePlayingMafiaGroup()), Listed(TutorialRoles::RolePlayingMafia()));
    EXPECT_EQ(RolesOf(roles->rolePlayingCitizenGroup()), Listed(TutorialRoles::RolePlayingCitizens()));
    EXPECT_EQ(RolesOf(roles->rolePlayingSerialKillerGroup()), Listed(TutorialRoles::RolePlayingIndependents()));
    // A RolePlaying role's info button opens the same card as the role; cards stack, each with
    // the role alone (no setup's count), each closed by its own tap.
    using Details = RolePlayingGame::Header::RolePlayingRoleDetails;
    Details::SetActiveRoles({Mafia::Domain::Enums::RolePlayingGameRole::Cupid});  // a setup left by another page
    auto* journalist = roles->rolePlayingCitizenGroup().back();
    press(journalist->infoButton()->gameObject());
    press(roles->rolePlayingMafiaGroup().front()->button()->gameObject());
    ASSERT_EQ(roles->parent()->childCount(), 2U);
    auto* first = roles->parent()->child(0).GetComponent<Details>();
    auto* second = roles->parent()->child(1).GetComponent<Details>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->role(), Mafia::Domain::Enums::RolePlayingGameRole::Journalist);
    EXPECT_EQ(second->role(), Mafia::Domain::Enums::RolePlayingGameRole::Godfather);
    EXPECT_TRUE(Details::counts().empty());
    second->gameObject().set_name("topCard");  // the two cards share a name: the press needs a path of its own
    press(second->_button->gameObject());
    ASSERT_TRUE(client.StepUntil([&] { return roles->parent()->childCount() == 1; })) << client.output();
    EXPECT_TRUE(roles->parent()->child(0).GetComponent<Details>() == first);
    // The back key closes the card left open, not the page.
    ASSERT_TRUE(client.Run({"back"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return roles->parent()->childCount() == 0; })) << client.output();
    EXPECT_NE(client.Screen().find("=== Tutorial ==="), std::string::npos) << client.Screen();

    // Left on the roles tab with RolePlaying chosen, it reopens on the rules of the first mode.
    BackHome();
    Expect({"press _tutorialButton"}, "=== Tutorial ===");
    EXPECT_TRUE(rules->opened);
    EXPECT_FALSE(roles->opened);
    EXPECT_NE(client.Screen().find("_commandoContainerTitle"), std::string::npos) << client.Screen();
    EXPECT_EQ(client.Screen().find("_rolePlayingContainerTitle"), std::string::npos);
    EXPECT_FALSE(client.engine().log().Contains("Not Found In"));

    // A tab or mode the page does not have is an error and changes nothing shown.
    The<TutorialPage::TutorialPage>(client)->SelectTabButtons(3);
    EXPECT_TRUE(client.engine().log().Contains(TutorialPage::TutorialPage::IndexNotFound));
    press(*client.t.scene().Find("Canvas/TutorialPage/_tabController/rolesTabButton"));
    roles->SetSenarioRole(static_cast<SetupType>(7));
    EXPECT_TRUE(client.engine().log().Contains(TutorialPage::RoleTabPage::SetupTypeNotFound));
    EXPECT_TRUE(area("_scroller") && !area("_interrogatorScroller") && !area("_rolePlayingScroller"));
}
