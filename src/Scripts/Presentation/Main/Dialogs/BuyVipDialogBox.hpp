#pragma once
// Buying a VIP lobby with gems: the price, what VIP gives for how many hours, and the gem
// button. A purchase sets the account's VIP expiry (which an open creation dialog follows):
// the later of the present expiry and the server's now, plus the VIP hours; the dialog then
// hides. The server decides whether the gems suffice.
// Parts: "_gemButton", "_gemText", "_messsageText".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class BuyVipDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* MessageFormat =
        "با فعال شدن لابی ویژه، لابی شما به مدت  \n{0} ساعت دارای ویژگی های زیر می شود\n\n-  سنجاق شدن لابی در بالای "
        "لیست لابی ها\n\n-  امکان انتخاب لوگوی اختصاصی برای لابی\n\n-  نمایش ویژه در بخش زنده \n\n-  عدم محدودیت در "
        "ساخت لابی زمانی که تعداد لابی ها به حداکثر رسیده\n\n-  امکان تنظیم زمان روز معارفه، روز عادی، چالش و دفاعیه";

    void Construct(std::shared_ptr<Services::Shops::IShopService> shopService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                   std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::Startup::IStartupService> startupService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    BuyVipDialogBox& SetData(std::int32_t cost);
    std::int32_t cost() const { return _cost; }
    void set_cost(std::int32_t value);
    void BuyVip();

    engine::ui::Button* _gemButton = nullptr;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    Plugins::PersianSupport::PersianText* _messsageText = nullptr;

protected:
    void Awake() override;

private:
    static void ExtendVip(const std::shared_ptr<Services::Account::IAccountService>& accountService,
                          const std::shared_ptr<Services::Startup::IStartupService>& startupService);

    std::int32_t _cost = 0;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    engine::ScopedSubscription _buy;
};

}  // namespace Mafia::Presentation::Main::Dialogs
