#pragma once
// The confirmation of giving part of the player's coin-gift or gem-gift balance to another
// player: the receiver's look and name (as another player's, never with an id), the amount and
// the give button. Giving runs on the service runner; on success the balance of the dialog's
// own kind is lowered once by the amount, the caller's finish action runs and the dialog hides;
// a failure leaves the balance and the dialog as they were and offers retry or cancel.
// Parts: "_avatarItemView", "_displayName" (a DisplayName), the amount text ("_coin" in the coin
// dialog, "_gem" in the gem dialog), "_button", and the optional "cancel" and "backdrop".

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Users/Models/FindByUniqCodeServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::Dialogs {

enum class GiftKind { Coin, Gem };

class GiftDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Receiver = Services::Users::Models::FindByUniqCodeServiceOutput;

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                        std::shared_ptr<Services::Shops::IShopService> shopService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetData(const Receiver& output, int amount, std::function<void()> onFinish);

    const Receiver& output() const { return _output; }
    int amount() const { return _amount; }

protected:
    explicit GiftDialogBox(GiftKind kind) : _kind(kind) {}
    void Awake() override;
    void Give();

private:
    GiftKind _kind;
    User::AvatarItemView* _avatarItemView = nullptr;
    User::DisplayName* _displayName = nullptr;
    Plugins::PersianSupport::PersianText* _amountText = nullptr;
    engine::ui::Button* _button = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    Receiver _output;
    int _amount = 0;
    std::function<void()> _onFinish;
    engine::ScopedSubscription _clicked;
};

class CoinGiftDialogBox : public GiftDialogBox {
public:
    static constexpr const char* DialogKey = Components::Strings::CoinGiftDialogBox;
    CoinGiftDialogBox() : GiftDialogBox(GiftKind::Coin) {}
    void GiveCoinAsGift() { Give(); }
};

class GemGiftDialogBox : public GiftDialogBox {
public:
    static constexpr const char* DialogKey = Components::Strings::GemGiftDialogBox;
    GemGiftDialogBox() : GiftDialogBox(GiftKind::Gem) {}
    void GiveGemAsGift() { Give(); }
};

}  // namespace Mafia::Presentation::Main::Dialogs
