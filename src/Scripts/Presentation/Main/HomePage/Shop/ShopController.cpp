/*
 * Carries out the shop's actions and turns the results into message boxes, dialogs and a rebuild
 * of the list. Most actions follow one path: check the input or balance, start a named step on the
 * service runner, then show the result and call Refresh, or offer a retry that calls the same
 * method with the same arguments. Purchases of offers and stickers first pass through a
 * confirmation box, while avatars, frames and crowns go through _looks, which buys first and wears
 * second. Callbacks that need the controller hold a weak pointer and lock it on entry, so the
 * controller must be owned by a shared_ptr before an action starts.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopController.hpp"

#include "Scripts/Core/Utilities/Money.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyAvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/HomePage/AdManager.hpp"
#include "Scripts/Presentation/Main/Dialogs/GiftDialogBox.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopDataProvider.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/Settings/AdSettings.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Ads/IAdsService.hpp"
#include "Scripts/Services/Ads/RewardedScene.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/ExternalNavigation/IExternalNavigationService.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/RewardService/IRewardsService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::HomePage {

using Core::Time::DateTime;
using Core::Utilities::StringUtils;
using Domain::Enums::ApiResultCode;
using Services::Infrastructure::ServiceResponse;

namespace {

// Fills the second placeholder of a text whose {0} has been filled by StringUtils::Format. Only
// the first "{1}" is replaced, 3 being the length of that placeholder, and a text without one
// comes back unchanged.
std::string FormatSecond(std::string text, std::string_view value) {
    if (const auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// A refusal (the server answered, with a code other than Ok) may be given up; a request that got
// no usable reply keeps its retry.
void PromptAfterPurchase(ServiceRunners::ServiceRunner& runner, const ServiceResponse<>& response, std::function<void()> retry) {
    if (response.isServiceError)
        runner.PrompRetryOrCancell(response, std::move(retry));
    else
        runner.PrompRetry(response, std::move(retry));
}

}  // namespace

// _looks is built from the members and not from the parameters, which have been moved from by
// then. Members are initialised in the order the class declares them, so _looks must stay declared
// after the four services it takes.
ShopController::ShopController(
    std::shared_ptr<Services::Account::IAccountService> accountService, std::shared_ptr<Services::Shops::IShopService> shopService,
    std::shared_ptr<Services::RewardService::IRewardsService> dailyRewardsService,
    std::shared_ptr<Services::Users::IUsersService> usersService, std::shared_ptr<Services::Ads::IAdsService> adsService,
    std::shared_ptr<Services::Startup::IStartupService> startupService,
    std::shared_ptr<Services::Platform::IPlatformService> platformService,
    std::shared_ptr<Services::ExternalNavigation::IExternalNavigationService> externalNavigationService,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService, std::shared_ptr<Settings::AdSettings> adSettings)
    : _accountService(std::move(accountService)),
      _shopService(std::move(shopService)),
      _dailyRewardsService(std::move(dailyRewardsService)),
      _usersService(std::move(usersService)),
      _adsService(std::move(adsService)),
      _startupService(std::move(startupService)),
      _platformService(std::move(platformService)),
      _externalNavigationService(std::move(externalNavigationService)),
      _messageBoxService(std::move(messageBoxService)),
      _serviceRunner(std::move(serviceRunner)),
      _dialogBoxService(std::move(dialogBoxService)),
      _adSettings(std::move(adSettings)),
      _looks(_serviceRunner, _shopService, _accountService, _messageBoxService) {}

// Does nothing while no listener is set, so operations may finish without a panel attached.
void ShopController::Refresh() const {
    if (onRefreshShop) onRefreshShop();
}

// Takes a snapshot of the shop, account and startup data and hands it to ShopDataProvider, which
// builds the rows. Each source may be missing: counts and the video reward then fall back to 0 and
// the next video time to nullopt, so the list can be built before the data has arrived.
std::vector<ShopModel> ShopController::GetShopData() const {
    const auto shop = _shopService ? _shopService->shopData() : nullptr;
    const auto account = _accountService ? _accountService->data() : nullptr;
    const auto data = _startupService ? _startupService->data() : nullptr;
    // Used when there is no shop data: the sections that always have a header still appear, but
    // without offers, gift rows, sticker rows or avatar rows.
    const Services::Shops::Models::ShopServiceOutput empty;
    // The banner needs both the startup flag and the matching platform; if either the startup data
    // or the platform service is missing it stays off.
    const bool banner = data && data->isCafeBazaarOfferActive && _platformService &&
                        _platformService->GetPlatformType() == Services::Platform::Platform::CafeBazaar;
    return ShopDataProvider().ChangeData(shop ? *shop : empty, account ? account->stickerCount() : 0,
                                         account ? account->gemGift() : 0, account ? account->coinGift() : 0,
                                         data && data->settings ? data->settings->videoSeenCoinsReward : 0,
                                         account ? account->nextValidVideoAdTime : std::nullopt, banner);
}

// Reports 1 or 0 for the badge, not a number of days. Day 0 means nothing can be claimed, and a
// claimable day must also exist in the reward list: with days 1 to 7, claimable day 3 gives 1,
// while claimable day 8 gives 0.
void ShopController::ShowDailyRewardCounter(const std::function<void(int)>& onDone) const {
    const auto shop = _shopService ? _shopService->shopData() : nullptr;
    int value = 0;
    if (shop && shop->dailyRewardClaimableDay != 0 &&
        std::any_of(shop->dailyRewards.begin(), shop->dailyRewards.end(),
                    [&](const auto& day) { return day.day == shop->dailyRewardClaimableDay; }))
        value = 1;
    if (onDone) onDone(value);
}

void ShopController::ShowReward(int coins, const char* caption) {
    _messageBoxService->Simple(StringUtils::Format(RewardText, std::to_string(coins)), caption, OkButton, nullptr, false);
}

// Claims the coins of an active day; a click on an inactive one sends nothing. The amount shown on
// success is the model's own, the same value that was sent with the claim.
void ShopController::ClaimDailyReward(const DailyRewardModel& model) {
    if (!model.isActive) return;
    std::weak_ptr<ShopController> self = weak_from_this();
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "ClaimDailyReward", false, [&](auto keep) { return _dailyRewardsService->Claim(model.coins, std::move(keep)); },
        [self, model](const ServiceResponse<>& response) {
            // Locking gives a shared pointer that keeps the controller alive until this callback
            // returns. The retry below captures the weak pointer again, so an open prompt does not
            // extend the controller's life.
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded) {
                controller->ShowReward(model.coins, DailyRewardCaption);
                controller->Refresh();
                return;
            }
            controller->_serviceRunner->PrompRetryOrCancell(response, [self, model] {
                if (auto c = self.lock()) c->ClaimDailyReward(model);
            });
        });
}

void ShopController::ClickFindByUniqCodeButtonForGem(const std::string& uniqeCode, int amount) {
    FindByUniqCode(uniqeCode, amount, true);
}

void ShopController::ClickFindByUniqCodeButtonForCoin(const std::string& uniqeCode, int amount) {
    FindByUniqCode(uniqeCode, amount, false);
}

// Shared body of the gem and coin look-ups; the gems flag only decides which gift dialog opens. An
// empty code or an amount below 1 is dropped silently, before any request. The amount is not part
// of the request: it is carried along to the dialog.
void ShopController::FindByUniqCode(const std::string& uniqeCode, int amount, bool gems) {
    if (uniqeCode.empty() || amount < 1) return;
    using Found = ServiceResponse<Services::Users::Models::FindByUniqCodeServiceOutput>;
    std::weak_ptr<ShopController> self = weak_from_this();
    ServiceRunners::RunStep<Found>(
        _serviceRunner, "FindByUniqueCode", false,
        [&](auto keep) { return _usersService->FindByUniqueCode(uniqeCode, std::move(keep)); },
        [self, uniqeCode, amount, gems](const Found& response) {
            auto controller = self.lock();
            if (!controller) return;
            // Success also requires an output, since the dialog is filled from it. A succeeded
            // reply without one skips the not-found case as well and ends in the retry prompt.
            if (response.isSucceeded && response.output) {
                // Handed to the dialog as its completion action, so that the shop rows can be
                // rebuilt from there; it is not called here.
                auto finish = [self] {
                    if (auto c = self.lock()) c->Refresh();
                };
                if (gems) {
                    if (auto* dialog = controller->_dialogBoxService->Get<Dialogs::GemGiftDialogBox>(Dialogs::GemGiftDialogBox::DialogKey)) {
                        dialog->Show();
                        dialog->SetData(*response.output, amount, finish);
                    }
                } else if (auto* dialog = controller->_dialogBoxService->Get<Dialogs::CoinGiftDialogBox>(Dialogs::CoinGiftDialogBox::DialogKey)) {
                    dialog->Show();
                    dialog->SetData(*response.output, amount, finish);
                }
                return;
            }
            // An unknown code gets a plain error instead of a retry, because repeating the request
            // would send the same code again.
            if (!response.isSucceeded && response.resultCode == ApiResultCode::NotFound) {
                controller->_messageBoxService->Error(UserNotFoundText, ServiceRunners::ErrorCaption, nullptr);
                return;
            }
            controller->_serviceRunner->PrompRetryOrCancell(response, [self, uniqeCode, amount, gems] {
                if (auto c = self.lock()) c->FindByUniqCode(uniqeCode, amount, gems);
            });
        });
}

// Only video items react to a click here, and even those do nothing while IsReady is false.
void ShopController::OnClickShopItem(const Gem_GoldModel& model) {
    if (!model.isVideo()) return;
    if (IsReady()) ShowRewardedAd();
}

bool ShopController::IsReady() const { return RewardedVideoReady(_startupService.get()); }

// The ad is requested from inside the callback given to BeginExternalAction, so the external
// action is begun before the ad scene can take over. RequestRewardedAd is responsible for
// completing it again.
void ShopController::ShowRewardedAd() {
    std::weak_ptr<ShopController> self = weak_from_this();
    _externalNavigationService->BeginExternalAction([self] {
        if (auto c = self.lock()) c->RequestRewardedAd();
    });
}

// Passes three outcomes to the ad scene: the video was seen, no ad could be shown, and the plain
// ending. The first only reports the view; the other two complete the external action.
void ShopController::RequestRewardedAd() {
    std::weak_ptr<ShopController> self = weak_from_this();
    // These two are captured as shared pointers, unlike the controller, so the external action can
    // still be completed and the error shown when the controller has gone while the ad was open.
    auto navigation = _externalNavigationService;
    auto messageBoxes = _messageBoxService;
    Services::Ads::RewardedScene::Request(
        _adSettings ? _adSettings->rewardedVideoZoneId : std::string(),
        [self] {
            if (auto c = self.lock()) c->RewardedVideoWereSeen();
        },
        [navigation, messageBoxes] {
            navigation->CompleteExternalAction();
            messageBoxes->Error(NoAdText, ServiceRunners::ErrorCaption, nullptr);
        },
        [navigation] { navigation->CompleteExternalAction(); });
}

// Tells the server that a video was watched and, once that succeeds, shows the reward and rebuilds
// the rows. A retry repeats only this report, so the player does not have to watch another video.
void ShopController::RewardedVideoWereSeen() {
    using Seen = ServiceResponse<Services::Ads::Models::RewardedVideoWereSeenServiceOutput>;
    std::weak_ptr<ShopController> self = weak_from_this();
    ServiceRunners::RunStep<Seen>(
        _serviceRunner, "RewardedVideoWereSeen", false, [&](auto keep) { return _adsService->RewardedVideoWereSeen(std::move(keep)); },
        [self](const Seen& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded) {
                // The amount shown comes from the startup settings, the same source GetShopData
                // uses for the video item, and not from the reply. Without settings it shows 0.
                const auto data = controller->_startupService->data();
                controller->ShowReward(data && data->settings ? data->settings->videoSeenCoinsReward : 0, VideoRewardCaption);
                controller->Refresh();
                return;
            }
            controller->_serviceRunner->PrompRetryOrCancell(response, [self] {
                if (auto c = self.lock()) c->RewardedVideoWereSeen();
            });
        });
}

// Builds the price text from the currencies that are present. Coins 500 and gems 20 give the coin
// part, the conjunction and then the gem part; a single currency stands alone; with neither the
// text is FreePrice. Presence is what counts, so a price set to 0 is still printed as a number.
std::string ShopController::GetLimitedTimeOfferPrice(const LimitedTimeOfferModel& model) {
    std::optional<std::string> coins, gems;
    if (model.requiredCoins) coins = "<color=yellow>" + std::to_string(*model.requiredCoins) + " سکه</color>";
    if (model.requiredGems) gems = "<color=#d700d7>" + std::to_string(*model.requiredGems) + " الماس</color>";
    if (coins && gems) return *coins + " و " + *gems;
    if (coins) return *coins;
    if (gems) return *gems;
    return FreePrice;
}

// Runs the checks in order before asking for confirmation: an offer already bought is ignored, an
// ended one is announced, and one that costs more than the balance is refused with an error.
// Nothing is sent from here; the buy button of the box leads to BuyLimitedTimeOffer.
void ShopController::ClickLimitedTimeOfferButton(const LimitedTimeOfferModel& model) {
    if (model.isPurchased) return;
    // The end moment itself already counts as ended.
    if (model.endDate <= DateTime::Now()) {
        _messageBoxService->Simple(OfferEndedText, OfferCaption, OkButton, nullptr, false);
        return;
    }
    // An offer whose price the balance does not pay is not sold.
    if (const auto account = _accountService ? _accountService->data() : nullptr) {
        // A currency the offer does not ask for counts as paid. With no account data the whole
        // check is skipped and the server's answer decides.
        const bool coins = !model.requiredCoins || Core::Utilities::CanPay(account->coins(), model.requiredCoins);
        const bool gems = !model.requiredGems || Core::Utilities::CanPay(account->gems(), model.requiredGems);
        if (!coins || !gems) {
            // When both currencies fall short, the coin message is the one shown.
            _messageBoxService->Error(coins ? AvatarPage::LookPurchase::NotEnoughGemsText : AvatarPage::LookPurchase::NotEnoughCoinsText,
                                      ServiceRunners::ErrorCaption, nullptr);
            return;
        }
    }
    auto* box = _dialogBoxService->Get<Dialogs::ColorfulMessageBox>(Components::Strings::ColorfulMessageBox);
    if (!box) return;
    std::weak_ptr<ShopController> self = weak_from_this();
    // The model is copied into the buy action, so the purchase uses the offer as it was when
    // clicked, even if the rows are rebuilt while the box is open.
    box->SetCaption(OfferCaption)
        .SetText(StringUtils::Format(OfferConfirmText, GetLimitedTimeOfferPrice(model)))
        .SetButtons(CancelButton, nullptr, BuyButton,
                    [self, model] {
                        if (auto c = self.lock()) c->BuyLimitedTimeOffer(model);
                    },
                    false);
    box->Show();
}

// Sends the purchase and, on success, applies its effects to the account and shop data held
// locally before the rows are rebuilt. A retry comes through here again, so the end date is
// checked anew each time.
void ShopController::BuyLimitedTimeOffer(const LimitedTimeOfferModel& model) {
    // The confirmation may have stayed open past the end.
    if (model.endDate <= DateTime::Now()) {
        _messageBoxService->Simple(OfferEndedText, OfferCaption, OkButton, nullptr, false);
        return;
    }
    std::weak_ptr<ShopController> self = weak_from_this();
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "BuyLimitedTimeOffer", false,
        [&](auto keep) { return _shopService->BuyLimitedTimeOffer(model.id, std::move(keep)); },
        [self, model](const ServiceResponse<>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (!response.isSucceeded) {
                PromptAfterPurchase(*controller->_serviceRunner, response, [self, model] {
                    if (auto c = self.lock()) c->BuyLimitedTimeOffer(model);
                });
                return;
            }
            // Mirrors the purchase in the local account: prices are subtracted first, then the
            // contents added. An offer costing 100 coins and holding 300 raises the balance by
            // 200. Absent values are skipped, and prices are widened to 64 bits before the minus
            // sign is applied.
            if (const auto account = controller->_accountService->data()) {
                if (model.requiredCoins) account->AddCoins(-std::int64_t{*model.requiredCoins});
                if (model.requiredGems) account->AddGems(-std::int64_t{*model.requiredGems});
                if (model.coins) account->AddCoins(*model.coins);
                if (model.gems) account->AddGems(*model.gems);
                if (model.stickerCount) account->set_stickerCount(account->stickerCount() + *model.stickerCount);
                // Works on a copy and assigns it back once. Ids already in the inventory are
                // skipped, which also covers an id listed twice in the offer.
                auto inventory = account->avatarInventory;
                for (const auto id : model.avatarIds)
                    if (std::find(inventory.begin(), inventory.end(), id) == inventory.end()) inventory.push_back(id);
                account->avatarInventory = std::move(inventory);
            }
            // Must happen before Refresh, because GetShopData reads isPurchased from this same
            // data when the rows are rebuilt; the rebuilt model then also makes later clicks
            // return early.
            if (const auto shop = controller->_shopService->shopData())
                for (auto& offer : shop->limitedTimeOffers)
                    if (offer.id == model.id) offer.isPurchased = true;
            controller->Refresh();
            controller->_messageBoxService->Simple(PurchasedText, PurchasedCaption, OkButton, nullptr, false);
        });
}

// A click has three outcomes: the item being worn does nothing, an owned one is put on at once,
// and any other opens the buy dialog. A null model is ignored.
void ShopController::OnClickAvatarFrameCrown(const Item* model, AvatarType avatarType) {
    if (!model) return;
    if (IsSelectedAvatarItem(model->modelId, avatarType)) return;
    if (IsOwnedAvatarItem(model->modelId, avatarType)) {
        SetAvatarFrameCrown(model->modelId, avatarType, false);
        return;
    }
    ShowBuyAvatarFrameCrownDialog(*model, avatarType);
}

void ShopController::ShowBuyAvatarFrameCrownDialog(const Item& model, AvatarType avatarType) {
    auto* dialog = _dialogBoxService->Get<Dialogs::BuyAvatarDialogBox>(Dialogs::BuyAvatarDialogBox::DialogKey);
    if (!dialog) return;
    // Remembered so that SetAvatarFrameCrown can close this dialog once the bought item has been
    // put on.
    _buyAvatarDialogBox = engine::MakeRef(*dialog);
    std::weak_ptr<ShopController> self = weak_from_this();
    // The dialog passes back the item to buy, while the avatar type is fixed by the capture.
    dialog->SetData(model, avatarType, [self, avatarType](const Item& item) {
        if (auto c = self.lock()) c->BuyAvatarFrameCrown(item, avatarType);
    });
    dialog->Show();
}

// Chains buying to wearing: the callback given to _looks.Buy puts the new item on and asks for the
// buy dialog to be hidden afterwards.
void ShopController::BuyAvatarFrameCrown(const Item& model, AvatarType avatarType) {
    std::weak_ptr<ShopController> self = weak_from_this();
    _looks.Buy(model, avatarType, [self, model, avatarType] {
        if (auto c = self.lock()) c->SetAvatarFrameCrown(model.modelId, avatarType, true);
    });
}

bool ShopController::IsSelectedAvatarItem(int modelId, AvatarType avatarType) const { return _looks.IsSelected(modelId, avatarType); }
bool ShopController::IsOwnedAvatarItem(int modelId, AvatarType avatarType) const { return _looks.IsOwned(modelId, avatarType); }
bool ShopController::HasEnoughCurrency(const Item& model) const { return _looks.HasEnoughCurrency(model); }

// Puts an item on and then rebuilds the rows. Within this class the hide flag is true only after a
// purchase; an owned item is worn straight from the list, with no buy dialog to close.
void ShopController::SetAvatarFrameCrown(int modelId, AvatarType avatarType, bool hideBuyDialogOnSuccess) {
    std::weak_ptr<ShopController> self = weak_from_this();
    _looks.Wear(modelId, avatarType, [self, hideBuyDialogOnSuccess] {
        auto c = self.lock();
        if (!c) return;
        if (hideBuyDialogOnSuccess)
            if (auto* dialog = c->_buyAvatarDialogBox.Get()) dialog->Hide();
        c->Refresh();
    });
}

void ShopController::OnClickSticker(const StickerModel& model) { ShowBuyStickerMessageBox(model); }

// Asks before spending gems. The text is filled in two passes, cost into {0} and sticker count
// into {1}: a pack of 5 for 10 gems reads with 10 first and 5 second. Only the yes button has an
// action.
void ShopController::ShowBuyStickerMessageBox(const StickerModel& model) {
    std::weak_ptr<ShopController> self = weak_from_this();
    const auto text = FormatSecond(StringUtils::Format(StickerConfirmText, std::to_string(model.cost)), std::to_string(model.stickerCount));
    _messageBoxService->Simple(
        text, StickerCaption, YesButton,
        [self, model] {
            if (auto c = self.lock()) c->BuySticker(model);
        },
        NoButton, nullptr, true);
}

// The balance is checked here and not before the confirmation, so a retry checks it again too.
// Missing account data counts as being unable to pay, unlike for offers, where the check is
// skipped.
void ShopController::BuySticker(const StickerModel& model) {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account || !Core::Utilities::CanPay(account->gems(), model.cost)) {
        _messageBoxService->Error(AvatarPage::LookPurchase::NotEnoughGemsText, ServiceRunners::ErrorCaption, nullptr);
        return;
    }
    std::weak_ptr<ShopController> self = weak_from_this();
    ServiceRunners::RunStep<ServiceResponse<>>(
        _serviceRunner, "BuySticker", false,
        [&](auto keep) { return _shopService->BuySticker(model.id, model.stickerCount, model.cost, std::move(keep)); },
        [self, model](const ServiceResponse<>& response) {
            auto controller = self.lock();
            if (!controller) return;
            if (response.isSucceeded) {
                controller->_messageBoxService->Simple(StickerPurchasedText, PurchasedCaption, OkButton, nullptr, false);
                controller->Refresh();
                return;
            }
            PromptAfterPurchase(*controller->_serviceRunner, response, [self, model] {
                if (auto c = self.lock()) c->BuySticker(model);
            });
        });
}

}  // namespace Mafia::Presentation::Main::HomePage
