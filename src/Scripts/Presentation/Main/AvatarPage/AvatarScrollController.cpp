/*
 * Feeds a recycling list with rows of items. SetData stores the items and asks the list to reload,
 * and the list calls back for the row count, the row size and the row views. The look type has to
 * be set before that, as the rows take it while they are filled.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarScrollController.hpp"

#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarFrameCrownRowView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::AvatarPage {

void AvatarScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _avatarDescriptor = container.TryResolve<Descriptors::AvatarDescriptor>();
    // The template stays null when the library or the layout is absent; GetNumberOfCells then
    // reports no rows, so the list has no reason to call GetCellView, which dereferences it.
    if (auto layouts = container.TryResolve<engine::ui::LayoutLibrary>(); layouts && layouts->Contains(RowLayout))
        _rowTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{RowLayout, layouts->PrefabFor(RowLayout)});
}

void AvatarScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

void AvatarScrollController::SetData(std::vector<Item> items) {
    _items = std::move(items);
    if (_scroller) _scroller->ReloadData(0);
}

int AvatarScrollController::GetNumberOfCells(engine::ui::ListView&) {
    if (!_rowTemplate) return 0;
    // Rounds up, so a part-filled last row counts: 9 items give (9 + 3) / 4 = 3 rows, and an empty
    // list gives 0.
    return static_cast<int>((_items.size() + CellsPerRow - 1) / CellsPerRow);
}

float AvatarScrollController::GetCellViewSize(engine::ui::ListView&, int) { return RowSize; }

engine::ui::ListCellView* AvatarScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    auto* cell = listView.GetCellView<AvatarRowView>(*_rowTemplate);
    if (!cell) return nullptr;
    if (auto* row = cell->row()) {
        // Rows are reused, so services and handler are set again each time. The services go in
        // before SetData, because the cells read the account while they are filled.
        row->InjectServices(_accountService, _avatarDescriptor);
        row->_onClick = [this](const Item& item, AvatarType) {
            if (onClick) onClick(item);
        };
    }
    cell->SetData(_items, avatarType, dataIndex * CellsPerRow);
    return cell;
}

}  // namespace Mafia::Presentation::Main::AvatarPage
