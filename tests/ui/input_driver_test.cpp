/*
 * Drives a small login screen through InputDriver, which turns a name, a path or a point into the
 * input a player would give. An action is checked when it is called: it either queues its events
 * or returns a result whose reason says why it cannot happen. Step then runs a frame and delivers
 * what was queued, so the tests act, step and only then read the counters and fields. The
 * fixture's scene also holds the objects on which actions must be refused.
 */
#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

using namespace uitest;

class InputDriverTest : public UiTest {
protected:
    // Rows 100 apart hold controls 80 high, so none of them covers the next and a refusal comes
    // from the fault given to that control alone.
    InputDriverTest() : driver(*te.engine) {
        auto& login = MakeTarget(canvasObject(), "Login", {0, 0, 1080, 1000}).gameObject();
        userName = &MakeField(login, "userName", 100);
        password = &MakeField(login, "password", 200);
        password->set_contentType(InputField::ContentType::Password);
        submit = &MakeButton(login, "submit", 300);
        MakeButton(login, "help", 400).gameObject().SetActive(false);
        MakeButton(login, "disabled", 500).set_interactable(false);
        auto& grouped = MakeTarget(login, "Group", {0, 600, 1080, 100}).gameObject();
        // The button under this group stays active and interactable itself; the refusal has to
        // come from its ancestor.
        grouped.AddComponent<CanvasGroup>().set_blocksRaycasts(false);
        MakeButton(grouped, "grouped", 0);
        MakeButton(login, "ok", 700);
        // A second active 'ok' under another parent makes the bare name ambiguous.
        MakeButton(MakeTarget(login, "Other", {0, 800, 1080, 100}).gameObject(), "ok", 0);
        auto& hidden = MakeTarget(canvasObject(), "Hidden", {0, 1000, 100, 100}).gameObject();
        MakeButton(hidden, "child", 0);
        // Only the parent is switched off, so the child's refusal must name the ancestor.
        hidden.SetActive(false);
        MakeButton(canvasObject(), "covered", 1200);
        // Made after 'covered' and spanning 1150 to 1350, it lies over the button at 1200 to 1280,
        // centre included.
        MakeTarget(canvasObject(), "Overlay", {0, 1150, 1080, 200});
        auto& modeRect = MakeTarget(login, "mode", {600, 300, 300, 80});
        mode = &modeRect.gameObject().AddComponent<Dropdown>();
        mode->AddOptions(std::vector<std::string>{"Commando", "Interrogator"});
        submit->onClick.Subscribe([this] { ++clicks; });
    }
    Button& MakeButton(engine::GameObject& parent, const std::string& name, float y) {
        return MakeTarget(parent, name, {0, y, 300, 80}).gameObject().AddComponent<Button>();
    }
    InputField& MakeField(engine::GameObject& parent, const std::string& name, float y) {
        auto& field = MakeTarget(parent, name, {0, y, 500, 80}).gameObject().AddComponent<InputField>();
        // The text fills the field through its anchors and shows what the field displays, which
        // for the password differs from what it holds.
        field.set_textComponent(&MakeRect(field.gameObject(), "Text", {0, 0}, {1, 1}).gameObject().AddComponent<Text>());
        return field;
    }

    InputDriver driver;
    InputField* userName = nullptr;
    InputField* password = nullptr;
    Button* submit = nullptr;
    Dropdown* mode = nullptr;
    int clicks = 0;
};

TEST_F(InputDriverTest, ClicksByPathOrNameArriveInTheNextFramesInputPhase) {
    EXPECT_TRUE(driver.Click("Canvas/Login/submit"));
    EXPECT_EQ(clicks, 0) << "queued, not delivered yet";
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.Click("submit"));
    Step();
    EXPECT_EQ(clicks, 2);

    driver.Tap(InputDriver::CenterOf(submit->gameObject()));
    Step();
    EXPECT_EQ(clicks, 3) << "a tap at a point goes through the raycast";
}

TEST_F(InputDriverTest, ActionsThatCannotHappenFailWithAReasonAndQueueNothing) {
    struct Case {
        const char* what;
        DriveResult result;
        const char* reason;
    };
    // All the driver calls run while this array is being filled, before the loop. None is followed
    // by a Step, so a batch queued by any of them would still be pending at the check below.
    const Case cases[] = {
        {"unknown name", driver.Click("nothing"), "no object named 'nothing'"},
        {"unknown path", driver.Click("Canvas/Login/nothing"), "no object at path 'Canvas/Login/nothing'"},
        {"two active objects of one name", driver.Click("ok"), "ambiguous: 2 active objects"},
        {"inactive object", driver.Click("help"), "'Canvas/Login/help': the object is inactive"},
        {"inactive ancestor", driver.Click("Canvas/Hidden/child"), "its ancestor 'Canvas/Hidden' is inactive"},
        {"not interactable", driver.Click("disabled"), "'Canvas/Login/disabled' is not interactable"},
        {"canvas group blocking", driver.Click("grouped"), "blocks pointer events"},
        {"covered by an overlay", driver.Click("covered"), "it is covered by 'Canvas/Overlay'"},
        {"nothing handles clicks", driver.Click("Canvas/Login"), "nothing on it or above it handles a click"},
        {"typing into a button", driver.Type("submit", "x"), "it has no InputField"},
        {"option out of range", driver.ChooseOption("mode", 7), "option 7 is out of range (2 options)"},
        {"dragging what cannot move", driver.Drag("submit", {0, 100}), "nothing on it or above it can be dragged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.result.ok);
        EXPECT_NE(c.result.reason.find(c.reason), std::string::npos) << c.result.reason;
    }
    EXPECT_EQ(events->pendingBatches(), 0u);
}

TEST_F(InputDriverTest, TypingFocusesTheFieldRaisesEachStepAndEndsTheEdit) {
    std::vector<std::string> changes, ends;
    userName->onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    userName->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
    // Sets a start text without an event, so the first entry in changes comes from the typing
    // itself.
    userName->SetTextWithoutNotify("old");

    // Six bytes for three letters: the count of changes below shows that typing goes letter by
    // letter and not byte by byte.
    const std::string ali = "\xD8\xB9\xD9\x84\xDB\x8C";  // three letters
    ASSERT_TRUE(driver.Type("userName", ali));
    Step();
    EXPECT_EQ(userName->text(), ali);
    ASSERT_EQ(changes.size(), 4u) << "cleared, then one per letter";
    EXPECT_EQ(changes.front(), "");
    EXPECT_EQ(changes.back(), ali);
    EXPECT_EQ(ends, std::vector<std::string>{ali});
    EXPECT_FALSE(userName->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());

    // With false the old text stays and the new letter is added at its end.
    ASSERT_TRUE(driver.Type("userName", "2", false));
    Step();
    EXPECT_EQ(userName->text(), ali + "2");

    ASSERT_TRUE(driver.Type("password", "secret"));
    Step();
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(password->textComponent()->text(), "******");
}

TEST_F(InputDriverTest, ChoosingAnOptionOpensTheListThenPicksIt) {
    std::vector<int> values;
    mode->onValueChanged.Subscribe([&](int v) { values.push_back(v); });
    // One call spreads over two frames: the first opens the list and the second picks the option,
    // so the value may not change after one Step.
    ASSERT_TRUE(driver.ChooseOption("mode", 1));
    Step();
    EXPECT_TRUE(mode->expanded());
    EXPECT_TRUE(values.empty());
    Step();
    EXPECT_FALSE(mode->expanded());
    EXPECT_EQ(values, std::vector<int>{1});
}

TEST_F(InputDriverTest, BackPressReadsDownForOneFrame) {
    driver.PressBack();
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

// A tap reaches what a finger at the object's centre would reach: a button inside a button
// takes the tap from its parent, and an object that hands the tap to the same button is not
// covered by it.
TEST_F(InputDriverTest, APressIsRefusedWhenAnotherHandlerTakesTheTapAtTheCentre) {
    auto& card = MakeTarget(canvasObject(), "card", {0, 1400, 600, 200}).gameObject();
    auto& cardButton = card.AddComponent<Button>();
    int cardClicks = 0;
    cardButton.onClick.Subscribe([&] { ++cardClicks; });
    auto& inner = MakeButton(card, "innerButton", 0);
    // At its usual 300 by 80 the inner button would miss the card's centre at 300, 100. Enlarged
    // to the card's full size it takes the tap there.
    inner.GetComponent<RectTransform>()->set_sizeDelta({600, 200});
    auto& label = MakeTarget(MakeTarget(canvasObject(), "plain", {700, 1400, 300, 100}).gameObject(), "label", {0, 0, 300, 100});
    // The button sits on the label's parent, so a tap on the label has to travel up to it.
    auto& plainButton = label.gameObject().parent()->AddComponent<Button>();
    int plainClicks = 0;
    plainButton.onClick.Subscribe([&] { ++plainClicks; });

    const auto covered = driver.Click(card);
    EXPECT_FALSE(covered.ok);
    EXPECT_NE(covered.reason.find("covered by 'Canvas/card/innerButton'"), std::string::npos) << covered.reason;
    EXPECT_TRUE(driver.Click(label.gameObject())) << "the label hands its tap to its own button";
    Step();
    EXPECT_EQ(plainClicks, 1);
    // The refused click queued nothing, so the same Step left the card untouched.
    EXPECT_EQ(cardClicks, 0);
}

TEST_F(InputDriverTest, NumberedNamesReachTheKthOfObjectsThatShareAName) {
    auto& list = MakeTarget(canvasObject(), "List", {0, 1400, 1080, 400}).gameObject();
    std::vector<int> clicked;
    for (int i = 0; i < 3; ++i) {
        auto& cell = MakeTarget(list, "cell", {0, static_cast<float>(i) * 100, 1080, 100}).gameObject();
        auto& b = MakeButton(cell, "_selectButton", 0);
        b.onClick.Subscribe([&clicked, i] { clicked.push_back(i); });
        if (i == 1) cell.SetActive(false);  // a recycled cell out of view does not count
    }
    // Numbers count from 1 over the active objects only: the cell with i = 1 is inactive, so #2 is
    // the button made with i = 2 and #1 the one with i = 0.
    EXPECT_TRUE(driver.Click("_selectButton#2"));
    // Each click is delivered before the next is queued, which fixes the order in clicked.
    Step();
    EXPECT_TRUE(driver.Click("cell#1/_selectButton"));
    Step();
    EXPECT_TRUE(driver.Click("Canvas/List/cell#2/_selectButton"));
    Step();
    EXPECT_TRUE(driver.Click("List/cell#1/_selectButton")) << "a path may start at an object of a name, not only a root";
    Step();
    EXPECT_EQ(clicked, (std::vector<int>{2, 0, 2, 0}));

    const auto beyond = driver.Click("_selectButton#3");
    EXPECT_FALSE(beyond.ok);
    EXPECT_NE(beyond.reason.find("2 active objects are named '_selectButton'"), std::string::npos) << beyond.reason;
    const auto ambiguous = driver.Click("_selectButton");
    // The reason for an ambiguous name offers the numbered form as the way to pick one.
    EXPECT_NE(ambiguous.reason.find("_selectButton#1"), std::string::npos) << ambiguous.reason;
}
