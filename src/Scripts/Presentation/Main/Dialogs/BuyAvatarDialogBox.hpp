#pragma once
// The confirmation of buying an avatar, a frame or a crown: the item previewed on the player's
// own look (a crown as its picture), the price, and the buy button of the item's currency,
// which hands the item to the caller. The dialog stays open while the purchase runs; the caller
// hides it once the bought item is worn.
// Parts: "_avatarItemView" (an AvatarItemView), "_crownImage", "_titleText", "_coinButton",
// "_coinText", "_gemButton", "_gemText", and the optional "cancel" and "backdrop".

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>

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

namespace Mafia::Presentation::Main::Dialogs {

class BuyAvatarDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    static constexpr const char* DialogKey = Components::Strings::BuyAvatarDialogBox;
    static constexpr const char* CrownTitle = "خرید تاج";
    static constexpr const char* FrameTitle = "خرید فریم";
    static constexpr const char* AvatarTitle = "خرید آواتار";

    void InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor,
                        std::shared_ptr<Services::Account::IAccountService> accountService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    BuyAvatarDialogBox& SetData(const Item& model, Services::Shops::Models::AvatarType avatarType,
                                std::function<void(const Item&)> buyOnClick);

    int cost() const { return _cost; }
    void set_cost(int value);

    engine::ui::Button* coinButton() const { return _coinButton; }
    engine::ui::Button* gemButton() const { return _gemButton; }
    engine::ui::Image* crownImage() const { return _crownImage; }
    User::AvatarItemView* avatarItemView() const { return _avatarItemView; }

private:
    User::AvatarItemView* _avatarItemView = nullptr;
    engine::ui::Image* _crownImage = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    engine::ui::Button* _coinButton = nullptr;
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    engine::ui::Button* _gemButton = nullptr;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    int _cost = 0;
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    engine::ScopedSubscription _coinClicked;
    engine::ScopedSubscription _gemClicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
