// The lobby list on the whole composed client over the fake server: the fetched list, the mode
// filter, the main hub's pushed lobbies landing where they belong, join failures and the
// trusted player's ghost button.

#include "client/client_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyPasswordDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RolesDialogBox.hpp"
#include "engine/ui/Image.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"

#include <chrono>
#include <string>
#include <vector>

namespace {

using Mafia::Core::Time::DateTime;
using Mafia::Presentation::Main::LobbyPage::LobbiesPagePanel;
using namespace std::chrono_literals;

// Used both to wait for the client's connection and to push lobby messages to it.
constexpr const char* kHub = "/signalr/main";

// The code tells success from refusal; the message is the same for both, so a test that finds the
// right error text has it from the client's handling of the code. The model is inserted as raw
// JSON.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":"server says no","model":)" + model + "}";
}

// A lobby as the list and the hub messages carry it. Mode 0 is Commando and 2 is RolePlaying. Id
// and title are inserted without escaping, so keep quotes and backslashes out of them. There is no
// isDeleted key, which the test of the deleted mark depends on.
std::string LobbyJson(const std::string& id, const std::string& title, int mode, bool vip) {
    return R"({"creatorDisplayName":"سارا","hasPassword":false,"id":")" + id + R"(","requiredUserCount":10,)" +
           R"("setupType":)" + std::to_string(mode) + R"(,"title":")" + title +
           R"(","userCount":3,"moderatorCount":1,"level":2,"customGameRoles":[],"customGameTitle":"","isVip":)" +
           (vip ? "true" : "false") + "}";
}

// `lobbies` and `routes` come before the scenario's own (a route listed first wins).
std::string Scenario(bool trusted, const std::string& lobbies = "", const std::string& routes = "") {
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","serverTime":")" +
                                DateTime::Now().ToIsoString() + R"("})";
    const std::string shop = R"({"dailyRewards":[],"dailyRewardClaimableDay":0,"dailyRewardLastClaimedDay":0})";
    const std::string gameData = R"({"accountDetails":{"displayName":"بازیکن","coins":10,"isProfileCompleted":true,)"
                                 R"("userId":77,"isTrusted":)" +
                                 std::string(trusted ? "true" : "false") +
                                 R"(},"settings":{},"isCafeBazaarOfferActive":false})";
    // One VIP lobby first, then two ordinary ones, with one mode each, so a mode filter leaves
    // exactly one of them. The extra lobbies are glued on after the last, so that text has to
    // begin with its own comma.
    const std::string list = "[" + LobbyJson("A", "VipOne", 0, true) + "," + LobbyJson("x", "Plain", 2, false) +
                             "," + LobbyJson("y", "Other", 1, false) + lobbies + "]";
    // Extra routes are glued on in front, so their text has to end with a comma. Order also
    // matters among the joins: the route for id "x" answers 46 and stands before the general one
    // answering 48, which would otherwise take that request too.
    return R"({"routes":[)" + routes + R"({"method":"GET","path":"/api/v1/Startup/GetStartupData","body":)" + Envelope(startup) +
           R"(},{"method":"GET","path":"/api/v1/Shops/GetAll","body":)" + Envelope(shop) +
           R"(},{"method":"GET","path":"/api/v1/Startup/GetGameData","body":)" + Envelope(gameData) +
           R"(},{"method":"GET","path":"/api/v1/FriendlyGames/GetLobbies","body":)" + Envelope(list) +
           R"(},{"method":"POST","path":"/api/v1/FriendlyGames/JoinLobby","when":{"body":{"id":"x"}},"body":)" +
           Envelope("null", 46) +
           R"(},{"method":"POST","path":"/api/v1/FriendlyGames/JoinLobby","body":)" + Envelope("null", 48) +
           R"(}],"default":{"status":404}})";
}

// The composed client signed in, on the lobby page with its list fetched and the main hub up.
class LobbyClient {
public:
    // Waits for the home page, then the hub connection, then the fetched list, so a test can push
    // hub messages or read lobbies right after construction. Failures here are recorded with
    // EXPECT, since gtest's ASSERT cannot return from a constructor.
    explicit LobbyClient(bool trusted = false, const std::string& lobbies = "", const std::string& routes = "")
        : client({.scenarioJson = Scenario(trusted, lobbies, routes), .seed = [](engine::DiContainer& c) {
                      // Seeds a signed-in session lasting 3 * 86400 = 259200 seconds, so the
                      // client reaches the home page without a login.
                      c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh",
                                                                                       DateTime::Now(), 3 * 86400);
                  }}) {
        EXPECT_TRUE(client.WaitForScreen("=== HomePage / panel MainMenuPage ===")) << client.output();
        hub = client.Resolve<Mafia::Services::HubService::IMainHubService>();
        // The home page connects the main hub on arrival.
        EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(kHub) == 1; }, 10s)) << client.output();
        client.t.Step(5);
        auto navigation = client.Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation->Open(Mafia::Services::Enums::PageType::Lobby);
        panel = dynamic_cast<LobbiesPagePanel*>(navigation->Get(Mafia::Services::Enums::PageType::Lobby).activePagePanel);
        EXPECT_NE(panel, nullptr);
        // Tests the panel before using it, so a failed cast above ends in a failed expectation and
        // not in a null access.
        EXPECT_TRUE(client.StepUntil([&] { return panel && panel->allData().has_value(); }));
    }

    // Ids in the order the scroll list holds them, after the mode filter. An empty result means
    // that nothing is shown, which the filter test relies on.
    std::string Shown() const {
        std::string ids;
        for (const auto& l : panel->scroll()->lobbyModels()) ids += (ids.empty() ? "" : ",") + l.id;
        return ids;
    }
    // Ids in the panel's full record, including lobbies the filter hides. Dereferences the
    // optional, so the list must have been fetched.
    std::string All() const {
        std::string ids;
        for (const auto& l : *panel->allData()) ids += (ids.empty() ? "" : ",") + l.id;
        return ids;
    }
    // The cells in use at this moment. Take them again after a push or a filter change, because
    // those can change which cells are active.
    std::vector<Mafia::Presentation::Main::LobbyPage::Scroller::LobbyItemView*> Cells() const {
        std::vector<Mafia::Presentation::Main::LobbyPage::Scroller::LobbyItemView*> cells;
        for (auto* c : panel->scroll()->scroller()->activeCells())
            cells.push_back(dynamic_cast<Mafia::Presentation::Main::LobbyPage::Scroller::LobbyItemView*>(c));
        return cells;
    }
    // Sends a hub message and steps until the panel has applied it.
    void Push(const std::string& target, const std::string& arguments, const std::function<bool()>& applied) {
        // A failed ASSERT returns from this helper but not from the calling test, which carries on
        // with its next line.
        ASSERT_TRUE(client.server.HubInvoke(kHub, target, arguments));
        EXPECT_TRUE(client.StepUntil(applied)) << target << " " << arguments;
        // The condition usually watches the panel's record; two more steps let the shown cells
        // catch up before a test reads them.
        client.t.Step(2);
    }
    // Matches on the object's name, "setupType" plus the given word. A misspelt word selects
    // nothing and raises no error here, so the following check of the list has to catch it.
    void ChooseMode(const std::string& name) {
        auto* selector = panel->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::SetupTypesSelector>();
        for (auto* view : selector->views())
            if (view->gameObject().name() == "setupType" + name) selector->Select(*view);
    }

    // Declared before the pointers into it and so destroyed after them.
    ClientTest::Client client;
    std::shared_ptr<Mafia::Services::HubService::IMainHubService> hub;
    // Borrowed from the navigation's page; not owned.
    LobbiesPagePanel* panel = nullptr;
};

TEST(LobbyListPage, ThreadedShowsTheFetchedListAndFiltersItByMode) {
    LobbyClient l;
    EXPECT_EQ(l.Shown(), "A,x,y");
    EXPECT_EQ(l.Cells().size(), 3u);
    // The client must itself have invoked something on the hub: at least one such message within
    // two seconds, not merely an open connection.
    EXPECT_TRUE(l.client.server.WaitForHubMessages(kHub, 1, 2s, fakeserver::kHubInvocation));
    l.ChooseMode("RolePlaying");
    // Of the three lobbies, x is the one sent with mode 2.
    EXPECT_EQ(l.Shown(), "x");
    EXPECT_EQ(l.Cells().size(), 1u);
    l.panel->OnClickAllButton();
    EXPECT_EQ(l.Shown(), "A,x,y");
}

// The filter shows its choice: the chosen mode's background is the highlighted picture, the
// others' and the all button's the normal one; the all button takes it back.
TEST(LobbyListPage, ThreadedTheModeFilterShowsWhichModeIsChosen) {
    LobbyClient l;
    auto* selector = l.panel->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::SetupTypesSelector>();
    ASSERT_NE(selector, nullptr);
    // Gives "(none)" when the child object or its image is missing, so a changed view tree fails
    // with a readable comparison and not with a null access.
    const auto background = [](engine::GameObject& view) {
        auto* object = view.Find("_backgroundImage");
        auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
        return image ? image->sprite() : std::string("(none)");
    };
    auto* allView = l.panel->gameObject().GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::AllSetupType>();
    ASSERT_NE(allView, nullptr);
    auto* all = &allView->gameObject();
    // Goes through the button a player presses, not through the selector as ChooseMode does, so
    // the wiring of the button is covered as well.
    ASSERT_TRUE(l.client.Run({"press setupTypeRolePlaying#1/_button"})) << l.client.output();
    EXPECT_EQ(l.Shown(), "x") << l.client.output() << l.client.Screen();
    for (auto* view : selector->views()) {
        // Exactly one name matches, so the loop checks the highlighted view and that the others
        // are not highlighted.
        const bool chosen = view->gameObject().name() == "setupTypeRolePlaying";
        EXPECT_EQ(background(view->gameObject()), chosen ? "setup-type-active" : "setup-type-inactive")
            << view->gameObject().name();
    }
    EXPECT_EQ(background(*all), "setup-type-inactive");
    ASSERT_TRUE(l.client.Run({"press _allButton#1/_button"})) << l.client.output();
    EXPECT_EQ(l.Shown(), "A,x,y");
    // Clearing the filter counts as a choice too: the all button takes over the highlighted
    // picture.
    EXPECT_EQ(background(*all), "setup-type-active");
    for (auto* view : selector->views())
        EXPECT_EQ(background(view->gameObject()), "setup-type-inactive") << view->gameObject().name();
}

// The list keeps the server's order through refreshes and updates: on the screen as the
// player reads it, not only in the panel's records.
TEST(LobbyListPage, ThreadedRefreshesAndUpdatesKeepTheServersOrderOnTheScreen) {
    LobbyClient l;
    // Reads the titles out of the screen dump from top to bottom. A line "_lobbyNameText: Plain"
    // gives "Plain", and the results are joined with commas.
    const auto titlesShown = [&] {
        std::string titles;
        const std::string screen = l.client.Screen();
        // Searching again from at + 1 steps past the label just found; starting at the same
        // position would find it for ever.
        for (std::size_t at = screen.find("_lobbyNameText: "); at != std::string::npos;
             at = screen.find("_lobbyNameText: ", at + 1)) {
            const std::size_t from = at + std::string("_lobbyNameText: ").size();
            // If the last label has no line break after it, find returns npos and the length
            // becomes huge; substr then stops at the end of the text.
            titles += (titles.empty() ? "" : ",") + screen.substr(from, screen.find('\n', from) - from);
        }
        return titles;
    };
    EXPECT_EQ(titlesShown(), "VipOne,Plain,Other");
    // Repeated because a single refresh could keep the order by chance, while a list reversed each
    // time would look right after the second.
    for (int refresh = 0; refresh < 3; ++refresh) {
        // Counted before the press, so the wait sees this refresh and not an earlier fetch.
        const auto fetches = l.client.RequestsTo("FriendlyGames/GetLobbies");
        ASSERT_TRUE(l.client.Run({"press _refreshButton"}));
        EXPECT_TRUE(l.client.StepUntil(
            [&] { return l.client.RequestsTo("FriendlyGames/GetLobbies") > fetches; }));
        // The count rises when the request reaches the server, before the answer has been applied,
        // so the steps let the new list arrive.
        l.client.t.Step(5);
        EXPECT_EQ(l.Shown(), "A,x,y");
        EXPECT_EQ(titlesShown(), "VipOne,Plain,Other") << "after refresh " << refresh + 1;
    }
    // The update keeps x at index 1. Waiting for the new title matters because the order alone was
    // already right before the push.
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("x", "Renamed", 2, false) + "]",
           [&] { return l.Shown() == "A,x,y" && l.panel->allData()->at(1).title == "Renamed"; });
    EXPECT_EQ(titlesShown(), "VipOne,Renamed,Other");
}

// Follows one growing list: each push depends on the positions left by the one before, so
// inserting a step shifts the indices used below.
TEST(LobbyListPage, ThreadedPushedLobbiesLandInTheirPlaceAndUpdatesKeepTheDeletedMark) {
    LobbyClient l;
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("v", "NewVip", 0, true) + "]",
           [&] { return l.panel->allData()->size() == 4; });
    // The VIP lobby goes behind the VIP lobby already there and ahead of the ordinary ones, not to
    // the end where it arrived.
    EXPECT_EQ(l.All(), "A,v,x,y");
    EXPECT_EQ(l.Shown(), "A,v,x,y") << "a VIP insert reloads the view";
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("z", "Last", 1, false) + "]",
           [&] { return l.panel->allData()->size() == 5; });
    // An ordinary lobby goes to the end.
    EXPECT_EQ(l.All(), "A,v,x,y,z");
    EXPECT_EQ(l.Cells().size(), 5u) << "a short list shows an ordinary insert at once";

    // Removal marks the lobby and leaves it in the list: y stays at index 3 of A,v,x,y,z, so the
    // positions of the others do not move.
    l.Push("LobbyRemoved", R"(["y","closed"])", [&] { return l.panel->allData()->at(3).isDeleted; });
    // The same id is sent again with a new title, so the title has to change while the mark stays.
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("y", "Renamed", 1, false) + "]",
           [&] { return l.panel->allData()->at(3).title == "Renamed"; });
    EXPECT_TRUE(l.panel->allData()->at(3).isDeleted) << "an update does not clear the deleted mark";
    const auto cells = l.Cells();
    // The cell is looked up by the lobby it shows and not by position, so this check does not
    // depend on the order of the active cells.
    const auto renamed = std::find_if(cells.begin(), cells.end(), [](auto* c) { return c->data().id == "y"; });
    ASSERT_NE(renamed, cells.end());
    EXPECT_EQ((*renamed)->data().title, "Renamed") << "the shown cell is refreshed in place";

    // A lobby of another mode than the filter is kept but not shown until the filter is cleared.
    l.ChooseMode("RolePlaying");
    // Waits on the size of the full record, since the shown list must not change while the filter
    // is set.
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("c", "Commando", 0, false) + "]",
           [&] { return l.panel->allData()->size() == 6; });
    EXPECT_EQ(l.Shown(), "x");
    l.panel->OnClickAllButton();
    // The hidden lobby has kept its place at the end, and the removed y is still listed.
    EXPECT_EQ(l.Shown(), "A,v,x,y,z,c");
}

// An update that takes a shown lobby out of the filter or brings one into it changes the shown
// list and its cells; an update of a lobby the filter hides changes only the record.
TEST(LobbyListPage, ThreadedUpdatesMoveLobbiesInAndOutOfTheFilter) {
    LobbyClient l;
    l.ChooseMode("RolePlaying");
    ASSERT_EQ(l.Shown(), "x");
    // Moves x from mode 2 to mode 1. The wait reads the record at index 1 because the shown list
    // is about to become empty.
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("x", "NowGod", 1, false) + "]",
           [&] { return l.panel->allData()->at(1).setupType != Mafia::Domain::Enums::SetupType(2); });
    EXPECT_EQ(l.Shown(), "");
    EXPECT_TRUE(l.Cells().empty()) << "the list's count follows the lobby leaving it";
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("y", "HiddenRename", 1, false) + "]",
           [&] { return l.panel->allData()->at(2).title == "HiddenRename"; });
    // The record at index 2 has its new title, yet y still has mode 1 and must stay out of the
    // list.
    EXPECT_EQ(l.Shown(), "");
    l.Push("LobbyAddedOrUpdated", "[" + LobbyJson("x", "Back", 2, false) + "]",
           [&] { return l.panel->allData()->at(1).title == "Back"; });
    EXPECT_EQ(l.Shown(), "x");
    const auto cells = l.Cells();
    // Asserted, because the next line reads the first cell.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->data().title, "Back");
    l.Push("LobbyRemoved", R"(["x","closed"])", [&] { return l.panel->allData()->at(1).isDeleted; });
    // In the full record x is at index 1, but in the filtered list at index 0; both places need
    // the mark, so both are checked.
    EXPECT_TRUE(l.panel->scroll()->lobbyModels().at(0).isDeleted) << "the shown entry carries the deleted mark";
}

// Each case starts its own client, so neither the box nor the joined state of one case can affect
// the other.
TEST(LobbyListPage, ThreadedAJoinThatFailsShowsItsBoxWhoseButtonFetchesTheListAgain) {
    struct Case {
        const char* id;
        const char* text;
    };
    // Lobby x gets code 46 and the text that the lobby is full; y falls through to the general
    // route with code 48 and the text that it was not found.
    const Case cases[] = {{"x", "لابی مورد نظر پر است"}, {"y", "لابی مورد نظر یافت نشد"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        LobbyClient l;
        const auto fetches = l.client.RequestsTo("FriendlyGames/GetLobbies");
        // Joins with the panel's own entry for that id, as if its cell had been pressed.
        for (const auto& lobby : *l.panel->allData())
            if (lobby.id == c.id) l.panel->JoinToLobby(lobby);
        // Read without a step in between: joined() already holds when JoinToLobby returns, before
        // the refusal is shown.
        EXPECT_TRUE(l.panel->joined());
        ASSERT_TRUE(l.client.WaitForScreen(c.text)) << l.client.Screen();
        EXPECT_NE(l.client.Screen().find("خطا"), std::string::npos);
        ASSERT_TRUE(l.client.Run({"press button1"})) << l.client.output();
        // Greater than the earlier count, so the fetch made while the page opened cannot satisfy
        // it.
        EXPECT_TRUE(l.client.StepUntil([&] { return l.client.RequestsTo("FriendlyGames/GetLobbies") > fetches; }));
    }
}

// A new client for each value, because the trusted flag arrives with the account data at start-up.
TEST(LobbyListPage, ThreadedOnlyATrustedPlayerSeesTheGhostButton) {
    for (const bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "trusted" : "not trusted");
        LobbyClient l(trusted);
        for (auto* cell : l.Cells()) {
            // The button object is there for both kinds of player; what differs is whether it is
            // active, so a missing object is a failure in both cases.
            auto* ghost = cell->gameObject().Find("_joinAsGhostButton");
            ASSERT_NE(ghost, nullptr);
            EXPECT_EQ(ghost->activeSelf(), trusted);
        }
    }
}

// A locked RolePlaying lobby "p" with its own setup, and its levels.
std::string DialogLobbies() {
    // Begins with a comma because it is appended to the fixed list. Its three roles and its title
    // are what the roles dialog is checked against.
    return R"(,{"creatorDisplayName":"مینا","hasPassword":true,"id":"p","requiredUserCount":10,"setupType":2,)"
           R"("title":"Locked","userCount":3,"moderatorCount":1,"level":1,"customGameRoles":[0,100,200],)"
           R"("customGameTitle":"سناریو","isVip":false})";
}
// Ends with a comma because the fixed routes follow. The join route needs both id and password: a
// join for "p" without "1234" falls through to the general refusal with code 48.
std::string DialogRoutes() {
    return R"({"method":"POST","path":"/api/v1/FriendlyGames/JoinLobby","when":{"body":{"id":"p","password":"1234"}},)"
           R"("body":)" + Envelope(R"({"id":"p","setupType":2})") + "}," +
           R"({"method":"GET","path":"/api/v1/FriendlyGames/GetLobbyLevels","body":)" +
           Envelope(R"({"playedHours":20,"levels":[{"level":3,"maxHours":60},{"level":1,"maxHours":10},)"
                    R"({"level":2,"maxHours":30}]})") + "},";
}

// The reference leads into the panel's list, so use it at once and not after a push or refresh. An
// unknown id throws, which gtest reports as a failure of the test.
const Mafia::Services::FriendlyGames::Models::LobbyServiceOutput& LobbyById(const LobbiesPagePanel& panel,
                                                                            const std::string& id) {
    for (const auto& lobby : *panel.allData())
        if (lobby.id == id) return lobby;
    throw std::out_of_range(id);
}

// The last matching dialog in the scene, or null when there is none.
template <class T>
T* Dialog(ClientTest::Client& client) {
    auto dialogs = client.t.scene().FindObjectsOfType<T>(false);
    return dialogs.empty() ? nullptr : dialogs.back();
}

TEST(LobbyListPage, ThreadedALockedLobbyAsksForItsPasswordAndJoinsWithIt) {
    LobbyClient l(false, DialogLobbies(), DialogRoutes());
    std::vector<std::string> joined;
    // The subscription is kept in a local so that it lives as long as the test, and it is declared
    // after the vector so that it ends first; its callback writes into that vector.
    auto subscription = l.panel->lobbyJoined.SubscribeScoped([&](const auto& details) { joined.push_back(details.id); });
    using Mafia::Presentation::Main::Dialogs::LobbyPasswordDialogBox;

    // The prompt names the lobby; its button with an empty password hides it and sends nothing.
    l.panel->JoinToLobby(LobbyById(*l.panel, "p"));
    ASSERT_TRUE(l.client.StepUntil([&] { return Dialog<LobbyPasswordDialogBox>(l.client) != nullptr; }));
    auto* prompt = Dialog<LobbyPasswordDialogBox>(l.client);
    EXPECT_EQ(prompt->_lobbyNameText->persianText(), "Locked");
    EXPECT_EQ(prompt->_creatorText->persianText(), "مینا");
    EXPECT_NE(l.client.Screen().find("اختصاصی"), std::string::npos) << l.client.Screen();
    ASSERT_TRUE(l.client.Run({"press _requestJoiningButton"}, 30));
    EXPECT_EQ(Dialog<LobbyPasswordDialogBox>(l.client), nullptr);
    // The prompt has closed without a join, so a later count of one belongs wholly to the second
    // try.
    EXPECT_EQ(l.client.RequestsTo("FriendlyGames/JoinLobby"), 0u);

    // Typed, the password goes with the join, whose details go on to the lobby room.
    l.panel->JoinToLobby(LobbyById(*l.panel, "p"));
    ASSERT_TRUE(l.client.Run({"type _passwordField 1234", "press _requestJoiningButton"}, 30)) << l.client.output();
    ASSERT_TRUE(l.client.StepUntil([&] { return !joined.empty(); })) << l.client.Screen();
    // One event with the id from the join's answer: the details are announced once.
    EXPECT_EQ(joined, std::vector<std::string>{"p"});
    EXPECT_EQ(l.client.RequestsTo("FriendlyGames/JoinLobby"), 1u);
}

TEST(LobbyListPage, ThreadedTheModeShowsARolePlayingLobbysRolesAndTheBadgeItsLevels) {
    LobbyClient l(false, DialogLobbies(), DialogRoutes());
    using Mafia::Presentation::Main::Dialogs::LobbyLevelsDialogBox;
    using Mafia::Presentation::Main::Dialogs::RolesDialogBox;
    auto* scroll = l.panel->scroll();

    scroll->infoOnClick(LobbyById(*l.panel, "A"));  // a Commando lobby has no roles to show
    // A dialog that should not appear cannot be waited for, so a few steps pass before its absence
    // is checked.
    l.client.t.Step(5);
    EXPECT_EQ(Dialog<RolesDialogBox>(l.client), nullptr);

    scroll->infoOnClick(LobbyById(*l.panel, "p"));
    ASSERT_TRUE(l.client.StepUntil([&] { return Dialog<RolesDialogBox>(l.client) != nullptr; }));
    auto* roles = Dialog<RolesDialogBox>(l.client);
    EXPECT_EQ(roles->_captionText->persianText(), "سناریو");
    std::size_t shown = 0;
    // The dialog may hold more role views than the lobby has roles, so the active ones are
    // counted: three for the roles 0, 100 and 200.
    for (auto* view : roles->roles()) shown += view->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3u);
    // Role 0 comes first in the lobby's list, so the first view shows its icon.
    EXPECT_EQ(roles->roles().front()->sprite(), "roles/role-playing/godfather-icon");
    // Closed before the levels are opened, so that the two dialogs do not overlap.
    roles->Close();

    // Levels 10, 30 and 60 hours (sent out of order) with 20 played.
    scroll->lobbyLevelOnClick(LobbyById(*l.panel, "p"));
    ASSERT_TRUE(l.client.StepUntil([&] { return Dialog<LobbyLevelsDialogBox>(l.client) != nullptr; }));
    l.client.t.Step(2);
    std::vector<float> fills;
    for (auto* bar : Dialog<LobbyLevelsDialogBox>(l.client)->fillAmounts()) fills.push_back(bar->fillAmount());
    // Sorted, the limits are 10, 30 and 60. With 20 hours the first bar is full, the second is (20
    // - 10) / (30 - 10) = 0.5 and the third has not begun. The last two of the five bars have no
    // level and stay empty. These values are exact in a float, so plain equality works.
    EXPECT_EQ(fills, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
    // Kept in a local so that the iterators below belong to one list that stays alive until the
    // last check.
    const auto requests = l.client.server.requests();
    const auto asked = std::find_if(requests.begin(), requests.end(),
                                    [](const auto& r) { return r.path == "/api/v1/FriendlyGames/GetLobbyLevels"; });
    ASSERT_NE(asked, requests.end());
    // The levels are asked for the pressed lobby, with its id in the query string.
    EXPECT_EQ(asked->queryValue("lobbyId"), std::string("p"));
}

}  // namespace
