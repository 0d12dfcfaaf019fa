#pragma once
// The shop's operations, each a job of the service runner with its progress box: building the
// rows, the shop badge, the daily reward, the gift look-up that opens the gift dialogs, the
// rewarded video, limited-time offers, sticker packs and avatars, frames and crowns. After every
// successful operation it raises onRefreshShop, so the panel rebuilds its rows; after a failure
// the rows stay as they were.
//
// The account changes only from a reply that succeeded. A purchase the server refuses (a reply
// whose code is not Ok: too few coins or gems, sold out, gone) offers retry or cancel; a
// request that got no usable reply offers its retry. An offer whose end has passed is not sold:
// a click on it says so and sends nothing.
//
// Made by the container for its panel and held by a shared pointer: the actions of boxes and
// tasks refer to it weakly and do nothing once it is gone.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/AvatarPage/LookPurchase.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Shops {
class IShopService;
}
namespace Mafia::Services::RewardService {
class IRewardsService;
}
namespace Mafia::Services::Users {
class IUsersService;
}
namespace Mafia::Services::Ads {
class IAdsService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Platform {
class IPlatformService;
}
namespace Mafia::Services::ExternalNavigation {
class IExternalNavigationService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
class DialogBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Settings {
struct AdSettings;
}
namespace Mafia::Presentation::Main::Dialogs {
class BuyAvatarDialogBox;
}

namespace Mafia::Presentation::Main::HomePage {

class ShopController : public Core::MVC::Controller, public std::enable_shared_from_this<ShopController> {
public:
    using Item = Services::Shops::Models::AvatarShopServiceOutput;
    using AvatarType = Services::Shops::Models::AvatarType;

    static constexpr const char* RewardText = "<color=yellow>{0} سکه</color> دریافت کردی";
    static constexpr const char* DailyRewardCaption = "جایزه روزانه";
    static constexpr const char* VideoRewardCaption = "جایزه";
    static constexpr const char* OkButton = "باشه";
    static constexpr const char* UserNotFoundText = "کاربر مورد نظر یافت نشد";
    static constexpr const char* NoAdText = "در حال حاضر تبلیغی جهت نمایش وجود ندارد";
    static constexpr const char* OfferCaption = "پیشنهاد ویژه";
    static constexpr const char* OfferConfirmText = "آیا از خرید این پیشنهاد ویژه به قیمت {0} مطمئن هستید؟";
    static constexpr const char* OfferEndedText = "زمان این پیشنهاد ویژه به پایان رسیده است";
    static constexpr const char* CancelButton = "انصراف";
    static constexpr const char* BuyButton = "خرید";
    static constexpr const char* PurchasedText = "خریدت با موفقیت انجام شد";
    static constexpr const char* PurchasedCaption = "خرید موفق";
    static constexpr const char* StickerConfirmText =
        "میخوای <color=#d700d7> {0} الماس </color> رو تبدیل به <color=orange> {1} عدد ایموجی </color> کنی؟";
    static constexpr const char* StickerCaption = "خرید ایموجی";
    static constexpr const char* YesButton = "بله";
    static constexpr const char* NoButton = "خیر";
    static constexpr const char* StickerPurchasedText = "خرید بسته ایموجی با موفقیت انجام شد";
    static constexpr const char* FreePrice = "رایگان";

    using Inject = engine::Inject<Services::Account::IAccountService, Services::Shops::IShopService,
                                  Services::RewardService::IRewardsService, Services::Users::IUsersService,
                                  Services::Ads::IAdsService, Services::Startup::IStartupService,
                                  Services::Platform::IPlatformService,
                                  Services::ExternalNavigation::IExternalNavigationService,
                                  Services::Dialogs::IMessageBoxService, ServiceRunners::ServiceRunner,
                                  Services::Dialogs::DialogBoxService, Settings::AdSettings>;

    ShopController(std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::Shops::IShopService> shopService,
                   std::shared_ptr<Services::RewardService::IRewardsService> dailyRewardsService,
                   std::shared_ptr<Services::Users::IUsersService> usersService,
                   std::shared_ptr<Services::Ads::IAdsService> adsService,
                   std::shared_ptr<Services::Startup::IStartupService> startupService,
                   std::shared_ptr<Services::Platform::IPlatformService> platformService,
                   std::shared_ptr<Services::ExternalNavigation::IExternalNavigationService> externalNavigationService,
                   std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                   std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                   std::shared_ptr<Settings::AdSettings> adSettings);

    std::function<void()> onRefreshShop;

    std::vector<ShopModel> GetShopData() const;
    void ShowDailyRewardCounter(const std::function<void(int)>& onDone) const;
    void ClaimDailyReward(const DailyRewardModel& model);
    void ClickFindByUniqCodeButtonForGem(const std::string& uniqeCode, int amount);
    void ClickFindByUniqCodeButtonForCoin(const std::string& uniqeCode, int amount);
    void OnClickShopItem(const Gem_GoldModel& model);
    bool IsReady() const;
    void ShowRewardedAd();
    void RequestRewardedAd();
    void RewardedVideoWereSeen();
    void ClickLimitedTimeOfferButton(const LimitedTimeOfferModel& model);
    static std::string GetLimitedTimeOfferPrice(const LimitedTimeOfferModel& model);
    void OnClickAvatarFrameCrown(const Item* model, AvatarType avatarType);
    void ShowBuyAvatarFrameCrownDialog(const Item& model, AvatarType avatarType);
    void BuyAvatarFrameCrown(const Item& model, AvatarType avatarType);
    bool IsSelectedAvatarItem(int modelId, AvatarType avatarType) const;
    bool IsOwnedAvatarItem(int modelId, AvatarType avatarType) const;
    bool HasEnoughCurrency(const Item& model) const;
    void SetAvatarFrameCrown(int modelId, AvatarType avatarType, bool hideBuyDialogOnSuccess);
    void OnClickSticker(const StickerModel& model);
    void ShowBuyStickerMessageBox(const StickerModel& model);
    void BuySticker(const StickerModel& model);

    Dialogs::BuyAvatarDialogBox* buyAvatarDialogBox() const { return _buyAvatarDialogBox.Get(); }

private:
    void FindByUniqCode(const std::string& uniqeCode, int amount, bool gems);
    void BuyLimitedTimeOffer(const LimitedTimeOfferModel& model);
    void Refresh() const;
    void ShowReward(int coins, const char* caption);

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::shared_ptr<Services::RewardService::IRewardsService> _dailyRewardsService;
    std::shared_ptr<Services::Users::IUsersService> _usersService;
    std::shared_ptr<Services::Ads::IAdsService> _adsService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Platform::IPlatformService> _platformService;
    std::shared_ptr<Services::ExternalNavigation::IExternalNavigationService> _externalNavigationService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Settings::AdSettings> _adSettings;
    AvatarPage::LookPurchase _looks;
    engine::Ref<Dialogs::BuyAvatarDialogBox> _buyAvatarDialogBox;
};

}  // namespace Mafia::Presentation::Main::HomePage
