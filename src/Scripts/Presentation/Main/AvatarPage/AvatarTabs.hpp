#pragma once
// The tab pages of the avatar page, one grid each (the AvatarScrollController below the tab):
//   - the inventory tabs show the avatars, frames or crowns the player owns, in inventory order;
//     a tap wears the number, and the grid is built again from the account once it is worn;
//   - the shop tabs show the catalogue's items of their type that the player does not own; a tap
//     opens the buy dialog, whose button buys (the balance checked first), takes the item off
//     the grid and wears it; the dialog closes once it is worn.
// Every opening of a tab builds its list anew.

#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"
#include "engine/Ref.hpp"

#include <memory>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class DialogBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::Dialogs {
class BuyAvatarDialogBox;
}

namespace Mafia::Presentation::Main::AvatarPage {

class AvatarScrollController;

class LookShopTab : public Components::TabPage {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    void InjectServices(std::shared_ptr<Services::Shops::IShopService> shopService,
                        std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                        std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);
    void InjectDependencies(engine::DiContainer& container) override;
    void OnOpen() override;

    // The items shown: the catalogue's of the tab's type, less those owned.
    std::vector<Item> GetAvatars() const;
    void OnClickItem(const Item& item);
    void Buy(const Item& item);

    AvatarType avatarType() const { return _avatarType; }
    const std::vector<Item>& models() const { return _models; }
    Dialogs::BuyAvatarDialogBox* buyDialog() const { return _buyDialog.Get(); }

protected:
    explicit LookShopTab(AvatarType type) : _avatarType(type) {}
    void Awake() override;

private:
    AvatarType _avatarType;
    AvatarScrollController* _scroller = nullptr;
    std::vector<Item> _models;
    engine::Ref<Dialogs::BuyAvatarDialogBox> _buyDialog;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

class AvatarShopTab : public LookShopTab {
public:
    AvatarShopTab() : LookShopTab(AvatarType::Avatar) {}
};
class FrameShopTab : public LookShopTab {
public:
    FrameShopTab() : LookShopTab(AvatarType::Frame) {}
};
class CrownShopTab : public LookShopTab {
public:
    CrownShopTab() : LookShopTab(AvatarType::Crown) {}
};

class InventoryLookTab : public Components::TabPage {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void OnOpen() override;

    // One item per owned number, in inventory order.
    std::vector<Item> GetInventory() const;
    void SetInventory();
    void OnClickItem(const Item& item);

    AvatarType avatarType() const { return _avatarType; }

protected:
    explicit InventoryLookTab(AvatarType type) : _avatarType(type) {}
    void Awake() override;

private:
    AvatarType _avatarType;
    AvatarScrollController* _scroller = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
};

class InventoryAvatarShopTab : public InventoryLookTab {
public:
    InventoryAvatarShopTab() : InventoryLookTab(AvatarType::Avatar) {}
};
class InventoryFrameShopTab : public InventoryLookTab {
public:
    InventoryFrameShopTab() : InventoryLookTab(AvatarType::Frame) {}
};
class InventoryCrownShopTab : public InventoryLookTab {
public:
    InventoryCrownShopTab() : InventoryLookTab(AvatarType::Crown) {}
};

}  // namespace Mafia::Presentation::Main::AvatarPage
