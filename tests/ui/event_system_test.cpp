/*
 * Checks how queued pointer, scroll and key input turns into handler calls, selection, clicks and
 * per-frame key state. The fixture builds a small tree of overlapping targets, and recorder
 * components on them append "name.event" strings to one shared journal. A test queues input, calls
 * Step so the queue is processed, then compares the journal, whose exact order is part of the
 * expectation. Nothing is delivered until Step runs, and the journal must be cleared between
 * phases because it keeps growing.
 */
#include "UiSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventHandlers.hpp"

#include <stdexcept>

using namespace uitest;

namespace {

using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal has to outlive the component. Recorders on
// different objects write to the same vector, which is what makes the order of events across
// objects comparable.
class PointerRecorder : public engine::Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    PointerRecorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override {
        Note("click");
        // The entry is written before the throw, so a throwing click still shows up in the
        // journal.
        if (throwOnClick) throw std::runtime_error("boom");
    }
    bool throwOnClick = false;

private:
    void Note(const char* what) { _journal.push_back(_name + "." + what); }
    Journal& _journal;
    std::string _name;
};

// Kept apart from PointerRecorder so that an object can handle presses without handling drags. The
// button has only the other recorder, so drag and scroll events that start on it go up to the
// panel.
class DragRecorder : public engine::Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    DragRecorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnInitializePotentialDrag(PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    // Only y is recorded, cut to a whole number, so drags in these tests have to move vertically
    // to be told apart.
    void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(static_cast<int>(e.position.y))); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnScroll(PointerEventData& e) override { Note("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y))); }

private:
    void Note(const std::string& what) { _journal.push_back(_name + "." + what); }
    Journal& _journal;
    std::string _name;
};

// Records the frames in which the back key reads down, held and up.
class BackKeyProbe : public engine::Component {
public:
    std::vector<std::uint64_t> down, held, up;

protected:
    void Update() override {
        // Update stores the frame number rather than a flag, so a test can prove both when a state
        // was seen and that it lasted one frame.
        const auto frame = engine().time().frameCount;
        if (Input::GetKeyDown(KeyCode::Escape)) down.push_back(frame);
        if (Input::GetKey(KeyCode::Escape)) held.push_back(frame);
        if (Input::GetKeyUp(KeyCode::Escape)) up.push_back(frame);
    }
};

}  // namespace

// A panel (0..500) with a card (100..300) holding a button (150..200), and an overlay
// (0..120) above the panel; the panel takes clicks and drags.
class EventSystemTest : public UiTest {
protected:
    // Rectangles are x, y, width, height relative to the parent: the button's 50 inside a card at
    // 100 gives 150..200 on the canvas. The overlay is created after the panel under the same
    // parent, which puts it on top where they overlap.
    EventSystemTest() {
        panel = &MakeTarget(canvasObject(), "Panel", {0, 0, 500, 500});
        panel->gameObject().AddComponent<PointerRecorder>(journal, "Panel");
        panel->gameObject().AddComponent<DragRecorder>(journal, "Panel");
        card = &MakeTarget(panel->gameObject(), "Card", {100, 100, 200, 200});
        auto& buttonImage = MakeTarget(card->gameObject(), "Button", {50, 50, 50, 50});
        button = &buttonImage.gameObject().AddComponent<Button>();
        buttonImage.gameObject().AddComponent<PointerRecorder>(journal, "Button");
        button->onClick.Subscribe([this] { ++clicks; });
        overlay = &MakeTarget(canvasObject(), "Overlay", {0, 0, 120, 120});
    }
    // Press and release are queued without a frame break, so a single Step plays the whole tap,
    // from enter to exit.
    void Tap(Vector2 at) {
        events->QueuePointerDown(0, at);
        events->QueuePointerUp(0, at);
        Step();
    }

    Journal journal;
    Image* panel = nullptr;
    Image* card = nullptr;
    Image* overlay = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, TapGoesToTheTopmostTargetAndBubblesToTheFirstHandler) {
    EXPECT_EQ(events->RaycastTopmost({160, 160}), &button->gameObject());
    EXPECT_EQ(events->RaycastTopmost({110, 110}), &overlay->gameObject()) << "a later sibling lies on top";

    Tap({160, 160});
    // Enter and exit reach every handler up the parent chain, but down, up and click stop at the
    // first object that handles them, so there is no "Panel.down". The search is made per event
    // type: the button has no drag handler, hence "Panel.initDrag".
    EXPECT_EQ(journal, (Journal{"Button.enter", "Panel.enter", "Button.down", "Panel.initDrag", "Button.up",
                                "Button.click", "Button.exit", "Panel.exit"}));
    EXPECT_EQ(clicks, 1);

    journal.clear();
    Tap({250, 250});  // on the card, which handles nothing: the panel above it does
    EXPECT_EQ(journal, (Journal{"Panel.enter", "Panel.down", "Panel.initDrag", "Panel.up", "Panel.click", "Panel.exit"}));

    journal.clear();
    Tap({110, 110});  // the overlay, with nothing above it that handles anything
    EXPECT_TRUE(journal.empty());
    overlay->set_raycastTarget(false);
    Tap({110, 110});
    // Index 4 is the click, after enter, down, initDrag and up.
    EXPECT_EQ(journal.at(4), "Panel.click") << "without the overlay as a target the tap reaches the card's panel";
}

TEST_F(EventSystemTest, CanvasGroupsBlockHitsAndInteractionAndMultiplyAlpha) {
    auto& group = card->gameObject().AddComponent<CanvasGroup>();
    group.set_blocksRaycasts(false);
    EXPECT_EQ(events->RaycastTopmost({160, 160}), &panel->gameObject()) << "the card's subtree takes no hits";
    Tap({160, 160});
    EXPECT_EQ(clicks, 0);

    group.set_blocksRaycasts(true);
    group.set_interactable(false);
    Tap({160, 160});
    EXPECT_EQ(clicks, 0) << "the button takes the click but is not interactable";
    // IsInteractable includes the groups above the button, while interactable is the button's own
    // flag, which the group leaves untouched.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->interactable());
    group.set_interactable(true);
    Tap({160, 160});
    EXPECT_EQ(clicks, 1);

    auto& outer = panel->gameObject().AddComponent<CanvasGroup>();
    outer.set_alpha(0.5f);
    group.set_alpha(0.5f);
    auto* buttonImage = button->GetComponent<Image>();
    buttonImage->set_color({1, 1, 1, 0.8f});
    // The colour's alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. Once the inner group
    // ignores its parents, the outer factor drops out: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(buttonImage->effectiveAlpha(), 0.2f, 1e-6f);
    group.set_ignoreParentGroups(true);
    EXPECT_NEAR(buttonImage->effectiveAlpha(), 0.4f, 1e-6f);
    outer.set_interactable(false);
    EXPECT_TRUE(button->IsInteractable()) << "groups above an ignoring group do not count";

    button->gameObject().SetActive(false);
    EXPECT_EQ(events->RaycastTopmost({160, 160}), &card->gameObject()) << "inactive objects take no hits";
}

TEST_F(EventSystemTest, DragPastTheThresholdTakesThePressFromTheButton) {
    events->QueuePointerDown(0, {160, 160});
    // Frame breaks split the queue into four frames: press, move to 165, move to 190, move to 220
    // with release. The two Step(2) calls below each play half of them.
    events->QueueFrameBreak();
    events->QueuePointerMove(0, {160, 165});  // within the 10 px threshold
    events->QueueFrameBreak();
    events->QueuePointerMove(0, {160, 190});
    events->QueueFrameBreak();
    events->QueuePointerMove(0, {160, 220});
    events->QueuePointerUp(0, {160, 220});
    Step(2);
    // A move of 5 px leaves the press with the button and starts no drag.
    EXPECT_EQ(journal, (Journal{"Button.enter", "Panel.enter", "Button.down", "Panel.initDrag"}));
    journal.clear();
    Step(2);
    // At 220 the pointer has left the button (150..200) but is still over the panel.
    EXPECT_EQ(journal, (Journal{"Panel.beginDrag", "Button.up", "Panel.drag 190", "Button.exit", "Panel.drag 220",
                                "Panel.endDrag", "Panel.exit"}));
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
}

TEST_F(EventSystemTest, ScrollBubblesAndPressingElsewhereClearsTheSelection) {
    events->QueueScroll({160, 160}, {0, 3});
    Step();
    // A scroll alone produces no enter or exit entries.
    EXPECT_EQ(journal, (Journal{"Panel.scroll 3"}));

    Tap({160, 160});
    EXPECT_EQ(events->currentSelectedGameObject(), &button->gameObject()) << "a press selects the button";
    // This point is on the panel but outside the card, so the press lands on nothing selectable.
    Tap({400, 400});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, SecondTouchIsIgnoredWhileMultiTouchIsOff) {
    // Placed at 600..700, clear of the panel, so each touch has its own button.
    auto& other = MakeTarget(canvasObject(), "Other", {600, 600, 100, 100}).gameObject().AddComponent<Button>();
    int otherClicks = 0;
    other.onClick.Subscribe([&] { ++otherClicks; });
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
        Input::set_multiTouchEnabled(multi);
        clicks = otherClicks = 0;
        events->QueuePointerDown(0, {160, 160});
        events->QueuePointerDown(1, {650, 650});
        Step();
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
        // The second touch is released first; with multi-touch off, the release of an ignored
        // touch must not disturb the first one, whose click is still expected.
        events->QueuePointerUp(1, {650, 650});
        events->QueuePointerUp(0, {160, 160});
        Step();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(otherClicks, multi ? 1 : 0);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(EventSystemTest, BackKeyIsDownForExactlyTheFrameAfterThePress) {
    auto& probe = te.scene().CreateObject("Probe").AddComponent<BackKeyProbe>();
    Step(2);
    // With frame count N here, the press reads as down and held in N+1 and as up in N+2, where it
    // is no longer held.
    const auto pressedBefore = te.engine->time().frameCount;
    events->QueueKeyPress(KeyCode::Escape);
    Step(4);
    EXPECT_EQ(probe.down, std::vector<std::uint64_t>{pressedBefore + 1});
    EXPECT_EQ(probe.held, std::vector<std::uint64_t>{pressedBefore + 1});
    EXPECT_EQ(probe.up, std::vector<std::uint64_t>{pressedBefore + 2});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    button->GetComponent<PointerRecorder>()->throwOnClick = true;
    Tap({160, 160});
    EXPECT_EQ(clicks, 1) << "the button's own click handler on the same object still ran";
    EXPECT_TRUE(te.engine->log().Contains("Exception in a UI event handler of 'Canvas/Panel/Card/Button': boom"));
    // One more frame has to run normally after the exception.
    Step();
}
