#pragma once
// One place of an avatar, frame or crown grid: the item previewed on the player's look (an
// avatar with the worn frame, a frame around the worn avatar, a crown as its picture), its
// price, and its state against the account: worn (the selected background and the active
// mark), owned (the select button) or for sale (the buy button of its currency). A place
// without an item hides itself. A tap anywhere on the place raises onClick with its item: on
// its own button under the picture, and on the select or buy button drawn over it.
// Parts: "_avatarItemView", "_crownImage", "_backgroundImage", "_activeContainer",
// "_coinBuyButton", "_gemBuyButton", "_selectButton", "_button", "_coinText", "_gemText".

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::Descriptors {
struct AvatarDescriptor;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}

namespace Mafia::Presentation::Main::AvatarPage {

class AvatarCellView : public engine::Component, public engine::ui::IBindable {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    std::string activeSprite;
    std::string deactiveSprite;
    std::string selectedSprite;

    std::function<void(const Item&)> onClick;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const std::optional<Item>& item, AvatarType avatarType);
    void Refresh() { Set(model, avatarType); }

    int cost() const { return _cost; }
    void set_cost(int value);

    std::optional<Item> model;
    AvatarType avatarType = AvatarType::Avatar;

    engine::ui::Image* backgroundImage() const { return _backgroundImage; }
    engine::ui::Image* crownImage() const { return _crownImage; }
    engine::GameObject* activeContainer() const { return _activeContainer; }
    engine::ui::Button* coinBuyButton() const { return _coinBuyButton; }
    engine::ui::Button* gemBuyButton() const { return _gemBuyButton; }
    engine::ui::Button* selectButton() const { return _selectButton; }
    engine::ui::Button* button() const { return _button; }
    User::AvatarItemView* avatarItemView() const { return _avatarItemView; }

protected:
    void Awake() override;

private:
    User::AvatarItemView* _avatarItemView = nullptr;
    engine::ui::Image* _crownImage = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    engine::GameObject* _activeContainer = nullptr;
    engine::ui::Button* _coinBuyButton = nullptr;
    engine::ui::Button* _gemBuyButton = nullptr;
    engine::ui::Button* _selectButton = nullptr;
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    int _cost = 0;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
    engine::ScopedSubscription _clicked[4];
};

}  // namespace Mafia::Presentation::Main::AvatarPage
