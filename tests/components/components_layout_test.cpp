// The layout components: the safe area, the keyboard's room, the copied size and the shadow.

#include "components_support.hpp"

#include "Scripts/Presentation/Components/CopierLayoutElement.hpp"
#include "Scripts/Presentation/Components/SafeAreaController.hpp"
#include "Scripts/Presentation/Components/ShadowedImage.hpp"
#include "Scripts/Presentation/Components/TouchScreenKeyboardSpace.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

#include <gtest/gtest.h>

namespace ComponentsTest {
namespace {

using namespace Mafia::Presentation::Components;
using engine::ui::Rect;
using engine::ui::Screen;
using engine::ui::Vector2;

// --- SafeAreaController --------------------------------------------------------------------

class SafeAreaScene : public UiScene {
protected:
    // The base fixture has already reset the screen and built the canvas, so only the object under
    // test is added. It is made with CreateChild instead of Place because the anchors are the
    // controller's to set. The closing Step gives the controller a frame, so each test starts from
    // a placement already applied to the full screen.
    SafeAreaScene() {
        auto& object = canvasObject->CreateChild("Safe");
        rect = &engine::ui::RequireRectTransform(object);
        rect->set_sizeDelta({30, 40});  // offsets a safe area must clear
        controller = &object.AddComponent<SafeAreaController>();
        Step();
    }
    // The expected anchors are the edges of the area as fractions of the screen. For the area {40,
    // 60, 1000, 1800} on 1080 x 1920 they are 40 / 1080 = 0.037 and 60 / 1920 = 0.03125 at the low
    // corner, and 1040 / 1080 = 0.963 and 1860 / 1920 = 0.96875 at the high one. With both offsets
    // at zero the rectangle's edges lie on the anchors, so the anchors alone decide the placement.
    void ExpectPlacedOn(Rect area, int width, int height, const char* what) {
        EXPECT_NEAR(rect->anchorMin().x, area.x / width, 1e-6) << what;
        EXPECT_NEAR(rect->anchorMin().y, area.y / height, 1e-6) << what;
        EXPECT_NEAR(rect->anchorMax().x, (area.x + area.width) / width, 1e-6) << what;
        EXPECT_NEAR(rect->anchorMax().y, (area.y + area.height) / height, 1e-6) << what;
        EXPECT_EQ(rect->offsetMin(), Vector2(0, 0)) << what;
        EXPECT_EQ(rect->offsetMax(), Vector2(0, 0)) << what;
    }
    engine::ui::RectTransform* rect = nullptr;
    SafeAreaController* controller = nullptr;
};

TEST_F(SafeAreaScene, DefaultsToItsOwnRectAndFillsAWholeScreen) {
    // The fixture never assigns _safeAreaRect, so the controller must have filled it in from its
    // own object.
    EXPECT_EQ(controller->_safeAreaRect, rect);
    ExpectPlacedOn({0, 0, 1080, 1920}, 1080, 1920, "no notch");
}

TEST_F(SafeAreaScene, FollowsTheSafeAreaAndIgnoresImpossibleOnes) {
    struct Case {
        const char* what;
        Rect area;
        bool applied;
    };
    // The order matters: a rejected area is expected to leave the last accepted one in place. The
    // tolerated area {-1, -1, 1082, 1922} ends at 1081 and 1921, one pixel outside on every side,
    // and is applied without clamping, so its low anchors are slightly negative. The rejected ones
    // start two pixels outside, have no extent, or end too far out, such as 100 + 1000 = 1100 on a
    // width of 1080.
    const Case cases[] = {
        {"a notch at the top", {0, 0, 1080, 1800}, true},
        {"rounded corners on both sides", {40, 60, 1000, 1800}, true},
        {"a pixel of rounding error is allowed", {-1, -1, 1082, 1922}, true},
        {"left of the screen", {-2, 0, 1000, 1800}, false},
        {"below the screen", {0, -2, 1000, 1800}, false},
        {"no width", {0, 0, 0, 1800}, false},
        {"no height", {0, 0, 1080, 0}, false},
        {"past the right edge", {100, 0, 1000, 1800}, false},
        {"past the top edge", {0, 200, 1080, 1800}, false},
    };
    // Starts as the whole screen, the placement the fixture leaves behind, so a rejected first
    // case would also have something to be compared with.
    Rect last{0, 0, 1080, 1920};
    for (const auto& c : cases) {
        Screen::set_safeArea(c.area);
        Step();
        if (c.applied) last = c.area;
        ExpectPlacedOn(last, 1080, 1920, c.what);
    }
}

TEST_F(SafeAreaScene, ReappliesWhenTheScreenTurnsAndSkipsAZeroScreen) {
    Screen::set_safeArea({0, 100, 1080, 1720});
    Step();
    // The resolution and the area change between the same two frames, so the controller sees them
    // together. Dividing the new area by the old width would put the right anchor at 1820 / 1080,
    // far past the screen.
    Screen::SetResolution(1920, 1080);
    Screen::set_safeArea({100, 0, 1720, 1080});
    Step();
    ExpectPlacedOn({100, 0, 1720, 1080}, 1920, 1080, "landscape");
    // A width of zero leaves nothing to divide by, so the controller has to keep the old anchors.
    // The expected values are therefore still fractions of 1920 x 1080.
    Screen::SetResolution(0, 1080);
    Step();
    ExpectPlacedOn({100, 0, 1720, 1080}, 1920, 1080, "a zero screen leaves the last placement");
}

TEST_F(SafeAreaScene, AForcedRefreshOverridesHandMadeChanges) {
    Screen::set_safeArea({0, 0, 1080, 1800});
    // Ten frames outlast the refresh that enabling starts. With that refresh still running, the
    // anchor set by hand below would be overwritten and the next check would fail.
    Step(10);
    EXPECT_FALSE(controller->refreshing()) << "the refresh after enabling is over";
    rect->set_anchorMin({0.5f, 0.5f});  // an unchanged area is not applied again by the frame check
    Step();
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0.5f));
    t.engine->SetFocused(false);
    t.engine->SetFocused(true);  // regaining focus refreshes for a few frames
    EXPECT_TRUE(controller->refreshing());
    Step();
    ExpectPlacedOn({0, 0, 1080, 1800}, 1080, 1920, "after regaining focus");
    // One frame of the refresh has already run, so another _refreshFrameCount frames are enough to
    // finish it, whatever the count is set to.
    Step(controller->_refreshFrameCount);
    EXPECT_FALSE(controller->refreshing());

    // The same hand-made change again, this time undone by the refresh that follows a pause. No
    // focus change is involved, so resuming has to start the refresh by itself.
    rect->set_anchorMin({0.5f, 0.5f});
    t.engine->SetPaused(true);
    t.engine->SetPaused(false);
    Step();
    ExpectPlacedOn({0, 0, 1080, 1800}, 1080, 1920, "after resuming");

    controller->gameObject().SetActive(false);
    EXPECT_FALSE(controller->refreshing()) << "disabling stops the refresh";
}

// --- TouchScreenKeyboardSpace ----------------------------------------------------------------

TEST_F(UiScene, KeyboardSpaceFollowsTheKeyboardInCanvasUnits) {
    canvas->set_scaleFactor(2);  // 1080 x 1920 pixels are 540 x 960 canvas units
    auto& object = canvasObject->CreateChild("KeyboardRoom");
    auto& space = object.AddComponent<TouchScreenKeyboardSpace>();
    space.layoutElement = &object.AddComponent<engine::ui::LayoutElement>();
    space.canvas = canvas;
    // The base fixture resets the keyboard, so this first frame shows the height with no keyboard
    // on screen.
    Step();
    EXPECT_EQ(space.layoutElement->preferredHeight(), 0);

    engine::ui::TouchScreenKeyboard::set_visible(true);
    // An odd height tells truncation from rounding: 801 / 2 is 400.5, which rounding up would turn
    // into 401.
    engine::ui::TouchScreenKeyboard::set_height(801);
    Step();
    EXPECT_EQ(space.layoutElement->preferredHeight(), 400) << "801 / 2, truncated";
    engine::ui::TouchScreenKeyboard::set_height(600);
    Step();
    EXPECT_EQ(space.layoutElement->preferredHeight(), 300);
    engine::ui::TouchScreenKeyboard::set_visible(false);
    Step();
    EXPECT_EQ(space.layoutElement->preferredHeight(), 0);

    // The keyboard is shown again before the canvas is taken away, so the zero below comes from
    // the missing canvas and not from a hidden keyboard.
    engine::ui::TouchScreenKeyboard::set_visible(true);
    space.canvas = nullptr;
    Step();
    EXPECT_EQ(space.layoutElement->preferredHeight(), 0) << "nothing to scale by";
}

// --- CopierLayoutElement -------------------------------------------------------------------

TEST_F(UiScene, CopierTakesItsTargetsSizeAndFollowsIt) {
    auto& target = Place("Target", {0, 0}, {300, 120});
    auto& column = Place("Column", {0, 300}, {800, 800});
    auto& group = column.AddComponent<engine::ui::VerticalLayoutGroup>();
    // The group sizes its children but does not stretch them. With forced expansion the copy would
    // grow towards the 800 x 800 of the column, and its size would no longer show what the copier
    // asked for.
    group.set_childControlWidth(true);
    group.set_childControlHeight(true);
    group.set_childForceExpandWidth(false);
    group.set_childForceExpandHeight(false);
    auto& copy = column.CreateChild("Copy");
    auto& copier = copy.AddComponent<CopierLayoutElement>();
    copier.copyTarget = &engine::ui::RequireRectTransform(target);
    copier.horizontal = CopierLayoutElement::FitMode::Constrained;
    copier.vertical = CopierLayoutElement::FitMode::Constrained;
    Step(2);
    auto& copyRect = engine::ui::RequireRectTransform(copy);
    EXPECT_EQ(copyRect.rect().size(), Vector2(300, 120));

    // The target's two anchors coincide, so sizeDelta is its size. Nothing tells the copier of the
    // change; it has to notice by itself within the two frames.
    engine::ui::RequireRectTransform(target).set_sizeDelta({250, 90});
    Step(2);
    EXPECT_EQ(copyRect.rect().size(), Vector2(250, 90)) << "a resized target is followed";

    // These are plain fields whose assignment informs nobody, so SetDirty has to ask for a new
    // layout. The width stays constrained and keeps the target's 250, while the height now comes
    // from the copier's own 40.
    copier.m_preferedHeight = 40;  // a preferred size of its own wins on that axis
    copier.vertical = CopierLayoutElement::FitMode::Unconstrained;
    copier.SetDirty();
    Step(2);
    EXPECT_EQ(copyRect.rect().size(), Vector2(250, 40));
    EXPECT_EQ(copier.layoutPriority(), 0);
    EXPECT_EQ(copier.flexibleWidth(), -1);
}

TEST_F(UiScene, CopierWithoutConstraintReportsItsOwnSize) {
    auto& target = Place("Target", {0, 0}, {300, 120});
    // No layout group is involved here, so the object keeps its placed 70 x 30 and the preferred
    // sizes can be read without running a frame. The fit modes are left at their defaults, which
    // the test relies on being unconstrained.
    auto& own = Place("Own", {0, 0}, {70, 30});
    auto& copier = own.AddComponent<CopierLayoutElement>();
    copier.copyTarget = &engine::ui::RequireRectTransform(target);
    EXPECT_EQ(copier.preferredWidth(), 70);
    EXPECT_EQ(copier.preferredHeight(), 30);
    // A constrained axis with no target falls back to the object's own width instead of reporting
    // zero.
    copier.copyTarget = nullptr;
    copier.horizontal = CopierLayoutElement::FitMode::Constrained;
    EXPECT_EQ(copier.preferredWidth(), 70) << "constrained without a target";
}

// --- ShadowedImage -------------------------------------------------------------------------

TEST_F(UiScene, ShadowFramesItsTargetWithAMargin) {
    auto& target = Place("Card", {200, 300}, {400, 250});
    auto& targetImage = target.AddComponent<engine::ui::Image>();
    // The shadow starts with another position and size than the card, so the values checked below
    // can only come from following the target.
    auto& shadowObject = Place("Shadow", {0, 0}, {10, 10});
    auto& shadow = shadowObject.AddComponent<ShadowedImage>();
    shadow.target = &targetImage;
    // A size of 8 is expected to add 40 units on each side, so 400 x 250 becomes 480 x 330.
    shadow.size = 8;
    shadow.offset = {5, -5};
    Step(2);
    // Both references are read again after the target changes, so they show live values and not a
    // snapshot.
    const auto& own = shadow.rectTransform();
    const auto& src = targetImage.rectTransform();
    EXPECT_EQ(own.anchorMin(), src.anchorMin());
    EXPECT_EQ(own.anchorMax(), src.anchorMax());
    EXPECT_EQ(own.rect().size(), Vector2(400 + 2 * 40, 250 + 2 * 40));
    EXPECT_EQ(own.anchoredPosition(), src.anchoredPosition() + Vector2(5, -5));

    // The target moves and grows: the shadow follows.
    engine::ui::RequireRectTransform(target).set_sizeDelta({100, 100});
    // The new expectations follow the same sums: 100 + 80 = 180 on both axes, and (10, 20) + (5,
    // -5) = (15, 15).
    engine::ui::RequireRectTransform(target).set_anchoredPosition({10, 20});
    Step(2);
    EXPECT_EQ(own.rect().size(), Vector2(180, 180));
    EXPECT_EQ(own.anchoredPosition(), Vector2(15, 15));
}

}  // namespace
}  // namespace ComponentsTest
