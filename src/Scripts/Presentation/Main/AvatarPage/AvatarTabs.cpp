/*
 * Runs two kinds of look tab: the shop tabs offer what the player lacks, and the inventory tabs
 * let the player wear what is owned. On opening, both build a list for their look type and hand it
 * to the scroll controller below them. A purchase goes from the tapped item to the dialog, then to
 * Buy and at last to Wear. The dialog and purchase callbacks hold a reference to the tab and check
 * it, as the tab can be gone by then.
 */
#include "Scripts/Presentation/Main/AvatarPage/AvatarTabs.hpp"

#include "Scripts/Presentation/Main/AvatarPage/AvatarScrollController.hpp"
#include "Scripts/Presentation/Main/AvatarPage/LookPurchase.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyAvatarDialogBox.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::AvatarPage {

using Services::Shops::Models::Currency;

// ---- the shop tabs

void LookShopTab::InjectServices(std::shared_ptr<Services::Shops::IShopService> shopService,
                                 std::shared_ptr<Services::Account::IAccountService> accountService,
                                 std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                 std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                                 std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _shopService = std::move(shopService);
    _accountService = std::move(accountService);
    _dialogBoxService = std::move(dialogBoxService);
    _serviceRunner = std::move(serviceRunner);
    _messageBoxService = std::move(messageBoxService);
}

void LookShopTab::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &LookShopTab::InjectServices); }

void LookShopTab::Awake() { _scroller = gameObject().GetComponentInChildren<AvatarScrollController>(true); }

std::vector<LookShopTab::Item> LookShopTab::GetAvatars() const {
    const auto shop = _shopService ? _shopService->shopData() : nullptr;
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!shop) return {};
    // A type other than frame or crown reads the avatar list.
    const auto& catalogue = _avatarType == AvatarType::Frame   ? shop->shopFrames
                            : _avatarType == AvatarType::Crown ? shop->shopCrowns
                                                               : shop->shopAvatars;
    std::vector<Item> items;
    for (const auto& item : catalogue) {
        // Owned items are left out by model number: with 3 owned, a catalogue of 1, 3 and 5 gives
        // 1 and 5. Without account data nothing is left out.
        if (account) {
            const auto& owned = LookPurchase::Inventory(*account, _avatarType);
            if (std::find(owned.begin(), owned.end(), item.modelId) != owned.end()) continue;
        }
        items.push_back(item);
    }
    return items;
}

void LookShopTab::OnOpen() {
    _models = GetAvatars();
    if (!_scroller) return;
    // The type is set before SetData, whose reload fills the rows with it.
    _scroller->avatarType = _avatarType;
    _scroller->onClick = [this](const Item& item) { OnClickItem(item); };
    _scroller->SetData(_models);
}

void LookShopTab::OnClickItem(const Item& item) {
    auto* dialog = _dialogBoxService ? _dialogBoxService->Get<Dialogs::BuyAvatarDialogBox>(Dialogs::BuyAvatarDialogBox::DialogKey) : nullptr;
    if (!dialog) return;
    // Kept so that the last callback in Buy can hide the dialog after this method has returned.
    _buyDialog = engine::MakeRef(*dialog);
    const auto self = engine::MakeRef(*this);
    dialog->SetData(item, _avatarType, [self](const Item& bought) {
        if (auto* tab = self.Get()) tab->Buy(bought);
    });
    dialog->Show();
}

void LookShopTab::Buy(const Item& item) {
    const LookPurchase looks(_serviceRunner, _shopService, _accountService, _messageBoxService);
    const auto self = engine::MakeRef(*this);
    // The callback captures item and looks by value, since the caller's reference and this
    // method's local may both be gone when it runs.
    looks.Buy(item, _avatarType, [self, looks, item] {
        auto* tab = self.Get();
        if (!tab) return;
        auto& models = tab->_models;
        // The bought item leaves the kept list and the grid is reloaded from that list, without
        // asking the shop again. This comes before Wear, so the grid is right even if Wear's
        // callback never runs.
        models.erase(std::remove(models.begin(), models.end(), item), models.end());
        if (tab->_scroller) tab->_scroller->SetData(models);
        // The new item is to be worn at once, and the dialog is hidden in Wear's callback, not
        // before.
        looks.Wear(item.modelId, tab->_avatarType, [self] {
            if (auto* t = self.Get())
                if (auto* dialog = t->_buyDialog.Get()) dialog->Hide();
        });
    });
}

// ---- the inventory tabs

void InventoryLookTab::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                      std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _accountService = std::move(accountService);
    _serviceRunner = std::move(serviceRunner);
}

void InventoryLookTab::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &InventoryLookTab::InjectServices);
}

void InventoryLookTab::Awake() { _scroller = gameObject().GetComponentInChildren<AvatarScrollController>(true); }

std::vector<InventoryLookTab::Item> InventoryLookTab::GetInventory() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    std::vector<Item> items;
    if (!account) return items;
    // The inventory holds bare numbers, so an item is built around each: 12 becomes model 12 with
    // id 12 and cost 0. The currency has no effect, as the cell hides both buy buttons for an
    // owned item.
    for (const auto number : LookPurchase::Inventory(*account, _avatarType))
        items.push_back(Item{.modelId = number, .cost = 0, .currency = Currency::Gem, .id = number});
    return items;
}

// Serves both the opening and the redraw after Wear, reading the account afresh each time.
void InventoryLookTab::SetInventory() {
    if (!_scroller) return;
    _scroller->avatarType = _avatarType;
    _scroller->onClick = [this](const Item& item) { OnClickItem(item); };
    _scroller->SetData(GetInventory());
}

void InventoryLookTab::OnOpen() { SetInventory(); }

void InventoryLookTab::OnClickItem(const Item& item) {
    // This tab calls Wear alone and has no shop or message box service to pass; a purchase needs
    // an object made with both, as in LookShopTab::Buy.
    const LookPurchase looks(_serviceRunner, nullptr, _accountService, nullptr);
    const auto self = engine::MakeRef(*this);
    // The reload makes the cells compare their items with the account again, so the worn mark can
    // move to another place.
    looks.Wear(item.modelId, _avatarType, [self] {
        if (auto* tab = self.Get()) tab->SetInventory();
    });
}

}  // namespace Mafia::Presentation::Main::AvatarPage
