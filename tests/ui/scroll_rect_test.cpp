/*
 * Feeds pointer, wheel and scrollbar input to a vertical scroll view and follows the content's
 * anchored y, which runs from 0 at the top to 2000 - 500 = 1500 at the bottom. Input is queued
 * first and takes effect as frames are stepped, so each test counts its steps against the queued
 * frames. Inertia is switched off where an exact resting place is checked.
 */
#include "UiSupport.hpp"

#include "engine/ui/InputDriver.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"

#include <cmath>

using namespace uitest;

// A 500 x 500 vertical scroll view at the screen's bottom-left with a 2000 high content
// anchored at its top: the content's anchored y is how far the list has scrolled.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        auto& view = MakeTarget(canvasObject(), "Scroll", {0, 0, 500, 500});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        // Anchor and pivot both sit on the top edge, so y is 0 at the top and later size changes
        // grow the content downward.
        content = &MakeRect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
        scroll->set_content(content);
        scroll->set_horizontal(false);
    }
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    scroll->set_inertia(false);
    InputDriver driver(*te.engine);
    // The 40 sideways must be dropped, because horizontal scrolling is off.
    ASSERT_TRUE(driver.Drag("Scroll", {40, 300}, 3));
    Step(6);
    EXPECT_NEAR(y(), 300, 1e-3f) << "the content follows the finger on the scrolling axis only";
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_FALSE(scroll->isDragging());
    Step(10);
    EXPECT_NEAR(y(), 300, 1e-3f) << "without inertia it stays where it was let go";
}

TEST_F(ScrollRectTest, ElasticEdgeGivesARubberBandAndSpringsBack) {
    scroll->set_inertia(false);
    events->QueuePointerDown(0, {250, 250});
    events->QueueFrameBreak();
    // The 20 units that start the drag do not move the content; distances count from 270, so going
    // to 220 is a pull of 50.
    events->QueuePointerMove(0, {250, 270});  // past the threshold: the drag begins here
    events->QueueFrameBreak();
    events->QueuePointerMove(0, {250, 220});  // 50 down: 50 past the top edge
    // One step for each queued frame: press, drag start and pull.
    Step(3);
    // Worked out: 50 * 0.55 / 500 = 0.055, and (1 - 1 / 1.055) * 500 is about 26.07. The further
    // the pull, the less each unit adds, and the result stays under the view's 500.
    const float rubber = (1 - 1 / (50 * 0.55f / 500 + 1)) * 500;  // about 26
    EXPECT_NEAR(y(), -rubber, 1e-3f);
    EXPECT_NEAR(ScrollRect::RubberDelta(-50, 500), -rubber, 1e-5f);

    events->QueuePointerUp(0, {250, 220});
    Step();
    EXPECT_GT(y(), -rubber) << "springing back";
    Step(30);  // half a second
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecondAndStops) {
    content->set_anchoredPosition({0, 200});
    Step();
    scroll->set_velocity({0, 1000});
    Step(60);  // one second
    EXPECT_NEAR(scroll->velocity().y, 135, 0.5f) << "13.5 % of the speed is left after a second";
    const float travelled = y() - 200;
    // The integral of 1000 * 0.135^t over one second, about 432. The tolerance of 8 leaves room
    // for moving in whole frames. At about 632 the content is still far from the edge at 1500, so
    // no spring interferes.
    EXPECT_NEAR(travelled, 1000 * (1 - 0.135f) / std::log(1 / 0.135f), 8.0f);
    // From 1000 the speed falls below 1 after about 3.5 seconds, well inside these five.
    Step(60 * 5);
    EXPECT_EQ(scroll->velocity().y, 0) << "below 1 unit per second it stops";
    const float stopped = y();
    Step(10);
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, ClampedViewNeverShowsBeyondItsEdges) {
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    events->QueuePointerDown(0, {250, 250});
    // The drag starts at 270, and the other points are all below it, so each would pull the
    // content past the top if it were not clamped.
    for (float at : {270.0f, 220.0f, 100.0f, 240.0f}) {
        events->QueueFrameBreak();
        events->QueuePointerMove(0, {250, at});
    }
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_GE(y(), -1e-3f) << "frame " << i;
    }
    events->QueuePointerUp(0, {250, 240});
    // Negative speed drives the content toward the top edge it already rests on.
    scroll->set_velocity({0, -5000});
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GE(y(), -1e-3f);
    }
    EXPECT_NEAR(y(), 0, 1e-3f);
    scroll->StopMovement();  // the fling's speed toward the edge is still decaying
    events->QueueScroll({250, 250}, {0, 400});  // wheel up: toward the top
    Step();
    EXPECT_NEAR(y(), 0, 1e-3f);
    events->QueueScroll({250, 250}, {0, -4000});
    Step();
    // A wheel delta of -4000 would go far beyond the range, so the content is held at 1500.
    EXPECT_NEAR(y(), 1500, 1e-3f) << "the far edge clamps too";
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbarFollowTheContent) {
    auto& barRect = MakeTarget(canvasObject(), "Bar", {500, 0, 20, 500});
    auto& bar = barRect.gameObject().AddComponent<Scrollbar>();
    // The normalized position is 1 at the top and 0 at the bottom, so a bar that counts from the
    // bottom up shares its value with the view.
    bar.set_direction(Scrollbar::Direction::BottomToTop);
    auto& handle = MakeRect(barRect.gameObject(), "Handle", {0, 0}, {1, 1});
    bar.set_handleRect(&handle);
    scroll->set_verticalScrollbar(&bar);
    std::vector<Vector2> reported;
    scroll->onValueChanged.Subscribe([&](Vector2 v) { reported.push_back(v); });

    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f) << "at the top";
    // The share of the content that is visible: 500 / 2000.
    EXPECT_NEAR(bar.size(), 0.25f, 1e-5f);
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 1500, 1e-3f);
    // The content moves as soon as the position is set; the bar and the reported value are read
    // after a frame.
    Step();
    EXPECT_NEAR(bar.value(), 0, 1e-5f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0, 1e-5f);

    bar.set_value(0.5f);
    // y is (1 - value) * 1500.
    EXPECT_NEAR(y(), 750, 1e-3f) << "moving the scrollbar moves the content";

    InputDriver driver(*te.engine);
    ASSERT_TRUE(driver.Scroll("Scroll", {0, -120}));
    Step();
    // 750 + 120: scrolling down has a negative delta and raises y.
    EXPECT_NEAR(y(), 870, 1e-3f) << "a wheel step moves by its delta times the sensitivity";

    // 300 of content in a 500 view leaves a negative scroll range, for which the position is a
    // fixed 0.
    content->set_sizeDelta({0, 300});
    content->set_anchoredPosition({0, 0});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0) << "content smaller than the view needs no scrolling";
}
