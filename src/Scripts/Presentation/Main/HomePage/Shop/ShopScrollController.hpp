#pragma once
// The data source of the shop's recycling list (a "ListView" on the same object): every row of
// the catalogue, the rows of the selected tab, a fixed height per row type and one cell view
// template ("Shop/ShopView") for every type. Clicks of the cells come out as the callbacks.

#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopView.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::HomePage {

class ShopScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    static constexpr const char* CellLayout = "Shop/ShopView";
    static constexpr float ScrollDuration = 0.7f;

    ShopCallbacks callbacks;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor);
    void InjectDependencies(engine::DiContainer& container) override;

    void SetData(std::vector<ShopModel> models);
    // The same, keeping the scroll position.
    void Refresh(std::vector<ShopModel> models);
    void SelectTab(ShopScrollTab tab);
    // Among the shown rows: the first header of that type, else the first row of it, else -1.
    int GetSectionStartIndex(ShopScrollerType type) const;
    // Scrolls (animated) so that the row's top is at the top of the view.
    void ScrollTo(int index);

    // Throws std::invalid_argument for a type the list does not show.
    static float CellSize(ShopScrollerType type);
    // Whether a row belongs to the tab.
    static bool InTab(const ShopModel& row, ShopScrollTab tab);

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    const std::vector<ShopModel>& models() const { return _models; }
    const std::vector<ShopModel>& allModels() const { return _allModels; }
    std::optional<ShopScrollTab> selectedTab() const { return _selectedTab; }
    engine::ui::ListView* scroller() const { return _scroller; }

protected:
    void Awake() override;

private:
    void ApplyTab();

    std::vector<ShopModel> _allModels;
    std::vector<ShopModel> _models;
    std::optional<ShopScrollTab> _selectedTab;
    engine::ui::ListView* _scroller = nullptr;
    std::unique_ptr<engine::ui::CellTemplate> _cellViewTemplate;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
    std::shared_ptr<Descriptors::ShopIconDescriptor> _shopIconDescriptor;
};

}  // namespace Mafia::Presentation::Main::HomePage
