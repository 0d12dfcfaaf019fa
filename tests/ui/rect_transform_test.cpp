/*
 * Checks how rect transforms turn anchors, pivot, size delta and anchored position into
 * rectangles, offsets and world corners. A table covers the static layouts under a plain parent.
 * The other tests change a parent, an edge or the canvas and read the result back, mostly without
 * stepping a frame in between, so the getters must reflect a change at once. The last test reads
 * corners before each change, so that an outdated cached placement would show.
 */
#include "UiSupport.hpp"

#include <functional>
#include <string>

using namespace uitest;

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << ".y";
}

struct RectCase {
    const char* name;
    // The inputs. A rectangle's size is the span between its anchors times the parent's size, plus
    // sizeDelta: stretched over 400 x 200 with a delta of (-20, -10) it is 380 x 190.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Measured from the pivot, so a pivot of (1, 0) on a 50 x 50 rectangle gives an xMin of -50
    // and a yMin of 0.
    Rect rect;             // local
    // The pivot as seen from the parent's pivot. For the bottom-right case the anchor is at (200,
    // -100), and adding (-5, 5) gives (195, -95).
    Vector2 localPosition;
    // Corners measured from their own anchors: offsetMin is anchoredPosition - pivot * sizeDelta
    // and offsetMax is anchoredPosition + (1 - pivot) * sizeDelta. The top-left case gives (10,
    // -20 - 40) = (10, -60) and (10 + 100, -20) = (110, -20).
    Vector2 offsetMin, offsetMax;
};

// Inside a 400 x 200 parent centred on the origin (its rect is -200..200, -100..100).
const RectCase kRectCases[] = {
    {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0},
     {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0},
     {-190, -95, 380, 190}, {0, 0}, {10, 5}, {-10, -5}},
    {"top-left corner, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20},
     {0, -40, 100, 40}, {-190, 80}, {10, -60}, {110, -20}},
    {"top bar stretched horizontally", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0},
     {-200, -60, 400, 60}, {0, 100}, {0, -60}, {0, 0}},
    {"bottom-right corner, pivot (1, 0)", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5},
     {-50, 0, 50, 50}, {195, -95}, {-55, 5}, {-5, 55}},
    {"anchors spanning the right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0},
     {0, 0, 200, 200}, {0, -100}, {0, 0}, {0, 0}},
};

}  // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, RectPositionOffsetsAndCornersFollowAnchorsAndPivot) {
    auto& parentObject = te.scene().CreateObject("Parent");
    auto& parent = parentObject.AddComponent<RectTransform>();
    parent.set_sizeDelta({400, 200});
    // The children pile up under one parent, which is fine because siblings do not affect each
    // other's placement here.
    for (const auto& c : kRectCases) {
        SCOPED_TRACE(c.name);
        auto& rect = MakeRect(parentObject, c.name, c.anchorMin, c.anchorMax, c.sizeDelta, c.anchoredPosition, c.pivot);
        const Rect r = rect.rect();
        ExpectNear(r.min(), c.rect.min(), "rect.min");
        ExpectNear(r.size(), c.rect.size(), "rect.size");
        ExpectNear(rect.localPosition().xy(), c.localPosition, "localPosition");
        ExpectNear(rect.offsetMin(), c.offsetMin, "offsetMin");
        ExpectNear(rect.offsetMax(), c.offsetMax, "offsetMax");
        // The parent sits at the origin unrotated, so world corners are local position + rect.
        const auto corners = rect.GetWorldCorners();
        // Corners run clockwise from the bottom-left. The tests below pick them by index, so they
        // depend on this order.
        ExpectNear(corners[0].xy(), c.localPosition + c.rect.min(), "bottom-left");
        ExpectNear(corners[1].xy(), c.localPosition + Vector2{c.rect.xMin(), c.rect.yMax()}, "top-left");
        ExpectNear(corners[2].xy(), c.localPosition + c.rect.max(), "top-right");
        ExpectNear(corners[3].xy(), c.localPosition + Vector2{c.rect.xMax(), c.rect.yMin()}, "bottom-right");
    }
}

TEST_F(RectTransformTest, ParentResizeMovesStretchedChildrenAndKeepsAnchoredOnes) {
    auto& parentObject = te.scene().CreateObject("Parent");
    auto& parent = parentObject.AddComponent<RectTransform>();
    parent.set_sizeDelta({400, 200});
    auto& stretched = MakeRect(parentObject, "stretched", {0, 0}, {1, 1}, {-20, -20});
    auto& corner = MakeRect(parentObject, "corner", {1, 1}, {1, 1}, {10, 10}, {-5, -5});
    // The children exist already and are not touched again. Stretched gives 600 - 20 by 300 - 20,
    // and the corner's anchor moves to (300, 150), less 5 on each axis.
    parent.set_sizeDelta({600, 300});
    ExpectNear(stretched.rect().size(), {580, 280}, "stretched size");
    ExpectNear(corner.rect().size(), {10, 10}, "corner size");
    ExpectNear(corner.localPosition().xy(), {295, 145}, "corner follows the parent's corner");
}

TEST_F(RectTransformTest, WorldTransformComposesRotationScaleAndTranslation) {
    auto& parentObject = te.scene().CreateObject("Parent");
    auto& parent = parentObject.AddComponent<RectTransform>();
    parent.set_sizeDelta({100, 100});
    parent.set_anchoredPosition({100, 50});
    parent.set_localScale({2, 2, 1});
    parent.set_rotationZ(90);
    auto& child = MakeRect(parentObject, "child", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {5, 0});

    // Child corner (5 - 5, -10) = (0, -10) in the parent: rotated 90 degrees -> (10, 0), doubled -> (20, 0).
    const auto corners = child.GetWorldCorners();
    ExpectNear(corners[0].xy(), {120, 50}, "bottom-left in world");
    // The pivot (5, 0) turns to (0, 5), doubles to (0, 10) and is moved by the parent's (100, 50).
    ExpectNear(child.position().xy(), {100, 60}, "pivot in world");

    Vector2 local;
    // The result is measured from the child's own pivot, not from the parent, which is why the
    // bottom-left corner comes back as minus half the size.
    ASSERT_TRUE(child.InverseTransformPoint({120, 50}, local));
    ExpectNear(local, {-5, -10}, "world -> local round trip");
    EXPECT_TRUE(child.ContainsWorldPoint({100, 60}));
    // In world space the child covers x 80 to 120 and y 50 to 70, as the turn swaps its sides and
    // the scale doubles them. Mapped back, (130, 60) is (0, -15), below the lower edge at -10.
    EXPECT_FALSE(child.ContainsWorldPoint({130, 60})) << "outside the rotated, scaled rectangle";

    // The world position has to be taken back through the parent's scale and turn: the child ends
    // up at (10, 10) in the parent.
    child.set_position({80, 70, 0});
    ExpectNear(child.position().xy(), {80, 70}, "set_position lands the pivot in world space");

    // Failure is reported through the return value, so callers must check it before they use the
    // output point.
    parent.set_localScale({0, 0, 1});
    EXPECT_FALSE(child.InverseTransformPoint({0, 0}, local)) << "a zero scale cannot be inverted";
}

TEST_F(RectTransformTest, EdgeSettersKeepTheOtherEdgeInPlace) {
    auto& parentObject = te.scene().CreateObject("Parent");
    auto& parent = parentObject.AddComponent<RectTransform>();
    parent.set_sizeDelta({400, 200});
    // The off-centre pivot matters: with 0.5 on both axes, mixing up pivot and 1 - pivot would
    // give the same numbers.
    auto& rect = MakeRect(parentObject, "r", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.25f, 0.75f});

    // Moving one edge has to change both size and position. Here sizeDelta becomes (-10, -20) and
    // anchoredPosition (7.5, 5), which leaves offsetMax at 0.
    rect.set_offsetMin({10, 20});
    ExpectNear(rect.offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rect.offsetMax(), {0, 0}, "offsetMax untouched");
    rect.set_offsetMax({-30, -40});
    ExpectNear(rect.offsetMin(), {10, 20}, "offsetMin untouched");
    ExpectNear(rect.rect().size(), {360, 140}, "size from both offsets");

    // The parent's top is at 100, so the rectangle spans 85 down to 35, whatever its pivot is.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 100 - 15, 1e-3f) << "top edge inset from the parent's top";
    EXPECT_NEAR(corners[0].y, 100 - 65, 1e-3f);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 100);
    EXPECT_NEAR(rect.GetWorldCorners()[2].x, 195, 1e-3f) << "right edge inset from the parent's right";

    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(rect.rect().width, 120, 1e-3f);

    const Vector3 lp = rect.localPosition();
    // Writing the local position must go through the anchored position, or the next read would
    // return the old place.
    rect.set_localPosition({lp.x + 7, lp.y, 0});
    EXPECT_NEAR(rect.localPosition().x, lp.x + 7, 1e-3f) << "local position and anchored position agree";
}

TEST_F(RectTransformTest, ScreenSpaceCanvasMapsCanvasUnitsToPixels) {
    Screen::SetResolution(720, 1280);
    canvas->set_scaleFactor(0.5f);
    auto& rect = canvas->rectTransform();
    // Canvas units are pixels divided by the scale factor: 720 / 0.5 and 1280 / 0.5.
    ExpectNear(rect.rect().size(), {1440, 2560}, "canvas size in canvas units");
    auto& child = MakeRect(canvasObject(), "bottomLeft", {0, 0}, {0, 0}, {100, 100}, {0, 0}, {0, 0});
    ExpectNear(child.GetWorldCorners()[2].xy(), {50, 50}, "100 canvas units are 50 pixels");

    Screen::set_safeArea({0, 80, 720, 1120});
    const Rect safe = canvas->safeAreaInCanvas();
    // The canvas rectangle is centred, so its bottom is at -1280. The 80 pixels below the safe
    // area are 160 units, and its 1120 pixels of height are 2240 units.
    EXPECT_NEAR(safe.y, -1280 + 160, 1e-3f);
    EXPECT_NEAR(safe.height, 2240, 1e-3f);

    auto& scaler = canvasObject().AddComponent<CanvasScaler>();
    scaler.set_referenceResolution({1080, 1920});
    scaler.set_matchWidthOrHeight(0);
    // The scaler takes over from the factor set by hand, without a frame step. 720 / 1080 and 1280
    // / 1920 are both 2/3.
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-4f);
}

// World placements are kept between changes: every change that moves a grandchild (its
// grandparent's placement, scale or turn, a reparenting, a rect transform that goes) shows in
// its world corners at once, and a cached answer is never stale.
TEST_F(RectTransformTest, CachedWorldCornersFollowEveryChangeAbove) {
    auto& root = MakeRect(canvasObject(), "root", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    auto& middle = MakeRect(root.gameObject(), "middle", {0, 0}, {1, 1}, {-100, -100}, {0, 0});
    auto& leaf = MakeRect(middle.gameObject(), "leaf", {0, 0}, {0, 0}, {50, 50}, {10, 10});
    auto& other = MakeRect(canvasObject(), "other", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {300, 300});
    auto bottomLeft = [&] { return leaf.GetWorldCorners()[0].xy(); };
    const Vector2 start = bottomLeft();
    struct Change {
        const char* what;
        std::function<void()> apply;
        // Used for the plain moves only; for scaling and reparenting the loop works out the
        // expected corner itself.
        Vector2 moved;  // from the corner before
    };
    // Each change starts from the result of the one before, so their order is part of the expected
    // numbers. Growing the root by 100 about its centre moves its left edge, and the leaf anchored
    // there, by -50.
    const Change changes[] = {
        {"the root moves", [&] { root.set_anchoredPosition({20, 0}); }, {20, 0}},
        {"the root grows (the middle stretches with it)", [&] { root.set_sizeDelta({500, 400}); }, {-50, 0}},
        {"the root is scaled", [&] { root.set_localScale({2, 2, 1}); }, {0, 0}},
        {"the leaf goes under another parent", [&] { leaf.gameObject().SetParent(&other.gameObject()); }, {0, 0}},
    };
    Vector2 expected = start;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        const Vector2 before = bottomLeft();  // cached now
        change.apply();
        // These branches are chosen by the text of the case, so rewording a name in the table
        // means changing it here too.
        if (std::string(change.what) == "the root is scaled") {
            // Twice as far from the root's pivot.
            const Vector2 pivot = root.position().xy();
            expected = pivot + (before - pivot) * 2.0f;
        } else if (std::string(change.what) == "the leaf goes under another parent") {
            const Rect parentRect = other.rect();
            // The leaf keeps its anchored position of (10, 10) and gets a new place in the world.
            // Its bottom-left corner is half of its 50 x 50 size below and left of that.
            expected = other.TransformPoint({parentRect.xMin() + 10 - 25, parentRect.yMin() + 10 - 25});
        } else {
            expected = before + change.moved;
        }
        ExpectNear(bottomLeft(), expected, "corner");
    }
    // A rect transform that goes leaves its children placed as roots.
    te.engine->Destroy(*RectTransform::Of(other.gameObject()));
    Step();
    ExpectNear(bottomLeft(), Vector2{10 - 25, 10 - 25}, "corner under an object without a rect transform");
}
