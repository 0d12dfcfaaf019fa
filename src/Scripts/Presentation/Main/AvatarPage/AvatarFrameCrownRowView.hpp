#pragma once
// A row of avatar, frame or crown places (the cells below it, in order): place k shows the
// item at the first index plus k, or hides itself past the end of the list; a tap raises
// onClick with the item and the row's type. The shop's avatar rows and the avatar page's grid
// rows both show their items through it.

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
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

class AvatarCellView;

class AvatarFrameCrownRowView : public engine::Component, public engine::ui::IBindable {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    std::function<void(const Item&, AvatarType)> _onClick;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetModel(const std::vector<Item>& items, AvatarType avatarType, int startingIndex);

    const std::vector<AvatarCellView*>& cells() const { return _cells; }

private:
    std::vector<AvatarCellView*> _cells;
    AvatarType _avatarType = AvatarType::Avatar;
};

// The same row as a cell of the avatar page's recycling grid.
class AvatarRowView : public engine::ui::ListCellView {
public:
    using Item = AvatarFrameCrownRowView::Item;
    using AvatarType = AvatarFrameCrownRowView::AvatarType;

    void SetData(const std::vector<Item>& items, AvatarType avatarType, int startingIndex);
    AvatarFrameCrownRowView* row() const { return gameObject().GetComponent<AvatarFrameCrownRowView>(); }
};

}  // namespace Mafia::Presentation::Main::AvatarPage
