// The way back from every page a player leaves, and what the back key closes first, on the
// composed client over the demo's fake servers, driven as a player does: each page's back
// control is shown with its label, takes a tap and leaves as the back key does; the key closes
// an open drop-down list, then the dialog or card on top that shows a close control, then the
// page; a tap beside the leaderboards' help box does not reach the row under it, and the box
// goes when its page is left.

#include "client_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/PageCard.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/RectTransform.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/DemoRankedRoad.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";

class BackControls : public ::testing::Test {
protected:
    void TearDown() override {
        ranked.reset();  // the roads before the server they watch
        friendly.reset();
        engine::platform::RuntimePermissions::Instance().Reset();
    }
    void SetUp() override {
        engine::platform::RuntimePermissions::Instance().Grant("android.permission.RECORD_AUDIO");
        ASSERT_TRUE(client.Run({"type mobileField 09120000002", "press mobileSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen("passwordField")) << client.Screen();
        ASSERT_TRUE(client.Run({"type passwordField demo1234", "press passwordSubmitButton"})) << client.output();
        ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
        ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox ---")) << client.Screen();
        ASSERT_TRUE(client.Run({"press cancel"}, 30)) << client.output();
        ASSERT_TRUE(NoPopup());
    }

    bool Shows(const std::string& text) { return client.Screen().find(text) != std::string::npos; }
    bool NoPopup() { return client.StepUntil([&] { return !Shows("--- popup"); }); }
    // Runs the commands (each must act), then waits for the text.
    ::testing::AssertionResult Reach(const std::vector<std::string>& commands, const std::string& text) {
        for (const auto& command : commands) {
            client.ClearOutput();
            if (!client.Run({command}) || client.output().find("\n! ") != std::string::npos ||
                client.output().rfind("! ", 0) == 0)
                return ::testing::AssertionFailure() << command << " failed:\n" << client.output();
        }
        if (!client.WaitForScreen(text, 10s)) return ::testing::AssertionFailure() << "missing \"" << text << "\" in\n" << client.Screen();
        return ::testing::AssertionSuccess();
    }
    // Back to the main menu by the back key, the rate prompt that the home page opens again put away.
    void Home() {
        for (int i = 0; i < 4 && !Shows(kHome); ++i) {
            ASSERT_TRUE(NoPopup()) << client.Screen();
            ASSERT_TRUE(client.Run({"back", "wait 0.3"}));
            client.WaitForScreen(kHome, 2s);
        }
        ASSERT_TRUE(client.WaitForScreen(kHome)) << client.Screen();
        if (client.WaitForScreen("--- popup RateDialogBox ---", 1s)) {
            ASSERT_TRUE(client.Run({"press cancel"}, 30));
        }
        ASSERT_TRUE(NoPopup()) << client.Screen();
    }
    auto& Navigation() { return *client.Resolve<Mafia::Services::Navigation::INavigationService>(); }

    // A page, its back control, and where it and the back key lead.
    struct Case {
        const char* name;
        std::vector<std::string> road;
        const char* page;
        const char* control;
        const char* before;
    };
    // Each page is reached twice: left once by its control, once by the back key, to the same place.
    void LeaveEach(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (byKey ? ", the back key" : ", the back control"));
                ASSERT_TRUE(Reach(c.road, c.page));
                // A page may hold the way back for a moment as it opens (the lobby room does).
                ASSERT_TRUE(client.Run({"wait 0.6"}));
                ASSERT_TRUE(NoPopup()) << client.Screen();
                EXPECT_TRUE(Shows(": بازگشت")) << "the control reads as the way back\n" << client.Screen();
                if (byKey) ASSERT_TRUE(Reach({"back"}, c.before));
                else ASSERT_TRUE(Reach({std::string("press ") + c.control}, c.before));
                EXPECT_FALSE(Shows(c.page)) << client.Screen();
                Home();
            }
        }
    }

    ClientTest::Client client;
    std::unique_ptr<fakeserver::DemoRankedRoad> ranked;
    std::unique_ptr<fakeserver::DemoFriendlyRoad> friendly;
};

// Every page reached from the menus, its back control, and where it and the back key lead.
TEST_F(BackControls, EveryPageHasABackControlThatLeavesAsTheBackKeyDoes) {
    const std::vector<std::string> history{"press avatarView", "press historyTabButton", "wait 0.5"};
    auto then = [](std::vector<std::string> road, std::vector<std::string> more) {
        road.insert(road.end(), more.begin(), more.end());
        return road;
    };
    const std::vector<Case> cases = {
        {"inbox", {"press _inboxesButton"}, "=== Inbox ===", "Header#1/_backButton", kHome},
        {"tutorial", {"press _tutorialButton"}, "=== Tutorial ===", "Header#1/_backButton", kHome},
        {"level board", {"press _levelLeaderboardButton"}, "=== LevelLeaderboard ===", "Header#1/_backButton", kHome},
        {"rank board", {"press _rankLeaderboardButton"}, "=== RankLeaderboard ===", "Header#1/_backButton", kHome},
        {"own profile", {"press avatarView"}, "panel MyProfileContent ===", "Header#1/_backButton", kHome},
        {"another player's profile", {"press _levelLeaderboardButton", "wait 0.5", "press LevelLeaderboardItemView#1/_button"},
         "=== Profile ===", "Header#1/_backButton", "=== LevelLeaderboard ==="},
        {"a history result", then(history, {"press GameHistoriesItemView#1/_button"}), "ResultGamePagePanel ===",
         "_closeButton#1", "panel MyProfileContent ==="},
        {"another history result", then(history, {"press GameHistoriesItemView#2/_button"}), "ResultGamePagePanel ===",
         "_closeButton#1", "panel MyProfileContent ==="},
        {"a third history result", then(history, {"press GameHistoriesItemView#3/_button"}), "ResultGamePagePanel ===",
         "_closeButton#1", "panel MyProfileContent ==="},
    };
    LeaveEach(cases);
}

// The lobby pages: the list, the room (left without a question, the leave sent) and the setups.
class LobbyBack : public BackControls {
protected:
    void SetUp() override {
        friendly = std::make_unique<fakeserver::DemoFriendlyRoad>(client.server, nullptr,
                                                                  fakeserver::DemoFriendlyRoadOptions{.ownUserId = 4815162342});
        friendly->Start();
        BackControls::SetUp();
    }
};

TEST_F(LobbyBack, TheLobbyPagesBackControlsLeaveAsTheBackKeyDoes) {
    const std::vector<std::string> lobbies{"press _friendlyGameButton", "wait 0.5"};
    const std::vector<std::string> setups{"press _friendlyGameButton", "press _setupsButton"};
    auto then = [](std::vector<std::string> road, std::vector<std::string> more) {
        road.insert(road.end(), more.begin(), more.end());
        return road;
    };
    LeaveEach({
        {"lobby list", lobbies, "panel LobbiesPagePanel ===", "lobbiesHeader#1/_backButton", kHome},
        {"lobby room", then(lobbies, {"type _searchInputField نمایشی", "press _joinButton"}), "panel LobbyPagePanel ===",
         "roomHeader#1/_backButton", "panel LobbiesPagePanel ==="},
        {"setups", setups, "panel MySetupsPagePanel ===", "setupsHeader#1/_backButton", "panel LobbiesPagePanel ==="},
        {"setup designer", then(setups, {"press _addButton"}), "panel DesingSetupPagePanel ===", "designHeader#1/_backButton",
         "panel MySetupsPagePanel ==="},
    });
    // The room was left both times: a leave went to the server for each.
    EXPECT_EQ(client.RequestsTo("FriendlyGames/LeaveLobby"), 2u);
}

// The live games' list comes from the ranked road.
class LiveGamesBack : public BackControls {
protected:
    void SetUp() override {
        ranked = std::make_unique<fakeserver::DemoRankedRoad>(client.server, fakeserver::DemoRankedRoadOptions{.ownUserId = 4815162342});
        ranked->Start();
        BackControls::SetUp();
    }
};

TEST_F(LiveGamesBack, TheLiveGamesBackControlLeavesAsTheBackKeyDoes) {
    LeaveEach({{"live games", {"press _liveGamesButton"}, "=== LiveGames", "Header#1/_backButton", kHome}});
}

// The back key closes an open drop-down list first, then the dialog on top that shows its
// close button, and only then leaves the page.
TEST_F(BackControls, TheBackKeyClosesADropDownThenTheDialogThenThePage) {
    ASSERT_TRUE(Reach({"press _inboxesButton"}, "=== Inbox ==="));
    auto* dialog = client.Resolve<Mafia::Services::Dialogs::DialogBoxService>()
                       ->Get<Mafia::Presentation::Main::Dialogs::CreateGroupDialogBox>("GroupCreateDialogBox");
    ASSERT_NE(dialog, nullptr);
    dialog->Open().Show();
    ASSERT_TRUE(client.WaitForScreen("--- popup GroupCreateDialogBox")) << client.Screen();
    auto* province = dialog->gameObject().FindDescendant("province");
    ASSERT_NE(province, nullptr);
    auto* dropdown = province->GetComponent<engine::ui::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    ASSERT_TRUE(client.Run({"press province"}));
    ASSERT_TRUE(client.StepUntil([&] { return dropdown->expanded(); })) << client.Screen();

    ASSERT_TRUE(client.Run({"back", "wait 0.5"}));
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_TRUE(Shows("--- popup GroupCreateDialogBox")) << "the dialog stays\n" << client.Screen();

    ASSERT_TRUE(client.Run({"back", "wait 0.5"}));
    ASSERT_TRUE(NoPopup()) << client.Screen();
    EXPECT_TRUE(Shows("=== Inbox ===")) << "the page stays\n" << client.Screen();

    ASSERT_TRUE(Reach({"back"}, kHome));
}

// The help box of a board: a tap beside it closes it and reaches no row; the back key closes
// it before the page; and a box left open goes with its page.
TEST_F(BackControls, TheBoardsHelpBoxTakesTheTapsBesideItAndGoesWithItsPage) {
    ASSERT_TRUE(Reach({"press _levelLeaderboardButton"}, "=== LevelLeaderboard ==="));
    engine::ui::InputDriver driver(client.engine());
    ASSERT_TRUE(client.StepUntil([&] { return driver.Find("LevelLeaderboardItemView#3/_button") != nullptr; })) << client.Screen();
    auto* info = client.t.scene().Find("Canvas/LevelLeaderboardPage/_infoPanel");
    ASSERT_NE(info, nullptr);
    auto* card = info->GetComponent<Mafia::Services::Dialogs::PageCard>();
    ASSERT_NE(card, nullptr);
    // The last row on screen lies under the box's side, not under the box.
    std::vector<engine::GameObject*> rows;
    for (int i = 1; i <= 12; ++i)
        if (auto* row = driver.Find("LevelLeaderboardItemView#" + std::to_string(i) + "/_button")) rows.push_back(row);
    ASSERT_FALSE(rows.empty());
    const auto beside = engine::ui::InputDriver::CenterOf(*rows.back());
    const auto stats = client.RequestsTo("Users/GetStats");

    ASSERT_TRUE(client.Run({"press _infoButton", "wait 0.3"}));
    ASSERT_TRUE(card->isOpen());
    EXPECT_TRUE(info->activeInHierarchy());
    driver.Tap(beside);
    client.t.Step(30);
    EXPECT_FALSE(card->isOpen()) << "a tap beside the box closes it";
    EXPECT_TRUE(Shows("=== LevelLeaderboard ===")) << "and opens no profile\n" << client.Screen();
    EXPECT_EQ(client.RequestsTo("Users/GetStats"), stats);

    ASSERT_TRUE(client.Run({"press _infoButton", "wait 0.3"}));
    ASSERT_TRUE(card->isOpen());
    ASSERT_TRUE(client.Run({"back", "wait 0.3"}));
    EXPECT_FALSE(card->isOpen());
    EXPECT_FALSE(info->activeSelf());
    EXPECT_TRUE(Shows("=== LevelLeaderboard ===")) << client.Screen();

    // Left while the box is open (the page taken away, as a pushed game does): the box goes
    // with it, and the back key on the next page is that page's.
    ASSERT_TRUE(client.Run({"press _infoButton", "wait 0.3"}));
    ASSERT_TRUE(card->isOpen());
    Navigation().OpenAsPrimary(Mafia::Services::Enums::PageType::HomePage);
    client.t.Step(3);
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(card->backdrop(), nullptr);
    Home();
    ASSERT_TRUE(Reach({"press _levelLeaderboardButton"}, "=== LevelLeaderboard ==="));
    EXPECT_FALSE(info->activeSelf()) << "the box does not come back with the page";
    EXPECT_TRUE(client.StepUntil([&] { return Navigation().openPopups().empty(); })) << client.Screen();
    ASSERT_TRUE(Reach({"back"}, kHome));
}

}  // namespace
