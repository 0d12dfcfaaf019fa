/*
 * Drives page, panel and popup navigation through a NavigationService built on a TestEngine, and
 * checks both the resulting stacks and the exact order of the open and close hooks. The page,
 * panel and popup doubles write their hook calls into one shared journal, which the fixture
 * empties after start-up and the tests clear again before a step they want to measure. The fixture
 * builds its pages and panels first and initializes the service last. Popups are made inside the
 * tests, and a frame is stepped where their destruction has to be finished.
 */
#include "engine/TestEngine.hpp"

#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputDriver.hpp"
#include "persistence_support.hpp"

#include <gtest/gtest.h>

using namespace enginetest;
using namespace Mafia::Services::Navigation;
using Mafia::Services::Enums::PageType;

namespace {

using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal must live longer than the page.
class TestPage : public Page {
public:
    explicit TestPage(Journal& j) : _j(j) {}

protected:
    // An entry is the hook's name plus the object's name, so the page on object "Home" gives "open
    // Home".
    void OnOpen() override { _j.push_back("open " + gameObject().name()); }
    void OnClose() override { _j.push_back("close " + gameObject().name()); }

private:
    Journal& _j;
};

// Writes entries in the same form as TestPage, so one list shows how panel and page hooks
// interleave.
class TestPanel : public PagePanel {
public:
    explicit TestPanel(Journal& j) : _j(j) {}

protected:
    void OnOpen() override { _j.push_back("open " + gameObject().name()); }
    void OnClose() override { _j.push_back("close " + gameObject().name()); }

private:
    Journal& _j;
};

// A popup whose public flags let a test choose a failing close or a close that never finishes.
class TestPopup : public Popup {
public:
    explicit TestPopup(Journal& j) : _j(j) {}
    bool failOnClose = false;
    bool closing = false;  // its closing animation playing
    // Answers from the flag alone, so a popup stays in its closing state for as long as the test
    // wants, with no animation running.
    bool isClosing() const override { return closing; }

protected:
    void OnClose() override {
        // The text is fixed and does not name the object, so with several popups the journal tells
        // that one closed but not which.
        _j.push_back("close popup");
        // Thrown after the entry is written, so a failing close still leaves its trace in the
        // journal.
        if (failOnClose) throw std::runtime_error("broken close");
    }

private:
    Journal& _j;
};

class NavigationFlow : public ::testing::Test {
protected:
    NavigationFlow() {
        debugger = std::make_shared<PersistenceTest::RecordingDebugger>();
        // The engine pointer uses the aliasing constructor with an empty owner: it points at the
        // engine but does not keep it alive. The fixture's TestEngine owns the engine and has to
        // outlast the service's use of it.
        service = std::make_shared<NavigationService>(
            PageType::StartPage, true, debugger, std::shared_ptr<engine::Engine>(std::shared_ptr<void>(), t.engine.get()));
        start = &AddPage("Start", PageType::StartPage);
        home = &AddPage("Home", PageType::HomePage);
        lobby = &AddPage("Lobby", PageType::Lobby);
        // The home page has three panels; the second one opens with the page.
        for (const char* name : {"Menu", "Shop", "Groups"}) {
            auto& panel = home->gameObject().CreateChild(name).AddComponent<TestPanel>(j);
            panel.Construct(service);
            panels.push_back(&panel);
        }
        // The active panel is the second one on purpose. Were it the first, a test could not tell
        // "the active panel opens" from "the first panel found stays open".
        home->activePagePanel = panels[1];
        service->Initialize();
        // Drops what the start-up wrote, so each test begins with an empty journal.
        j.clear();
    }
    // Sets the type before Construct passes in the service. Tests later reach the page by that
    // type, through Open and Get.
    TestPage& AddPage(const std::string& name, PageType type) {
        auto& page = t.scene().CreateObject(name).AddComponent<TestPage>(j);
        page.type = type;
        page.Construct(service);
        return page;
    }
    // Makes the popup without opening it; the test calls OpenPopup itself. The flag decides
    // whether Back may close it.
    TestPopup& MakePopup(bool closable) {
        auto& popup = t.scene().CreateObject("popup").AddComponent<TestPopup>(j);
        popup.isNavigationClosable = closable;
        popup.Construct(service);
        return popup;
    }
    // Lists the history from oldest to newest, so the page on top comes last: {"Start", "Home"}
    // means Home is showing over Start.
    std::vector<std::string> Pages() {
        std::vector<std::string> out;
        for (auto* p : service->pageStack()) out.push_back(p->gameObject().name());
        return out;
    }

    // Members are destroyed in reverse order, so declaring this before the engine keeps the
    // reference inside the pages valid during teardown.
    Journal j;  // outlives the engine
    TestEngine t;
    std::shared_ptr<PersistenceTest::RecordingDebugger> debugger;
    std::shared_ptr<NavigationService> service;
    // These pointers own nothing: the objects belong to the scene and go with it.
    TestPage* start;
    TestPage* home;
    TestPage* lobby;
    std::vector<TestPanel*> panels;
};

}  // namespace

TEST_F(NavigationFlow, InitializeClosesEveryPageAndOpensTheStartPage) {
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_FALSE(lobby->gameObject().activeSelf());
    EXPECT_EQ(Pages(), (Journal{"Start"}));
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Start"})) << "back never leaves the first page of the history";
    EXPECT_TRUE(start->gameObject().activeSelf());
}

TEST_F(NavigationFlow, OpeningAPageInitialisesItsPanelsAndBackWalksPanelsThenPages) {
    service->Open(PageType::HomePage);
    // The old page closes first, then the new page's active panel opens, and the page's own open
    // hook comes last. Groups ends up inactive without a close entry here.
    EXPECT_EQ(j, (Journal{"close Start", "open Shop", "open Home"}));
    EXPECT_TRUE(panels[0]->gameObject().activeSelf()) << "the first panel found is not closed";
    EXPECT_FALSE(panels[2]->gameObject().activeSelf()) << "the others are";
    EXPECT_TRUE(panels[1]->gameObject().activeSelf()) << "the active panel opens";
    EXPECT_EQ(service->lastPagePanel(), panels[1]);

    // The panel stack is now Shop with Groups on top. The first Back drops Groups and reopens
    // Shop; the second finds no earlier panel and leaves the page.
    service->OpenPagePanel(*panels[2]);
    j.clear();
    service->Back();
    EXPECT_EQ(j, (Journal{"close Groups", "open Shop"})) << "back over panels reopens the previous panel";
    EXPECT_EQ(service->lastPagePanel(), panels[2]) << "back does not change the last opened panel";
    j.clear();
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Start"}));
    EXPECT_EQ(j, (Journal{"close Home", "open Start"}));

    service->Open(PageType::HomePage);
    service->OpenPagePanel(*panels[2]);  // left on another panel...
    service->Open(PageType::Lobby);
    service->Back();
    ASSERT_FALSE(service->panelStack().empty());
    EXPECT_EQ(service->panelStack().back(), panels[1]) << "...a page reopens with its active panel";
    EXPECT_FALSE(panels[2]->gameObject().activeSelf());
}

TEST_F(NavigationFlow, HistoryRules) {
    service->Open(PageType::HomePage);
    j.clear();
    service->Open(PageType::HomePage);
    EXPECT_TRUE(j.empty()) << "opening the page on top does nothing";

    service->Open(PageType::Lobby);
    service->Open(PageType::HomePage);
    // Two Backs then undo the upper Home and Lobby, which leaves Start and Home.
    EXPECT_EQ(Pages(), (Journal{"Start", "Home", "Lobby", "Home"})) << "a page deeper in the history is pushed again";
    service->Back();
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Start", "Home"}));

    j.clear();
    service->OpenAsPrimary(PageType::HomePage);
    EXPECT_TRUE(j.empty()) << "the page on top is neither closed nor reopened";
    // Opening as primary drops the history beneath, so Start is gone and the next Back has nowhere
    // to go.
    EXPECT_EQ(Pages(), (Journal{"Home"}));
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Home"}));
}

TEST_F(NavigationFlow, OpeningAnUnregisteredPageFailsBeforeClosingTheVisibleOne) {
    // The fixture adds no Tutorial page. The empty journal below shows that the lookup fails
    // before any hook runs.
    EXPECT_THROW(service->Open(PageType::Tutorial), std::out_of_range);
    EXPECT_THROW(service->Get(PageType::Tutorial), std::out_of_range);
    EXPECT_TRUE(start->gameObject().activeSelf()) << "the screen is never left without a page";
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(&service->Get(PageType::Lobby), lobby);
}

TEST_F(NavigationFlow, BlockedStopsNavigationButNotPopups) {
    service->set_Blocked(true);
    // While blocked, these calls return quietly: no exception, no history change and no journal
    // entry.
    service->Open(PageType::HomePage);
    service->OpenAsPrimary(PageType::Lobby);
    service->OpenPagePanel(*panels[0]);
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Start"}));
    EXPECT_TRUE(j.empty());
    auto& popup = MakePopup(true);
    service->OpenPopup(popup);
    EXPECT_EQ(service->popupCount(), 1u);
    service->ClosePopup(popup);
    EXPECT_EQ(service->popupCount(), 0u);
    service->set_Blocked(false);
    service->Open(PageType::HomePage);
    EXPECT_EQ(Pages(), (Journal{"Start", "Home"}));
}

TEST_F(NavigationFlow, BackWithPopups) {
    service->Open(PageType::HomePage);
    auto& closable = MakePopup(true);
    auto& sticky = MakePopup(false);
    service->OpenPopup(closable);
    service->OpenPopup(sticky);
    j.clear();
    service->Back();
    EXPECT_TRUE(j.empty()) << "a non-closable popup on top swallows the back key";
    EXPECT_EQ(Pages(), (Journal{"Start", "Home"}));

    // The closable flag limits the back key only; a direct ClosePopup closes a sticky popup too.
    service->ClosePopup(sticky);
    t.Step();
    EXPECT_EQ(service->popupCount(), 1u);
    service->Back();
    t.Step();
    EXPECT_EQ(service->popupCount(), 0u);
    EXPECT_EQ(Pages(), (Journal{"Start", "Home"})) << "closing a popup by back leaves the pages alone";
    EXPECT_EQ(t.scene().FindObjectsOfType<TestPopup>(true).size(), 0u) << "closed popups are destroyed";
}

// A box on its way out (its closing animation playing) no longer holds the back key: the back
// reaches the popup beneath it, or the pages when there is none.
TEST_F(NavigationFlow, BackPassesByPopupsOnTheirWayOut) {
    service->Open(PageType::Lobby);
    auto& closable = MakePopup(true);
    auto& sticky = MakePopup(false);
    service->OpenPopup(closable);
    service->OpenPopup(sticky);
    // The popup is still on the stack and active; this flag is all that makes Back skip it.
    sticky.closing = true;
    j.clear();
    service->Back();
    EXPECT_EQ(j, (Journal{"close popup"})) << "the closable popup beneath closes";
    EXPECT_EQ(Pages(), (Journal{"Start", "Lobby"}));

    t.Step();
    service->Back();
    EXPECT_EQ(Pages(), (Journal{"Start"})) << "only the closing one left: back reaches the pages";
    EXPECT_TRUE(sticky.gameObject().activeSelf()) << "the closing popup finishes on its own";
}

TEST_F(NavigationFlow, ClosingPopupsThatAreNotShownOrFailToClose) {
    auto& stray = MakePopup(true);
    // Closing a popup that was never opened neither runs its close hook nor destroys it, so the
    // same object can be opened further down.
    service->ClosePopup(stray);
    t.Step();
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(stray.IsDestroying()) << "a popup that is not on the stack stays alive";

    stray.failOnClose = true;
    service->OpenPopup(stray);
    service->ClosePopup(stray);
    service->ClosePopup(stray);  // the second close does nothing
    EXPECT_EQ(j, (Journal{"close popup"}));
    // The exception is caught and logged with its message, so it does not reach the caller of
    // ClosePopup.
    EXPECT_TRUE(t.engine->log().Contains("Popup: broken close"));
    EXPECT_EQ(service->popupCount(), 0u);
    EXPECT_TRUE(stray.IsDestroying()) << "a failing close still destroys the popup";
}

TEST_F(NavigationFlow, PrintStackListsPagesAndPanelsFromTheTop) {
    service->Open(PageType::HomePage);
    service->OpenPagePanel(*panels[2]);
    debugger->lines.clear();
    service->PrintStack();
    ASSERT_EQ(debugger->lines.size(), 1u);
    // Both stacks go out as one debugger line, newest first. Pages appear by their type
    // ("HomePage", though the object is "Home"), panels by their object name.
    EXPECT_EQ(debugger->lines[0], "PageStack: \nHomePage, StartPage\n\nPagePanelStack: \nGroups, Shop");
}

TEST_F(NavigationFlow, TheBackKeyGoesBackOnTheFrameItWentDown) {
    engine::ui::EventSystem::Ensure(*t.engine);
    service->Open(PageType::HomePage);
    engine::ui::InputDriver driver(*t.engine);
    driver.PressBack();
    t.Step();  // the key goes down in this frame's input phase
    // The test calls Tick by hand after the frame, when the key press has already reached the
    // input state.
    service->Tick();
    EXPECT_EQ(Pages(), (Journal{"Start"}));
    t.Step();
    service->Tick();
    EXPECT_EQ(Pages(), (Journal{"Start"})) << "one press, one step back";
}

// What the screen shows comes from here: the open page on top of the history, and the popups
// opened and not yet gone, in the order they opened; a popup made but never opened, hidden, or
// destroyed without a close is not among them.
TEST_F(NavigationFlow, TheOpenPageAndTheOpenPopupsAreWhatThePlayerSees) {
    EXPECT_EQ(service->openPage(), start);
    service->Open(PageType::HomePage);
    EXPECT_EQ(service->openPage(), home);
    service->Back();
    EXPECT_EQ(service->openPage(), start);
    // The closed page no longer counts as open, and a later Open still works from this state.
    service->CloseAll();
    EXPECT_EQ(service->openPage(), nullptr) << "a history whose top page is closed shows no page";
    service->Open(PageType::Lobby);
    EXPECT_EQ(service->openPage(), lobby);

    auto& first = MakePopup(true);
    auto& second = MakePopup(false);
    auto& hidden = MakePopup(true);
    auto& destroyed = MakePopup(true);
    auto& neverOpened = MakePopup(true);
    for (auto* popup : {&first, &second, &hidden, &destroyed}) service->OpenPopup(*popup);
    // Hidden and destroyed popups were both opened and never closed through the service, yet
    // neither may be listed. Of the four opened, first and second remain, in opening order.
    hidden.gameObject().SetActive(false);
    t.engine->Destroy(destroyed.gameObject());
    EXPECT_EQ(service->openPopups(), (std::vector<Popup*>{&first, &second}));
    EXPECT_FALSE(neverOpened.IsDestroying());

    service->ClosePopup(first);
    EXPECT_EQ(service->openPopups(), (std::vector<Popup*>{&second})) << "a closed popup goes at once";
    t.Step();
    EXPECT_EQ(service->openPopups(), (std::vector<Popup*>{&second}));
}
