/*
 * Spreads a stretch of an item list over the cells below the row and passes their taps on together
 * with the row's look type. BindFields has to run first, as it collects the cells that
 * InjectServices and SetModel loop over.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarFrameCrownRowView.hpp"

#include "Scripts/Presentation/Main/AvatarPage/AvatarCellView.hpp"

namespace Mafia::Presentation::Main::AvatarPage {

void AvatarFrameCrownRowView::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                             std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor) {
    for (auto* cell : _cells) cell->InjectServices(accountService, avatarDescriptor);
}

void AvatarFrameCrownRowView::BindFields(engine::ui::FieldBinder& binder) {
    _cells = binder.viewObject().GetComponentsInChildren<AvatarCellView>(true);
    for (auto* cell : _cells)
        cell->onClick = [this](const Item& item) {
            if (_onClick) _onClick(item, _avatarType);
        };
}

void AvatarFrameCrownRowView::SetModel(const std::vector<Item>& items, AvatarType avatarType, int startingIndex) {
    _avatarType = avatarType;
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        // A negative start counts as 0. With 6 items and a start of 4, cells 0 and 1 show items 4
        // and 5, while cells 2 and 3 get no item and hide.
        const auto index = static_cast<std::size_t>(startingIndex < 0 ? 0 : startingIndex) + k;
        _cells[k]->Set(index < items.size() ? std::optional<Item>(items[index]) : std::nullopt, avatarType);
    }
}

void AvatarRowView::SetData(const std::vector<Item>& items, AvatarType avatarType, int startingIndex) {
    if (auto* view = row()) view->SetModel(items, avatarType, startingIndex);
}

}  // namespace Mafia::Presentation::Main::AvatarPage
