/*
 * Tests of layout components that size and place child rects: column, row and grid groups, and a
 * fitter that sizes a rect to its content. Each test builds rects under a shared canvas, sets
 * layout properties, triggers a rebuild and compares the resulting rects with numbers worked out
 * by hand. Most rebuilds are forced at once through LayoutRebuilder; the last test instead runs
 * frames with Step and checks when marked layouts are rebuilt. Positions are read as offsets from
 * the parent's left and top edges, so the numbers do not depend on where the parent sits.
 */
#include "UiSupport.hpp"

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Text.hpp"

using namespace uitest;

namespace {

// Top edge measured down from the parent's top, and height: what a column layout sets.
struct Slot {
    float top;
    float height;
};

// World y grows upward, with corner 0 at the bottom left and corner 1 at the top left. Subtracting
// the child's top from the parent's therefore gives a distance that grows downward. The child must
// have a parent, since the pointer is dereferenced unchecked.
Slot SlotOf(const RectTransform& child) {
    const RectTransform* parent = child.parent();
    const float parentTop = parent->GetWorldCorners()[1].y;
    const auto corners = child.GetWorldCorners();
    return {parentTop - corners[1].y, corners[1].y - corners[0].y};
}

float LeftOf(const RectTransform& child) {
    return child.GetWorldCorners()[0].x - child.parent()->GetWorldCorners()[0].x;
}

// A component that counts the layout passes it takes part in.
class CountingController : public engine::Component, public ILayoutSelfController {
public:
    int horizontal = 0;
    int vertical = 0;
    // Both setters only count and leave the rect alone, so adding this component to a column does
    // not disturb the sizes under test.
    void SetLayoutHorizontal() override { ++horizontal; }
    void SetLayoutVertical() override { ++vertical; }
};

}  // namespace

class LayoutGroupTest : public UiTest {
protected:
    // A 300 x 400 column with padding 10 left/right and 20 top/bottom, spacing 5, and three
    // children of preferred height 50 (the second also flexible) and fixed heights 30/40/50.
    VerticalLayoutGroup& MakeColumn(bool controlHeight, bool forceExpandHeight) {
        auto& column = MakeRect(canvasObject(), "Column", {0, 0}, {0, 0}, {300, 400});
        auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
        group.set_padding({10, 10, 20, 20});
        group.set_spacing(5);
        group.set_childControlHeight(controlHeight);
        group.set_childForceExpandHeight(forceExpandHeight);
        // These heights decide the result when controlHeight is false. When it is true the group
        // overwrites them, working from the preferred height of 50.
        const float fixed[3] = {30, 40, 50};
        for (int i = 0; i < 3; ++i) {
            auto& child = MakeRect(column.gameObject(), "Item" + std::to_string(i), {0, 0}, {0, 0}, {60, fixed[i]});
            auto& element = child.gameObject().AddComponent<LayoutElement>();
            element.set_preferredHeight(50);
            // With forced expansion off, this is the only child with a claim on surplus height, so
            // it grows from 50 to 50 + 200 = 250.
            if (i == 1) element.set_flexibleHeight(1);
            items.push_back(&child);
        }
        return group;
    }
    // Non-owning pointers in child order. MakeColumn appends without clearing, so a test that
    // builds several columns must empty the list before each one.
    std::vector<RectTransform*> items;
};

TEST_F(LayoutGroupTest, ColumnSizesChildrenByControlAndExpandSettings) {
    // Expected tops start at the top padding and add each height plus the spacing. In the first
    // case that is 20, then 20 + 50 + 5 = 75, then 75 + 250 + 5 = 330. With expansion each height
    // is 50 + 66.67 = 116.67, giving tops of 20, 141.67 and 263.33.
    struct Case {
        const char* name;
        bool control, expand;
        Slot expected[3];
    };
    // Inner height 360; preferred total 3 * 50 + 2 * 5 = 160 leaves 200 to share.
    const Case cases[] = {
        {"control, no expand: the flexible child takes the surplus", true, false,
         {{20, 50}, {75, 250}, {330, 50}}},
        {"control, expand: the surplus is shared evenly", true, true,
         {{20, 50 + 200.0f / 3}, {75 + 200.0f / 3, 50 + 200.0f / 3}, {130 + 400.0f / 3, 50 + 200.0f / 3}}},
        {"no control, no expand: own heights, stacked", false, false, {{20, 30}, {55, 40}, {100, 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        items.clear();
        auto& group = MakeColumn(c.control, c.expand);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group.rectTransform());
        for (int i = 0; i < 3; ++i) {
            const Slot s = SlotOf(*items[static_cast<std::size_t>(i)]);
            EXPECT_NEAR(s.top, c.expected[i].top, 1e-3f) << "item " << i;
            EXPECT_NEAR(s.height, c.expected[i].height, 1e-3f) << "item " << i;
            // Width is controlled and expanded: the inner width, inset by the left padding.
            EXPECT_NEAR(items[static_cast<std::size_t>(i)]->rect().width, 280, 1e-3f);
            EXPECT_NEAR(LeftOf(*items[static_cast<std::size_t>(i)]), 10, 1e-3f);
        }
        // Every case builds its column under the same canvas, so the old one is destroyed and a
        // frame run before the next is made.
        te.engine->Destroy(group.gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, RowShrinksChildrenBetweenMinAndPreferredAndSkipsIgnoredOnes) {
    auto& row = MakeRect(canvasObject(), "Row", {0, 0}, {0, 0}, {200, 50});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.set_childForceExpandWidth(false);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i) {
        auto& child = MakeRect(row.gameObject(), "c" + std::to_string(i), {0, 0}, {0, 0});
        auto& e = child.gameObject().AddComponent<LayoutElement>();
        e.set_minWidth(50);
        e.set_preferredWidth(100);
        children.push_back(&child);
    }
    auto& ignored = MakeRect(row.gameObject(), "floating", {0, 0}, {0, 0}, {33, 33});
    ignored.gameObject().AddComponent<LayoutElement>().set_ignoreLayout(true);
    MakeRect(row.gameObject(), "hidden", {0, 0}, {0, 0}).gameObject().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Min total 150, preferred 300, room 200: each child a third of the way from min to preferred.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(children[static_cast<std::size_t>(i)]->rect().width, 50 + 50.0f / 3, 1e-3f);
        EXPECT_NEAR(LeftOf(*children[static_cast<std::size_t>(i)]), i * (50 + 50.0f / 3), 1e-3f);
    }
    EXPECT_EQ(ignored.rect().size(), (Vector2{33, 33})) << "an ignored child keeps its own size";
    // Both totals cover just the three plain children: 3 * 50 and 3 * 100. The ignored and
    // inactive rects add nothing.
    EXPECT_NEAR(group.minWidth(), 150, 1e-3f);
    EXPECT_NEAR(group.preferredWidth(), 300, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto& grid = MakeRect(canvasObject(), "Grid", {0, 0}, {0, 0}, {340, 400});
    auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group.set_cellSize({100, 50});
    group.set_spacing({10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeRect(grid.gameObject(), "cell" + std::to_string(i), {0, 0}, {0, 0}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // 340 wide holds three 100-wide cells with 10 between.
    const Vector2 expected[5] = {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}};
    for (int i = 0; i < 5; ++i) {
        const auto& c = *cells[static_cast<std::size_t>(i)];
        EXPECT_NEAR(LeftOf(c), expected[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(SlotOf(c).top, expected[i].y, 1e-3f) << "cell " << i;
        EXPECT_EQ(c.rect().size(), (Vector2{100, 50}));
    }

    // Filling now runs from right to left in two columns, although the rect is still 340 wide. The
    // 210-wide block of cells stays at the left edge, which puts cell 0 at 110 rather than 240.
    group.set_startCorner(GridLayoutGroup::Corner::UpperRight);
    group.set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group.set_constraintCount(2);
    auto& fitter = grid.gameObject().AddComponent<ContentSizeFitter>();
    fitter.set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(grid.rect().height, 3 * 50 + 2 * 10, 1e-3f) << "three rows of two";
    EXPECT_NEAR(LeftOf(*cells[0]), 110, 1e-3f) << "the first cell in the right column";
    EXPECT_NEAR(LeftOf(*cells[1]), 0, 1e-3f);
}

TEST_F(LayoutGroupTest, FitterSizesAColumnOfWrappedTextFromTheWidthJustSet) {
    auto& column = MakeRect(canvasObject(), "Column", {0, 0}, {0, 0}, {100, 10});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.set_childForceExpandHeight(false);
    column.gameObject().AddComponent<ContentSizeFitter>().set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& label = MakeRect(column.gameObject(), "Label", {0, 0}, {0, 0});
    auto& text = label.gameObject().AddComponent<Text>();
    // At 100 wide, "aaaa bbbb" takes 90 and fits, but adding " cccc" would need 140, so the text
    // wraps to two lines, 2 * 24 = 48.
    text.set_fontSize(20);  // 10 units per code point, 24 per line
    text.set_text("aaaa bbbb cccc");

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(label.rect().width, 100, 1e-3f);
    EXPECT_NEAR(label.rect().height, 48, 1e-3f) << "\"aaaa bbbb\" and \"cccc\"";
    EXPECT_NEAR(column.rect().height, 48, 1e-3f);

    // Only the width changes; the height keeps what the fitter last set. Two words no longer fit
    // in 50, so three lines give 3 * 24 = 72. The label must get its new width before its
    // preferred height is measured, or the old 48 would remain.
    column.set_sizeDelta({50, column.sizeDelta().y});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(column.rect().height, 72, 1e-3f) << "one word per line at 50 wide";
}

TEST_F(LayoutGroupTest, MarkedLayoutsAreRebuiltOnceLateInTheFrame) {
    auto& column = MakeRect(canvasObject(), "Column", {0, 0}, {0, 0}, {300, 400});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // With forced expansion the lone child would stretch to fill the 400-high column instead of
    // taking its preferred height.
    group.set_childForceExpandHeight(false);
    auto& counter = column.gameObject().AddComponent<CountingController>();
    auto& first = MakeRect(column.gameObject(), "first", {0, 0}, {0, 0});
    auto& element = first.gameObject().AddComponent<LayoutElement>();
    element.set_preferredHeight(40);
    Step();
    EXPECT_NEAR(first.rect().height, 40, 1e-3f);

    // The counter has already run during the first frame, so the test compares against this
    // starting value.
    const int before = counter.vertical;
    element.set_preferredHeight(70);
    element.set_minHeight(10);
    group.set_spacing(3);
    EXPECT_NEAR(first.rect().height, 40, 1e-3f) << "nothing moves before the frame's late phase";
    Step();
    EXPECT_NEAR(first.rect().height, 70, 1e-3f);
    EXPECT_EQ(counter.vertical - before, 1) << "three changes, one rebuild";

    // A child activated later joins the column in the next frame.
    auto& second = MakeRect(column.gameObject(), "second", {0, 0}, {0, 0});
    // The child spends a full frame inactive, so the next frame's result comes from configuring
    // and activating it, not from its creation.
    second.gameObject().SetActive(false);
    Step();
    second.gameObject().AddComponent<LayoutElement>().set_preferredHeight(25);
    second.gameObject().SetActive(true);
    Step();
    // The first child's 70 plus the spacing of 3 set earlier.
    EXPECT_NEAR(SlotOf(second).top, 73, 1e-3f) << "below the first child and the spacing";
    EXPECT_NEAR(second.rect().height, 25, 1e-3f);
}
