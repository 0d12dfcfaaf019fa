#pragma once
// A recycling list view: shows a long list through the few cells that fit its viewport.
//
// It sits beside a ScrollRect (whose content it lays out) and asks a data source for
// the count, the size of cell i along the scroll axis, and the cell view for i. The data
// source gets a cell from GetCellView(template): a free cell of that template, or a new
// copy of it; the list places it, and takes it back to the template's free pool when it
// scrolls out of view, so live cells stay bounded by what the viewport holds.
//
// Scroll positions are in canvas units from the start of the list (top, or left);
// the normalized scroll position is 0 at the start and 1 at the end (not the scroll
// rect's bottom-based one). The visible range comes from prefix sums of the sizes and a
// binary search over the viewport.

#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class ListView;
class ScrollRect;

// A cell of a list view; the application derives its cell views from it.
class ListCellView : public UIBehaviour {
public:
    // The template the cell was made from.
    const std::string& cellIdentifier() const { return _cellIdentifier; }
    int dataIndex() const { return _dataIndex; }
    int cellIndex() const { return _cellIndex; }
    // Shown by the list now.
    bool active() const { return _active; }
    // Called by ListView::RefreshActiveCellViews: show the current data again.
    virtual void RefreshCellView() {}

private:
    friend class ListView;
    std::string _cellIdentifier;
    int _dataIndex = -1;
    int _cellIndex = -1;
    bool _active = false;
};

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& listView) = 0;
    virtual float GetCellViewSize(ListView& listView, int dataIndex) = 0;
    // Typically: auto* cell = listView.GetCellView<MyCell>(_template); cell->Set(data[i]); return cell;
    virtual ListCellView* GetCellView(ListView& listView, int dataIndex, int cellIndex) = 0;
};

// A cell template: its id (the pool it belongs to) and how a new copy is made. The copy's
// root must carry a ListCellView.
struct CellTemplate {
    std::string id;
    Prefab prefab;
};

class ListView : public UIBehaviour {
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

    IListViewDataSource* dataSource() const;
    // Not owned; a data source that is a component is forgotten when it is destroyed.
    void set_dataSource(IListViewDataSource* source);
    ScrollDirection scrollDirection() const { return _direction; }
    void set_scrollDirection(ScrollDirection d) { _direction = d; }
    float spacing() const { return _spacing; }
    void set_spacing(float s) { _spacing = s; }
    float paddingStart() const { return _paddingStart; }
    void set_paddingStart(float p) { _paddingStart = p; }
    float paddingEnd() const { return _paddingEnd; }
    void set_paddingEnd(float p) { _paddingEnd = p; }
    ScrollRect* scrollRect() const;

    // For the data source: a free cell of the template, or a new one; active, under the content.
    ListCellView* GetCellView(const CellTemplate& cellTemplate);
    template <class T>
    T* GetCellView(const CellTemplate& cellTemplate) {
        return dynamic_cast<T*>(GetCellView(cellTemplate));
    }

    // Asks the data source again for the count and sizes, drops the shown cells and shows
    // the list at a normalized position (0 = start, 1 = end).
    void ReloadData(float normalizedScrollPosition = 0);
    // The same, at the normalized position the list has now.
    void ReloadDataKeepingPosition() { ReloadData(NormalizedScrollPosition()); }
    // `count` cells were inserted into the data at `dataIndex` (the data source answers for the
    // new count already): the list takes their sizes, moves the cells after them and keeps
    // the normalized scroll position, as ReloadDataKeepingPosition would, but without asking
    // the source for every size again or making the cells before the insert anew. Its cost
    // grows with the cells shown and a few float operations a cell after the insert.
    void InsertCells(int dataIndex, int count);
    // Calls RefreshCellView on every shown cell; the count does not change.
    void RefreshActiveCellViews();
    // Scrolls so that cell `dataIndex` (at cellOffset of its size) lies at scrollerOffset
    // of the viewport (0 = its start), within the list's ends.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);

    int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // Content length less the viewport length (0 when everything fits).
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    float ViewportSize() const;
    float ContentSize() const { return _total; }
    // Where cell i starts, from the start of the content.
    float GetCellOffset(int dataIndex) const;
    // The shown range, -1 when nothing is shown.
    int startDataIndex() const { return _start; }
    int endDataIndex() const { return _end; }

    // The shown cells, by data index; they stand in that order among their siblings too, so
    // what walks the hierarchy (drawing, the screen print) meets them in the list's order.
    std::vector<ListCellView*> activeCells() const;
    std::size_t freeCellCount(const std::string& templateId) const;
    std::size_t createdCellCount() const { return _created; }

    // Raised when the list scrolled: (scroll rect's normalized position, scroll position).
    Event<Vector2, float> scrollerScrolled;
    // Raised when a cell is shown (true) or taken back (false).
    Event<ListCellView&, bool> cellViewVisibilityChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareContent();
    void RefreshVisible();
    void Recycle(ListCellView& cell);
    void Place(ListCellView& cell, int dataIndex);
    void OrderShownCells();
    RectTransform* content() const;
    bool vertical() const { return _direction == ScrollDirection::Vertical; }

    IListViewDataSource* _dataSource = nullptr;
    std::weak_ptr<const bool> _dataSourceLife;
    bool _dataSourceTracked = false;
    ScrollDirection _direction = ScrollDirection::Vertical;
    float _spacing = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;

    std::vector<float> _sizes;
    std::vector<float> _offsets;  // start of each cell
    float _total = 0;
    int _start = -1;
    int _end = -1;
    std::vector<Ref<ListCellView>> _active;
    std::map<std::string, std::vector<Ref<ListCellView>>> _free;
    std::size_t _created = 0;
    bool _refreshing = false;
    ScopedSubscription _scrollHook;
};

}  // namespace engine::ui
