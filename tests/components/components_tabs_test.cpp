// The tab bar, built from a layout: clicks switch pages, Initialize opens a tab once.

#include "components_support.hpp"

#include "Scripts/Presentation/Components/TabButton.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ComponentsTest {
namespace {

using namespace Mafia::Presentation::Components;

// A page that notes its hooks, as the pages of a tab bar override them.
class NotingPage : public TabPage {
public:
    // Keeps the hooks in the order they were called, which is how the tests see that a page is
    // closed before it is opened.
    std::vector<std::string> journal;
    // The hook does not touch the opened flag, so openPages checks that flag independently of this
    // journal.
    void OnOpen() override { journal.push_back("open"); }
    void OnClose() override { journal.push_back("close"); }
};

// Describes one tab button with its lit and unlit image. The buttons are 200 wide and start at 100
// + 300 * i, so they cover 100 to 300, 400 to 600 and 700 to 900 and never overlap. Both inner
// images ignore raycasts, so a click lands on the tab's own image and button. References are paths
// from the root, such as "@tab1/on".
std::string TabButtonJson(int i) {
    const std::string n = "tab" + std::to_string(i);
    return R"({ "name": ")" + n + R"(", "components": {
        "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                           "anchoredPosition": [)" + std::to_string(100 + 300 * i) + R"(, 100], "sizeDelta": [200, 100] },
        "Image": {}, "Button": {},
        "TabButton": { "_button": "@)" + n + R"(", "_activeImage": "@)" + n + R"(/on", "_deactiveImage": "@)" + n + R"(/off" } },
      "children": [ { "name": "on", "components": { "Image": { "raycastTarget": false } } },
                    { "name": "off", "components": { "Image": { "raycastTarget": false } } } ] })";
}

class TabScene : public UiScene {
protected:
    // NotingPage has to be registered before the layout is instantiated, because the layout names
    // it. The listener is attached before any test opens a tab, so selected misses nothing. The
    // last Step gives the new components a frame before they are used.
    TabScene() {
        auto registry = engine::ui::MakeEngineComponentRegistry();
        RegisterUiComponents(*registry);
        registry->Register<NotingPage>("NotingPage");
        library = std::make_shared<engine::ui::LayoutLibrary>(registry);
        std::string text = R"({ "name": "Tabs", "root": { "name": "Tabs", "components": {
            "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
            "TabController": { "_tabs": [ { "button": "@tab0", "page": "@page0" },
                                          { "button": "@tab1", "page": "@page1" },
                                          { "button": "@tab2", "page": "@page2" } ] } },
          "children": [)";
        // Every button can end with a comma because the pages follow. The last page must not,
        // since JSON allows no trailing comma.
        for (int i = 0; i < 3; ++i) text += TabButtonJson(i) + ",";
        for (int i = 0; i < 3; ++i)
            text += R"({ "name": "page)" + std::to_string(i) + R"(", "components": { "NotingPage": {} } })" + (i < 2 ? "," : "");
        text += "] } }";
        const auto problems = library->AddFromText(text, "Tabs");
        // This is an EXPECT because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        root = &library->Instantiate("Tabs", t.scene(), canvasObject);
        controller = root->GetComponent<TabController>();
        controller->onSelectTabButton.Subscribe([this](int i) { selected.push_back(i); });
        driver = std::make_unique<engine::ui::InputDriver>(*t.engine);
        Step();
    }
    NotingPage& page(int i) const { return *root->FindChild("page" + std::to_string(i))->GetComponent<NotingPage>(); }
    TabButton& button(int i) const { return *root->FindChild("tab" + std::to_string(i))->GetComponent<TabButton>(); }
    // Which pages are open and which buttons lit, as "o.." and "*.." strings.
    std::string openPages() const {
        std::string s;
        // A page counts as open only when its flag and its active object agree, so a page that is
        // flagged but hidden shows as a dot.
        for (int i = 0; i < 3; ++i) s += page(i).opened && page(i).gameObject().activeSelf() ? 'o' : '.';
        return s;
    }
    std::string litButtons() const {
        std::string s;
        for (int i = 0; i < 3; ++i) {
            const auto& b = button(i);
            // Three things have to hold together: the active image is shown, the other is hidden,
            // and the button tints the active one. A half-switched button therefore counts as
            // unlit.
            const bool lit = b._activeImage->gameObject().activeSelf() && !b._deactiveImage->gameObject().activeSelf() &&
                             b._button->targetGraphic() == b._activeImage;
            s += lit ? '*' : '.';
        }
        return s;
    }
    void Click(int i) {
        auto r = driver->Click("tab" + std::to_string(i));
        // On failure this leaves only Click, not the test that called it, so later checks still
        // run and may fail as well.
        ASSERT_TRUE(r) << r.reason;
        Step(3);
    }

    std::shared_ptr<engine::ui::LayoutLibrary> library;
    engine::GameObject* root = nullptr;
    TabController* controller = nullptr;
    std::unique_ptr<engine::ui::InputDriver> driver;
    std::vector<int> selected;
};

TEST_F(TabScene, NumbersItsTabsInOrder) {
    // The size is asserted first because the loop indexes into the list.
    ASSERT_EQ(controller->tabs().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(button(i).index, i);
        EXPECT_EQ(page(i).index, i);
        EXPECT_EQ(controller->tabs()[static_cast<std::size_t>(i)].page, &page(i));
    }
}

TEST_F(TabScene, InitializeOpensOneTabOnceUnlessRefreshed) {
    // The first argument forces a refresh and the second is the tab to open. Opening first closes
    // every page, then opens the chosen one, which is why page 1 notes a close before its open.
    controller->Initialize(false, 1);
    EXPECT_EQ(openPages(), ".o.");
    EXPECT_EQ(litButtons(), ".*.");
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_EQ(page(0).journal, std::vector<std::string>{"close"}) << "closed although it was never open";
    EXPECT_EQ(page(1).journal, (std::vector<std::string>{"close", "open"}));

    controller->Initialize(false, 2);
    EXPECT_EQ(openPages(), ".o.") << "a second call without refresh does nothing";
    EXPECT_EQ(selected, std::vector<int>{1});

    controller->Initialize(true, 2);
    EXPECT_EQ(openPages(), "..o");
    EXPECT_EQ(litButtons(), "..*");
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
}

TEST_F(TabScene, ClickingATabButtonSwitchesPages) {
    controller->Initialize(false, 0);
    // Drops the entry from Initialize, so that only the clicks are left to compare.
    selected.clear();
    Click(2);
    EXPECT_EQ(openPages(), "..o");
    EXPECT_EQ(litButtons(), "..*") << "the clicked button lights after all were dimmed";
    Click(1);
    EXPECT_EQ(openPages(), ".o.");
    EXPECT_EQ(litButtons(), ".*.");
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    EXPECT_EQ(page(2).journal.back(), "close");
}

TEST_F(TabScene, ATabButtonOwnsItsButtonsClicks) {
    int stray = 0;
    // The tab button's own listener and another one on the same button both run, once each.
    button(0)._button->onClick.Subscribe([&] { ++stray; });
    // Initialize has not been called here, so a click alone is enough to open a tab.
    Click(0);
    EXPECT_EQ(stray, 1);
    EXPECT_EQ(openPages(), "o..");
}

TEST_F(TabScene, AnIndexOutsideTheTabsIsLoggedAndChangesNothing) {
    controller->Initialize(false, 0);
    // The valid indices are 0 to 2, so 3 is the first one past the end. The refresh is forced
    // because a second call without it would return quietly and never reach the index check. Each
    // of the two calls logs one error, and page 0 stays open, so the index is checked before any
    // page is closed.
    controller->Initialize(true, 3);
    controller->Initialize(true, -1);
    EXPECT_EQ(openPages(), "o..");
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace ComponentsTest
