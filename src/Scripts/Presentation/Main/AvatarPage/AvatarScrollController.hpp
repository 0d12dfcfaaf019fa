#pragma once
// The data source of an avatar, frame or crown grid (a "ListView" on the same object): rows of
// four places made from the layout "Avatar/AvatarRowView", 300 units high; row i shows items 4i
// to 4i + 3. A tap on a place raises onClick with its item.

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::Descriptors {
struct AvatarDescriptor;
}

namespace Mafia::Presentation::Main::AvatarPage {

class AvatarScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;
    static constexpr int CellsPerRow = 4;
    static constexpr float RowSize = 300;
    static constexpr const char* RowLayout = "Avatar/AvatarRowView";

    AvatarType avatarType = AvatarType::Avatar;  // editor data
    std::function<void(const Item&)> onClick;

    void InjectDependencies(engine::DiContainer& container) override;

    void SetData(std::vector<Item> items);
    const std::vector<Item>& items() const { return _items; }

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    engine::ui::ListView* scroller() const { return _scroller; }

protected:
    void Awake() override;

private:
    engine::ui::ListView* _scroller = nullptr;
    std::vector<Item> _items;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
    std::unique_ptr<engine::ui::CellTemplate> _rowTemplate;
};

}  // namespace Mafia::Presentation::Main::AvatarPage
