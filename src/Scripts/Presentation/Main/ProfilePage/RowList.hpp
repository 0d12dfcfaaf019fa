#pragma once
// The data source of a recycling list view of rows (a "ListView" on the same object) whose
// cells are copies of one cell layout. A cell type has `onClick` (called with its row) and
// is filled by `Fill` (its `SetData(row)` unless a list says otherwise). SetData replaces the
// rows and reloads at the current normalized scroll position, or at the top when asked.
// A list without its cell layout shows no cells; every new cell is injected.

#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Presentation::Main::ProfilePage {

template <class Row, class Cell>
class RowList : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using RowAction = std::function<void(const Row&)>;

    RowAction onClick;

    void InjectDependencies(engine::DiContainer& container) override {
        auto layouts = container.TryResolve<engine::ui::LayoutLibrary>();
        if (!layouts || !layouts->Contains(cellLayout())) return;
        // A cell's views (avatars, names, role icons) need their services: every new cell is
        // injected as the container injects what it makes.
        _cellTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{
            cellLayout(), [prefab = layouts->PrefabFor(cellLayout()), &container](
                              engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                auto& cell = prefab(scene, parent);
                container.InjectGameObject(cell);
                return cell;
            }});
    }

    int GetNumberOfCells(engine::ui::ListView&) override { return _cellTemplate ? static_cast<int>(_rows.size()) : 0; }
    float GetCellViewSize(engine::ui::ListView&, int dataIndex) override { return CellSize(dataIndex); }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int) override {
        auto* cell = listView.GetCellView<Cell>(*_cellTemplate);
        if (!cell) return nullptr;
        cell->onClick = [this](const Row& row) {
            if (onClick) onClick(row);
        };
        Fill(*cell, _rows.at(static_cast<std::size_t>(dataIndex)));
        return cell;
    }

    void SetData(std::vector<Row> rows, bool toTop = false) {
        _rows = std::move(rows);
        Reload(toTop);
    }

    const std::vector<Row>& data() const { return _rows; }
    engine::ui::ListView* scroller() const { return _scroller; }

protected:
    virtual const char* cellLayout() const = 0;
    virtual float CellSize(int dataIndex) const = 0;
    virtual void Fill(Cell& cell, const Row& row) {
        if constexpr (requires { cell.SetData(row); }) cell.SetData(row);
    }

    void Reload(bool toTop) {
        if (!_scroller) return;
        if (toTop)
            _scroller->ReloadData(0);
        else
            _scroller->ReloadDataKeepingPosition();
    }

    void Awake() override {
        _scroller = gameObject().template GetComponent<engine::ui::ListView>();
        if (_scroller) _scroller->set_dataSource(this);
    }

    std::vector<Row> _rows;
    engine::ui::ListView* _scroller = nullptr;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
};

}  // namespace Mafia::Presentation::Main::ProfilePage
