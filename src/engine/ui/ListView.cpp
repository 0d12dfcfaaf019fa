/*
 * Shows a long list with cell objects just for the rows in view. ReloadData and InsertCells ask
 * the data source for sizes and store each row's size and offset plus the total length.
 * RefreshVisible searches those arrays for the rows in the window, recycles cells that left it and
 * asks the source for the missing ones, which the source can draw from the pools through
 * GetCellView. Scroll events and SetScrollPosition both lead there. Sizes are stored, so other
 * changes to the data need a ReloadData before they show.
 */
#include "engine/ui/ListView.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace engine::ui {

namespace {
// The first index in [0, n) for which the (monotone) predicate holds; n when none.
template <class Pred>
int FirstIndex(int n, Pred holds) {
    // Indices below lo fail the predicate, and those from hi on hold. With n = 5 and the predicate
    // true from 3, mid goes 2, 4, 3 and the result is 3.
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
}  // namespace

// A source that is a Component reads as null once it is destroyed. Another kind of source is not
// tracked and must outlive its use here or be replaced first.
IListViewDataSource* ListView::dataSource() const {
    if (_dataSourceTracked && _dataSourceLife.expired()) return nullptr;
    return _dataSource;
}

void ListView::set_dataSource(IListViewDataSource* source) {
    _dataSource = source;
    // The flag is separate from the token because an empty token also reads as expired, which
    // would make an untracked source look dead.
    _dataSourceTracked = false;
    _dataSourceLife.reset();
    if (auto* c = dynamic_cast<Component*>(source)) {
        _dataSourceLife = c->lifeToken();
        _dataSourceTracked = true;
    }
}

ScrollRect* ListView::scrollRect() const { return GetComponent<ScrollRect>(); }

RectTransform* ListView::content() const {
    auto* sr = scrollRect();
    return sr ? sr->content() : nullptr;
}

void ListView::Awake() { PrepareContent(); }

void ListView::OnEnable() {
    if (auto* sr = scrollRect()) {
        // Cells are refreshed before the event goes out, so its listeners find the rows for the
        // new position.
        _scrollHook = sr->onValueChanged.SubscribeScoped([this](Vector2 normalized) {
            RefreshVisible();
            scrollerScrolled.Invoke(normalized, ScrollPosition());
        });
    }
}

void ListView::OnDisable() { _scrollHook.Reset(); }

// Pins the content to the start edge and stretches it across the other axis, where a sizeDelta of
// 0 means the parent's full size. With the pivot on the start edge, a new total moves the far end
// and leaves the start in place.
void ListView::PrepareContent() {
    auto* c = content();
    if (!c) return;
    if (vertical()) {
        c->set_anchorMin({0, 1});
        c->set_anchorMax({1, 1});
        c->set_pivot({0.5f, 1});
        c->set_sizeDelta({0, _total});
    } else {
        c->set_anchorMin({0, 0});
        c->set_anchorMax({0, 1});
        c->set_pivot({0, 0.5f});
        c->set_sizeDelta({_total, 0});
    }
}

float ListView::ViewportSize() const {
    const Rect r = scrollRect() ? scrollRect()->viewRect().rect() : rectTransform().rect();
    return vertical() ? r.height : r.width;
}

// Scrolling forward moves the content up, or left when horizontal, hence the sign: an x of -120 is
// position 120.
float ListView::ScrollPosition() const {
    auto* c = content();
    if (!c) return 0;
    return vertical() ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

float ListView::ScrollSize() const { return std::max(0.0f, _total - ViewportSize()); }

// Content that fits the view has no scroll range, and the early return avoids dividing by zero.
// The clamp covers content dragged past either end.
float ListView::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    if (size <= 0) return 0;
    return std::clamp(ScrollPosition() / size, 0.0f, 1.0f);
}

// With a total of 1000 and a viewport of 300, a request for 900 ends at 700. Movement is stopped
// so that leftover velocity does not carry the content away from the new position, and the refresh
// is made directly instead of waiting for a scroll event.
void ListView::SetScrollPosition(float position) {
    auto* c = content();
    if (!c) return;
    position = std::clamp(position, 0.0f, ScrollSize());
    Vector2 p = c->anchoredPosition();
    if (vertical())
        p.y = position;
    else
        p.x = -position;
    c->set_anchoredPosition(p);
    if (auto* sr = scrollRect()) sr->StopMovement();
    RefreshVisible();
}

float ListView::GetCellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
    return _offsets[static_cast<std::size_t>(dataIndex)];
}

void ListView::ReloadData(float normalizedScrollPosition) {
    // The active list is emptied first, so a visibility handler called by Recycle finds no active
    // cells rather than a half-recycled list.
    for (auto& ref : std::exchange(_active, {}))
        if (auto* cell = ref.Get()) Recycle(*cell);
    _start = _end = -1;
    auto* source = dataSource();
    const int n = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    _sizes.assign(static_cast<std::size_t>(n), 0);
    _offsets.assign(static_cast<std::size_t>(n), 0);
    // Spacing goes between rows, not after the last. With padding of 10 at both ends, spacing 5
    // and three rows of 20, the offsets are 10, 35 and 60 and the total is 90.
    float at = _paddingStart;
    for (int i = 0; i < n; ++i) {
        const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
        _sizes[static_cast<std::size_t>(i)] = size;
        _offsets[static_cast<std::size_t>(i)] = at;
        at += size + (i + 1 < n ? _spacing : 0);
    }
    _total = at + _paddingEnd;
    PrepareContent();
    SetScrollPosition(std::clamp(normalizedScrollPosition, 0.0f, 1.0f) * ScrollSize());
}

// The source must already hold the new rows, since their sizes are asked for at their final
// indices. Sizes of the existing rows are kept, not asked for again.
void ListView::InsertCells(int dataIndex, int count) {
    auto* source = dataSource();
    if (!source || count <= 0) return;
    const int n = NumberOfCells();
    dataIndex = std::clamp(dataIndex, 0, n);
    // Read before the arrays change, as it depends on the old total. The fraction is kept, not the
    // distance: halfway through a range of 400 is 200, and after growth to 600 it becomes 300.
    const float normalized = NormalizedScrollPosition();
    // The cells at and after the insert show other data now: they are taken back, and the
    // refresh below hands out those still on screen again.
    std::erase_if(_active, [&](const Ref<ListCellView>& ref) {
        auto* cell = ref.Get();
        if (!cell) return true;
        if (cell->_dataIndex < dataIndex) return false;
        Recycle(*cell);
        return true;
    });
    const auto at = static_cast<std::size_t>(dataIndex);
    _sizes.insert(_sizes.begin() + dataIndex, static_cast<std::size_t>(count), 0.0f);
    _offsets.insert(_offsets.begin() + dataIndex, static_cast<std::size_t>(count), 0.0f);
    for (int k = 0; k < count; ++k)
        _sizes[at + static_cast<std::size_t>(k)] = std::max(0.0f, source->GetCellViewSize(*this, dataIndex + k));
    const std::size_t total = _sizes.size();
    // Offsets before the insert stay valid, so the sum resumes from the end of the row in front.
    float next = at == 0 ? _paddingStart : _offsets[at - 1] + _sizes[at - 1] + _spacing;
    for (std::size_t i = at; i < total; ++i) {
        _offsets[i] = next;
        next += _sizes[i] + (i + 1 < total ? _spacing : 0);
    }
    _total = next + _paddingEnd;
    PrepareContent();
    SetScrollPosition(std::clamp(normalized, 0.0f, 1.0f) * ScrollSize());
}

void ListView::RefreshActiveCellViews() {
    // activeCells() builds a separate list, so a callback that scrolls does not disturb this loop.
    for (auto* cell : activeCells()) cell->RefreshCellView();
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    if (NumberOfCells() == 0) return;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const auto i = static_cast<std::size_t>(dataIndex);
    // Both offsets are fractions, one of the cell and one of the viewport; 0.5 for each centres
    // the row. For offset 1000, size 40 and viewport 200 that gives 1000 + 20 - 100 = 920, before
    // clamping.
    SetScrollPosition(_offsets[i] + cellOffset * _sizes[i] - scrollerOffset * ViewportSize());
}

std::vector<ListCellView*> ListView::activeCells() const {
    std::vector<ListCellView*> out;
    for (auto& ref : _active)
        if (auto* c = ref.Get()) out.push_back(c);
    return out;
}

std::size_t ListView::freeCellCount(const std::string& templateId) const {
    auto it = _free.find(templateId);
    if (it == _free.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(),
                                                  [](const Ref<ListCellView>& r) { return r.IsAlive(); }));
}

// Reuses the newest free cell of the template, dropping entries whose cell was destroyed, and
// builds one when the pool runs dry. The cell returned is in neither the pool nor the active list
// until RefreshVisible places it.
ListCellView* ListView::GetCellView(const CellTemplate& cellTemplate) {
    auto& pool = _free[cellTemplate.id];
    while (!pool.empty()) {
        auto ref = pool.back();
        pool.pop_back();
        if (auto* cell = ref.Get()) {
            cell->gameObject().SetActive(true);
            return cell;
        }
    }
    if (!cellTemplate.prefab) {
        engine().log().Error("List view '" + gameObject().path() + "': cell template '" + cellTemplate.id + "' has no prefab");
        return nullptr;
    }
    GameObject* parent = content() ? &content()->gameObject() : &gameObject();
    GameObject& made = cellTemplate.prefab(gameObject().scene(), parent);
    // The prefab function may not have used the parent it was given; Place relies on the content
    // being the cell's parent.
    if (made.parent() != parent) made.SetParent(parent);
    auto* cell = made.GetComponent<ListCellView>();
    if (!cell) {
        engine().log().Error("List view '" + gameObject().path() + "': cell template '" + cellTemplate.id +
                             "' made an object without a ListCellView");
        engine().Destroy(made);
        return nullptr;
    }
    // Recycle uses this identifier as the pool key, so it has to match the template's id for the
    // cell to be found again.
    cell->_cellIdentifier = cellTemplate.id;
    ++_created;
    made.SetActive(true);
    return cell;
}

// Does not take the cell out of the active list; callers do that. The event comes last, so
// handlers see the cell inactive, with both indices at -1.
void ListView::Recycle(ListCellView& cell) {
    cell._active = false;
    cell._dataIndex = -1;
    cell._cellIndex = -1;
    cell.gameObject().SetActive(false);
    _free[cell._cellIdentifier].push_back(MakeRef(cell));
    cellViewVisibilityChanged.Invoke(cell, false);
}

// The index must lie within the stored sizes and offsets. Vertical positions are negated because y
// grows upwards while offsets count down from the top edge.
void ListView::Place(ListCellView& cell, int dataIndex) {
    const auto i = static_cast<std::size_t>(dataIndex);
    cell._dataIndex = dataIndex;
    cell._cellIndex = dataIndex;
    cell._active = true;
    auto& rect = cell.rectTransform();
    if (vertical()) {
        rect.set_anchorMin({0, 1});
        rect.set_anchorMax({1, 1});
        rect.set_pivot({0.5f, 1});
        rect.set_sizeDelta({0, _sizes[i]});
        rect.set_anchoredPosition({0, -_offsets[i]});
    } else {
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({0, 1});
        rect.set_pivot({0, 0.5f});
        rect.set_sizeDelta({_sizes[i], 0});
        rect.set_anchoredPosition({_offsets[i], 0});
    }
    if (!cell.gameObject().activeSelf()) cell.gameObject().SetActive(true);
}

void ListView::RefreshVisible() {
    // Source calls and event handlers below may scroll the list and come back here; the nested
    // call returns, so the active list is not changed in mid-loop.
    if (_refreshing) return;
    _refreshing = true;
    const int n = NumberOfCells();
    // An empty window: with no rows or no content, all shown cells are recycled and both bounds
    // become -1.
    int first = 0, last = -1;
    if (n > 0 && content()) {
        const float lo = ScrollPosition();
        const float hi = lo + ViewportSize();
        // First cell that ends after the window's start; last cell that starts before its end.
        first = FirstIndex(n, [&](int k) { return _offsets[static_cast<std::size_t>(k)] + _sizes[static_cast<std::size_t>(k)] > lo; });
        // Rows that merely touch an edge stay out. With offsets 10, 35 and 60, sizes of 20 and a
        // window from 30 to 60, first and last are both 1.
        last = FirstIndex(n, [&](int k) { return _offsets[static_cast<std::size_t>(k)] >= hi; }) - 1;
    }
    // Take back the cells that left the window.
    std::vector<Ref<ListCellView>> kept;
    for (auto& ref : _active) {
        auto* cell = ref.Get();
        if (!cell) continue;
        if (cell->_dataIndex >= first && cell->_dataIndex <= last)
            kept.push_back(ref);
        else
            Recycle(*cell);
    }
    _active = std::move(kept);
    auto* source = dataSource();
    if (first <= last && source) {
        // Marks the rows that kept their cell, so the source is asked just for the others.
        std::vector<bool> shown(static_cast<std::size_t>(last - first + 1), false);
        for (auto& ref : _active) shown[static_cast<std::size_t>(ref.Get()->_dataIndex - first)] = true;
        for (int i = first; i <= last; ++i) {
            if (shown[static_cast<std::size_t>(i - first)]) continue;
            ListCellView* cell = source->GetCellView(*this, i, i);
            if (!cell) {
                engine().log().Error("List view '" + gameObject().path() + "': no cell view for index " + std::to_string(i));
                // The row stays blank and, being absent from the active list, is asked for again
                // at the next refresh.
                continue;
            }
            Place(*cell, i);
            // Added before the event, so a handler already finds the cell among the active ones.
            _active.push_back(MakeRef(*cell));
            cellViewVisibilityChanged.Invoke(*cell, true);
        }
        _start = first;
        _end = last;
    } else {
        _start = _end = -1;
    }
    OrderShownCells();
    _refreshing = false;
}

// Free cells are taken last in, first out, so a reload hands the shown cells out in the
// reverse of their order; the hierarchy is put back in the data's order.
void ListView::OrderShownCells() {
    // Destroyed cells go first, as the sort and the loops below dereference each entry without a
    // check.
    std::erase_if(_active, [](const Ref<ListCellView>& ref) { return !ref.IsAlive(); });
    std::stable_sort(_active.begin(), _active.end(), [](const Ref<ListCellView>& a, const Ref<ListCellView>& b) {
        return a.Get()->_dataIndex < b.Get()->_dataIndex;
    });
    bool ordered = true;
    // Checks the order first, so a refresh that leaves it intact makes no hierarchy changes.
    for (std::size_t i = 1; i < _active.size() && ordered; ++i) {
        const GameObject& before = _active[i - 1].Get()->gameObject();
        const GameObject& after = _active[i].Get()->gameObject();
        ordered = before.parent() == after.parent() && before.siblingIndex() < after.siblingIndex();
    }
    if (ordered) return;
    // Moving each cell to the end in turn leaves them in data order, behind the parent's other
    // children such as pooled cells.
    for (auto& ref : _active) {
        GameObject& object = ref.Get()->gameObject();
        if (object.parent()) object.SetSiblingIndex(object.parent()->childCount() - 1);
    }
}

}  // namespace engine::ui
