/*
 * Drives a recycling list view inside a scroll rect and checks which cells it keeps alive, where
 * it puts them and how often it asks its data source for one. The fixture wires the scroll rect,
 * content, list and source together and leaves the first ReloadData to the test, which sets its
 * count and layout values before it. The list then pulls the count, sizes and cells from the
 * source, while the source gets each cell object back from the list's pools by template. Results
 * are held against hand-worked offsets, a linear scan over the cells, or a full reload of the same
 * data.
 */
#include "UiSupport.hpp"

#include "engine/ui/InputDriver.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

using namespace uitest;

namespace {

class ItemCell : public ListCellView {
public:
    // Stays -1 until a data source fills the cell. A recycled cell still holds the index of its
    // previous use, so a source has to write this on each fetch.
    int item = -1;
    // Counts RefreshCellView calls only; being fetched or reused does not raise it.
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// Every fifth item is big (250), the others small (100); each kind has its own template.
class Items : public IListViewDataSource {
public:
    explicit Items(int count) : count(count) {}
    int count;
    // Objects built per template id. A cell drawn from a pool does not pass through Maker, so
    // these counts stand still while recycling works.
    std::map<std::string, int> made;
    CellTemplate small{"small", Maker("small")};
    CellTemplate big{"big", Maker("big")};

    // Sizes repeat every five items as 250 + 4 * 100 = 650, so item 5k starts at 650k when there
    // is no spacing or padding. The worked positions in the tests below rest on this.
    static bool IsBig(int i) { return i % 5 == 0; }
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int i) override { return IsBig(i) ? 250.0f : 100.0f; }
    // Asks the list for a cell of the matching template, which yields a pooled one or a new one
    // built by Maker, then stamps it with the index. The template must agree with GetCellViewSize,
    // so both decide through IsBig.
    ListCellView* GetCellView(ListView& list, int i, int) override {
        auto* cell = list.GetCellView<ItemCell>(IsBig(i) ? big : small);
        cell->item = i;
        return cell;
    }

private:
    engine::Prefab Maker(std::string id) {
        // Captures this to count in made, so the Items object must stay at its address for as long
        // as the list can still build cells from its templates.
        return [this, id](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            auto& o = scene.CreateObject(id, parent);
            o.AddComponent<RectTransform>();
            o.AddComponent<ItemCell>();
            ++made[id];
            return o;
        };
    }
};

}  // namespace

// A 500 x 1000 list view (a scroll rect with its content) at the screen's bottom-left.
class ListViewTest : public UiTest {
protected:
    // The content hangs from the top edge and stretches across the view's width, so scrolling down
    // raises its anchored y. The scroll rect has its content before the list component is added to
    // the same object.
    ListViewTest() {
        auto& view = MakeTarget(canvasObject(), "List", {0, 0, 500, 1000});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->set_content(&MakeRect(view.gameObject(), "Content", {0, 1}, {1, 1}));
        scroll->set_horizontal(false);
        list = &view.gameObject().AddComponent<ListView>();
        list->set_dataSource(&items);
    }
    // Sorts by data index, so callers can compare neighbours without relying on the order of
    // activeCells, which has a test of its own.
    std::vector<ItemCell*> Shown() const {
        std::vector<ItemCell*> out;
        for (auto* c : list->activeCells()) out.push_back(dynamic_cast<ItemCell*>(c));
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->dataIndex() < b->dataIndex(); });
        return out;
    }
    // The range a linear scan finds: cells that overlap [position, position + 1000).
    std::pair<int, int> ExpectedRange() const {
        // The 1000 is the height of the fixture's view, so this scan fits vertical lists over
        // Items only.
        const float lo = list->ScrollPosition(), hi = lo + 1000;
        int first = -1, last = -1;
        for (int i = 0; i < list->NumberOfCells(); ++i) {
            const float start = list->GetCellOffset(i), end = start + (Items::IsBig(i) ? 250.0f : 100.0f);
            // Both comparisons are strict, so a cell that merely touches an edge is not in range.
            // At position 600 cell 4 (550 to 650) is the first and cell 11 (1550 to 1650) the
            // last. With no cells the result is {-1, -1}, which matches the list's own index for
            // an empty list.
            if (end > lo && start < hi) {
                if (first < 0) first = i;
                last = i;
            }
        }
        return {first, last};
    }

    Items items{10000};
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;
};

TEST_F(ListViewTest, LiveCellsStayBoundedWhileScrollingTenThousandItems) {
    list->ReloadData(0);
    // The sum is 1,300,000. Floats of that size are 0.125 apart, so a tolerance of 0.01 really
    // asks for the exact value.
    EXPECT_NEAR(list->ContentSize(), 2000 * 250 + 8000 * 100, 1e-2f);
    std::size_t mostShown = 0;
    int checks = 0;
    // The scroll range is 1,300,000 - 1000 = 1,299,000, which gives 7509 stops. A step of 173 does
    // not divide the 650 pattern, so the view's edges cut the cells at many different places.
    // Whole steps also keep the running float sum exact.
    for (float position = 0; position <= list->ScrollSize(); position += 173) {
        list->SetScrollPosition(position);
        const auto shown = Shown();
        mostShown = std::max(mostShown, shown.size());
        // Guards against gaps and leftovers: the live cells must be as many as the reported range
        // is long.
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(list->endDataIndex() - list->startDataIndex() + 1));
        // A scan walks all 10,000 cells, so it runs at 470 of the 7509 stops.
        if (checks % 16 == 0) {  // the binary search against a linear scan, now and then
            const auto [first, last] = ExpectedRange();
            ASSERT_EQ(list->startDataIndex(), first) << "at " << position;
            ASSERT_EQ(list->endDataIndex(), last) << "at " << position;
        }
        for (auto* cell : shown) {
            // Catches a recycled cell that kept its old content, or that took its index without
            // being filled again.
            ASSERT_EQ(cell->item, cell->dataIndex()) << "the data source filled the cell it was given";
            ASSERT_EQ(cell->cellIdentifier(), Items::IsBig(cell->item) ? "big" : "small");
            // Placed at its offset from the content's top.
            ASSERT_NEAR(-cell->rectTransform().anchoredPosition().y, list->GetCellOffset(cell->item), 1e-2f);
        }
        ++checks;
    }
    EXPECT_GT(checks, 5000);
    // With this size pattern at most 10 cells can overlap the view: 8 whole ones (4 small, 1 big,
    // 3 small, 950 in all) and a part of one at each end.
    EXPECT_LE(mostShown, 12u) << "a 1000 high viewport over cells of 100 or more";
    EXPECT_LE(items.made["small"] + items.made["big"], 16) << "cells are recycled, not made per item";
    // The list's own tally must agree with what the prefabs really built.
    EXPECT_EQ(static_cast<std::size_t>(items.made["small"] + items.made["big"]), list->createdCellCount());
}

TEST_F(ListViewTest, FreeCellsAreReusedPerTemplate) {
    list->ReloadData(0);
    // Shows cells 384 to 391, which are 2 big and 6 small ones. Cell 384 spans 49,950 to 50,050
    // and so still reaches into the view.
    list->SetScrollPosition(50000);
    const int madeBefore = items.made["small"] + items.made["big"];
    const auto active = list->activeCells();
    const auto shownSmall = std::count_if(active.begin(), active.end(), [](auto* c) { return c->cellIdentifier() == "small"; });
    EXPECT_EQ(list->freeCellCount("small") + static_cast<std::size_t>(shownSmall), static_cast<std::size_t>(items.made["small"]))
        << "every small cell is either shown or in the small pool";

    // The source is changed first and the list learns of it through the reload. Thirty items are
    // 3900 long, so 1200 is within the scroll range of 2900.
    items.count = 30;
    list->ReloadData(0);
    list->SetScrollPosition(1200);
    // The view at 0 (cells 0 to 6) and at 1200 (cells 9 to 15) each need 2 big and 5 small cells,
    // no more than were shown at 50,000, so nothing new has to be built.
    EXPECT_EQ(items.made["small"] + items.made["big"], madeBefore) << "a reload draws from the pools";
    for (auto* cell : list->activeCells())
        EXPECT_TRUE(cell->gameObject().activeSelf());
    std::size_t inactive = 0;
    // Pooled cells stay children of the content and are only switched off, which is why the
    // inactive children can be counted against both pools.
    for (auto* child : scroll->content()->gameObject().children()) inactive += child->activeSelf() ? 0 : 1;
    EXPECT_EQ(inactive, list->freeCellCount("small") + list->freeCellCount("big")) << "pooled cells are hidden";
}

TEST_F(ListViewTest, ReloadKeepsTheNormalizedPositionAndRefreshTouchesOnlyShownCells) {
    // Half of the 1,299,000 scroll range is 649,500. Cell 4995 starts at 649,350 and is 250 long,
    // so it comes first; the tolerance of 10 covers this offset from 5000.
    list->ReloadData(0.5f);
    EXPECT_NEAR(list->NormalizedScrollPosition(), 0.5f, 1e-4f);
    const int middle = list->startDataIndex();
    EXPECT_NEAR(middle, 5000, 10);

    items.count = 20000;
    // The scroll range grows to 2,599,000 and its half to 1,299,500, which falls in cell 9995. The
    // position in units doubles because the fraction is what is kept.
    list->ReloadDataKeepingPosition();
    EXPECT_NEAR(list->NormalizedScrollPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(list->startDataIndex(), 10000, 10) << "the same fraction of a longer list";

    const auto shown = Shown();
    list->RefreshActiveCellViews();
    // Exactly one also means that the reloads before did not refresh these cells.
    for (auto* cell : shown) EXPECT_EQ(cell->refreshes, 1);
    EXPECT_EQ(Shown().size(), shown.size());

    // An empty list has no scroll range to divide by, so the normalized position must come out as
    // 0, with -1 as the start index.
    items.count = 0;
    list->ReloadDataKeepingPosition();
    EXPECT_TRUE(list->activeCells().empty());
    EXPECT_EQ(list->startDataIndex(), -1);
    EXPECT_EQ(list->NormalizedScrollPosition(), 0);
}

// The free cells are handed out last in, first out; whatever a reload or a scroll back drew
// from the pools, the shown cells stand among their siblings in the list's order.
TEST_F(ListViewTest, ShownCellsStandInTheListsOrderAfterReloadsAndScrolls) {
    // Reads the order from the active children, skipping pooled ones, since siblings that are
    // switched off may stand anywhere between them.
    const auto inHierarchy = [&] {
        std::vector<int> order;
        for (auto* child : scroll->content()->gameObject().children())
            if (child->activeSelf()) order.push_back(child->GetComponent<ItemCell>()->dataIndex());
        return order;
    };
    const auto listed = [&] {
        std::vector<int> order;
        for (auto* cell : list->activeCells()) order.push_back(cell->dataIndex());
        return order;
    };
    const auto expected = [&] {
        std::vector<int> order;
        for (int i = list->startDataIndex(); i <= list->endDataIndex(); ++i) order.push_back(i);
        return order;
    };
    items.count = 30;
    // Repeating 0 sends the same cells through the pools again and again. A last in, first out
    // pool can flip their order on one pass and restore it on the next, so a single reload would
    // not tell enough.
    for (const float position : {0.0f, 0.0f, 0.0f, 0.6f, 0.1f, 0.0f}) {
        list->ReloadData(position);
        EXPECT_EQ(inHierarchy(), expected()) << "reload at " << position;
        EXPECT_EQ(listed(), expected());
    }
    // Going back from 1200 to 600 changes the range from 9..15 to 4..11, so cells 4 to 8 must be
    // put in front of siblings that are already there.
    for (const float position : {1200.0f, 600.0f, 50.0f, 900.0f}) {
        list->SetScrollPosition(position);
        EXPECT_EQ(inHierarchy(), expected()) << "scrolled to " << position;
        EXPECT_EQ(listed(), expected());
    }
}

TEST_F(ListViewTest, JumpToIndexPlacesTheCellWithinTheListsEnds) {
    list->ReloadData(0);
    // With the default arguments the cell's start lands on the view's start. Cell 1234 starts at
    // 246 * 650 + 550 = 160,450, where cell 1233 ends, so 1233 is no longer shown.
    list->JumpToDataIndex(1234);
    EXPECT_EQ(list->startDataIndex(), 1234);
    EXPECT_NEAR(list->ScrollPosition(), list->GetCellOffset(1234), 1e-2f);

    // The cell starts at 160,550, so its centre is at 160,675 and the position must be 160,175.
    list->JumpToDataIndex(1235, 0.5f, 0.5f);  // centre of (big) cell 1235 at the middle of the view
    EXPECT_NEAR(list->ScrollPosition() + 500, list->GetCellOffset(1235) + 125, 1e-2f);

    // Cell 9999 starts at 1,299,900, which is beyond the scroll range of 1,299,000, so the jump is
    // held at the end.
    list->JumpToDataIndex(9999);
    EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize(), 1e-2f) << "cannot scroll past the end";
    EXPECT_EQ(list->endDataIndex(), 9999);
    EXPECT_NEAR(list->NormalizedScrollPosition(), 1, 1e-5f);
}

TEST_F(ListViewTest, DraggingTheScrollViewShowsTheNextCells) {
    items.count = 100;
    list->ReloadData(0);
    // Without this the content could glide on after the release and the final position would not
    // equal the drag distance.
    scroll->set_inertia(false);
    InputDriver driver(*te.engine);
    ASSERT_TRUE(driver.Drag("List", {0, 600}, 4));
    Step(8);
    EXPECT_NEAR(list->ScrollPosition(), 600, 1e-2f);
    // At 600 the nearest cell edges are 50 away, so the small tolerance on the position cannot
    // change the expected range.
    const auto [first, last] = ExpectedRange();
    EXPECT_EQ(list->startDataIndex(), first);
    EXPECT_EQ(list->endDataIndex(), last);
    EXPECT_GT(first, 0);
}

TEST_F(ListViewTest, HorizontalListLaysCellsOutFromTheLeft) {
    // Both the scroll rect's axes and the list's direction have to be switched; they are separate
    // settings.
    scroll->set_horizontal(true);
    scroll->set_vertical(false);
    list->set_scrollDirection(ListView::ScrollDirection::Horizontal);
    list->set_spacing(10);
    list->set_paddingStart(20);
    items.count = 50;
    list->ReloadData(0);
    // Viewport 500 wide: cells at 20 (250), 280, 390, 500 (starts at the viewport's edge, not shown).
    EXPECT_EQ(list->startDataIndex(), 0);
    EXPECT_EQ(list->endDataIndex(), 2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[1]->rectTransform().anchoredPosition().x, 280, 1e-3f);
    EXPECT_NEAR(shown[1]->rectTransform().rect().width, 100, 1e-3f);
    EXPECT_NEAR(shown[1]->rectTransform().rect().height, 1000, 1e-3f) << "cells fill the list's height";
    list->SetScrollPosition(300);
    // Content moves left as the list scrolls, so x is negative where a vertical list has a
    // positive y.
    EXPECT_NEAR(scroll->content()->anchoredPosition().x, -300, 1e-3f);
    // Cell 0 ends at 20 + 250 = 270, before 300, while cell 1 runs from 280 to 380.
    EXPECT_EQ(list->startDataIndex(), 1);
}

namespace {
// Items with sizes of their own, which an insert carries along with them.
class SizedItems : public IListViewDataSource {
public:
    std::vector<float> sizes;
    // Counts requests for a cell, whether the list answers from a pool or builds one. The insert
    // test resets it before each measurement.
    int fetched = 0;
    CellTemplate cell{"cell", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                          auto& o = scene.CreateObject("cell", parent);
                          o.AddComponent<RectTransform>();
                          o.AddComponent<ItemCell>();
                          return o;
                      }};
    int GetNumberOfCells(ListView&) override { return static_cast<int>(sizes.size()); }
    float GetCellViewSize(ListView&, int i) override { return sizes[static_cast<std::size_t>(i)]; }
    ListCellView* GetCellView(ListView& list, int i, int) override {
        ++fetched;
        auto* c = list.GetCellView<ItemCell>(cell);
        c->item = i;
        return c;
    }
};
}  // namespace

// An insert lays the list out as a reload of the longer list would (offsets, length, position,
// the cells shown), but only the cells at and after the insert that are on screen are asked for.
TEST_F(ListViewTest, AnInsertLaysOutAsAReloadWouldAndAsksOnlyForTheMovedCells) {
    SizedItems sized;
    for (int i = 0; i < 200; ++i) sized.sizes.push_back(i % 3 ? 100.0f : 180.0f);
    list->set_dataSource(&sized);
    list->set_spacing(4);
    list->set_paddingStart(10);
    list->set_paddingEnd(20);
    struct Case {
        // Names the case in failure messages.
        const char* what;
        float position;  // normalized, before the insert
        // An index, or a marker resolved once the list is loaded: -1 is two cells after the first
        // shown one, -2 is the end of the list.
        int at;
        int count;
    };
    const Case cases[] = {
        {"at the top, scrolled to the start", 0.0f, 0, 1},
        {"below the screen", 0.0f, 150, 2},
        {"in the middle of the screen", 0.5f, -1, 1},
        {"at the end, scrolled to the end", 1.0f, -2, 3},
    };
    // The source keeps earlier inserts, so the cases run on lists of 200, 201, 203 and 204 cells.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list->ReloadData(c.position);
        const int at = c.at >= 0 ? c.at : c.at == -1 ? list->startDataIndex() + 2 : list->NumberOfCells();
        // The sizes must be in the source before InsertCells is called, because the list reads
        // count and sizes from it.
        sized.sizes.insert(sized.sizes.begin() + at, static_cast<std::size_t>(c.count), 250.0f);
        sized.fetched = 0;
        list->InsertCells(at, c.count);
        // Saved now because the counter is reset for the reload that serves as the reference.
        const int fetched = sized.fetched;
        std::vector<float> offsets;
        for (int i = 0; i < list->NumberOfCells(); ++i) offsets.push_back(list->GetCellOffset(i));
        const float length = list->ContentSize();
        const float position = list->ScrollPosition();
        std::vector<int> shown;
        for (auto* cell : Shown()) shown.push_back(cell->dataIndex());

        sized.fetched = 0;
        // Reloading at the same fraction means that an insert keeps the normalized position. In
        // the middle case one 250 cell with its spacing of 4 adds 254 to the scroll range, so the
        // position moves by 127.
        list->ReloadData(c.position);
        std::vector<float> reloadedOffsets;
        for (int i = 0; i < list->NumberOfCells(); ++i) reloadedOffsets.push_back(list->GetCellOffset(i));
        // Compared exactly: sizes, spacing and padding are whole numbers, and sums this small
        // carry no rounding in a float.
        EXPECT_EQ(offsets, reloadedOffsets);
        EXPECT_FLOAT_EQ(length, list->ContentSize());
        EXPECT_FLOAT_EQ(position, list->ScrollPosition());
        std::vector<int> reloadedShown;
        for (auto* cell : Shown()) reloadedShown.push_back(cell->dataIndex());
        EXPECT_EQ(shown, reloadedShown);
        EXPECT_LE(fetched, sized.fetched) << "never more than a reload asks for";
        // Holds for the insert at 150 only; the other inserts land on the screen.
        if (at > list->endDataIndex()) {
            EXPECT_EQ(fetched, 0) << "an insert below the screen asks for no cell";
        }
    }
}
