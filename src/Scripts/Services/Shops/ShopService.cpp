/*
 * Sends the shop's requests to the web API and keeps local state in step with the replies. Each
 * operation wraps one API call in a ServiceCall, together with the shared call context, the
 * caller's callback and, where local state changes, a hook. The two fetches map the reply, then
 * store a copy in a hook that runs before the callback. Purchases that move a balance change the
 * account in a hook that runs after it, so their callback still sees the old balances. Rows priced
 * below zero are dropped during mapping and logged through the debugger service.
 */
#include "Scripts/Services/Shops/ShopService.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"
#include "Scripts/Core/Utilities/Money.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace Mafia::Services::Shops {

using Core::Utilities::CopyMembers;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;
using Startup::Models::AccountDetailsServiceOutput;
using ReplyHandler = ServiceCall::ReplyHandler<>;
namespace api = WebApi::Shops::Models;

namespace {

using Refused = std::function<void(const std::string&)>;

// What a price takes from a balance: a price below zero is none and takes nothing (it is never
// offered; should one be bought all the same, it pays nothing out).
std::int64_t Charged(std::int32_t price) {
    // A price of 50 gives 50 and a price of -5 gives 0. Callers negate the result to spend it;
    // without the floor at 0, a price of -5 would turn into a gain of 5. The 64-bit result leaves
    // room for that negation.
    return Core::Utilities::PriceOf(price).value_or(Core::Utilities::Money{}).value();
}

// A price of the catalogue a player can pay: none (and named to `refused`) below zero.
bool Payable(std::optional<std::int32_t> price, const char* what, std::int32_t id, const Refused& refused) {
    // An absent price passes, because a row may be sold in the other currency only; SaleItems
    // itself drops a row that has neither. A price of 0 passes too.
    if (!price || Core::Utilities::PriceOf(*price)) return true;
    // `refused` may be an empty function, and calling one would throw, hence the test. The text
    // reads like "avatar 7 priced -5".
    if (refused) refused(std::string(what) + " " + std::to_string(id) + " priced " + std::to_string(*price));
    return false;
}

// An avatar, frame or crown row for sale: sold for gems when it has a gem price (whatever its
// coin price), else for coins. A row with neither price cannot be bought and is left out, and
// so is one priced below zero.
template <class TRow>
std::vector<Models::AvatarShopServiceOutput> SaleItems(const std::vector<TRow>& rows, std::int32_t TRow::*number,
                                                       const char* what, const Refused& refused) {
    std::vector<Models::AvatarShopServiceOutput> items;
    for (const TRow& row : rows) {
        // The pointer to member picks the field holding the item's number, so one template serves
        // avatar, frame and crown rows. `id` names the shop row, while `modelId` is the number
        // that goes with the item itself.
        Models::AvatarShopServiceOutput item{.modelId = row.*number, .id = row.id};
        // Both prices are checked although only one is used: a row at 30 gems and -1 coins is
        // dropped as well. The test stops at the first bad price, so a row with two of them is
        // reported once, for its gems.
        if (!Payable(row.requiredGems, what, row.id, refused) || !Payable(row.requiredCoins, what, row.id, refused))
            continue;
        // This tests that a gem price is present, not that it is above zero: a row with 0 gems and
        // 100 coins is sold for 0 gems.
        if (row.requiredGems) {
            item.cost = *row.requiredGems;
            item.currency = Models::Currency::Gem;
        } else if (row.requiredCoins) {
            item.cost = *row.requiredCoins;
            item.currency = Models::Currency::Coin;
        } else {
            // A row without any price is skipped without a report, since `refused` hears only of
            // prices below zero.
            continue;
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace

ShopService::ShopService(std::shared_ptr<WebApi::Shops::IShopApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                         std::shared_ptr<Account::IAccountService> account,
                         std::shared_ptr<Debugger::IDebuggerService> debugger)
    : _call{std::move(reachability), std::move(responses)},
      _api(std::move(api)),
      _account(std::move(account)),
      _debugger(std::move(debugger)) {
    // The members are tested rather than the parameters, which were moved from in the initialiser
    // list and are null by now.
    if (!_api || !_call.reachability || !_call.responses || !_account || !_debugger)
        throw std::invalid_argument("ShopService");
}

Models::ShopServiceOutput ShopService::MapCatalogue(const std::optional<api::ShopApiOutput>& payload,
                                                    const std::function<void(const std::string&)>& refused) {
    Models::ShopServiceOutput catalogue;
    if (!payload) return catalogue;
    catalogue.coins = CopyMembers<Models::GoldShopServiceOutput>(payload->coins);
    catalogue.gems = CopyMembers<Models::GemShopServiceOutput>(payload->gems);
    catalogue.dailyRewards = CopyMembers<Models::DailyRewardServiceOutput>(payload->dailyRewards);
    // Stickers and limited-time offers are copied row by row, not as whole lists, so that a badly
    // priced row can be left out while the others keep their order.
    for (const auto& sticker : payload->stickers)
        if (Payable(sticker.requiredGems, "sticker pack", sticker.id, refused))
            catalogue.stickers.push_back(CopyMembers<Models::StickerServiceOutput>(sticker));
    catalogue.gemGifts = CopyMembers<Models::GemGiftServiceOutput>(payload->gemGifts);
    catalogue.coinGifts = CopyMembers<Models::CoinGiftServiceOutput>(payload->coinGifts);
    if (payload->specialOffer)
        catalogue.specialOffer = CopyMembers<Models::SpecialOfferServiceOutput>(*payload->specialOffer);
    catalogue.starterPacks = CopyMembers<Models::StarterPackServiceOutput>(payload->starterPacks);
    // Coins are checked first, and gems only when the coins pass, so an offer with two prices
    // below zero is named once.
    for (const auto& offer : payload->limitedTimeOffers)
        if (Payable(offer.requiredCoins, "offer", offer.id, refused) && Payable(offer.requiredGems, "offer", offer.id, refused))
            catalogue.limitedTimeOffers.push_back(CopyMembers<Models::LimitedTimeOfferServiceOutput>(offer));
    catalogue.shopAvatars = SaleItems(payload->avatars, &api::AvatarShopApiOutput::avatar, "avatar", refused);
    catalogue.shopFrames = SaleItems(payload->frames, &api::FrameShopApiOutput::frame, "frame", refused);
    catalogue.shopCrowns = SaleItems(payload->crowns, &api::CrownShopApiOutput::crown, "crown", refused);
    catalogue.dailyRewardClaimableDay = payload->dailyRewardClaimableDay;
    catalogue.dailyRewardLastClaimedDay = payload->dailyRewardLastClaimedDay;
    return catalogue;
}

std::function<void(const std::string&)> ShopService::RefusedRows() const {
    // The function holds its own share of the debugger service instead of `this`, so it stays
    // usable wherever a mapping step keeps it.
    return [debugger = _debugger](const std::string& row) { debugger->ForcedLogError("Not offered, a price below zero: " + row); };
}

void ShopService::Moved(bool exact, const char* what) const {
    // Only logs: by the time the flag arrives, the balance has already been stored at the end it
    // reached.
    if (!exact) _debugger->ForcedLogError(std::string("A purchase took the ") + what + " balance past an end of its range");
}

// A refused purchase must not show as made: the account changes only on a reply that succeeded.
Infrastructure::ServiceCallHooks<> ShopService::AfterSuccess(AccountUpdate update) {
    // The hook captures `this`, so the service has to outlive the job that carries it. The update
    // is moved in and runs at most once per reply.
    return {.afterCallback = [this, update = std::move(update)](const ServiceResponse<>& response) {
        // The account is looked up when the reply arrives, not when the purchase starts, and the
        // local pointer keeps it alive during the update.
        const std::shared_ptr<AccountDetailsServiceOutput> account = _account->data();
        if (!response.isSucceeded || !account) return;
        update(*account);
    }};
}

engine::Job ShopService::BuyLook(
    engine::Job (WebApi::Shops::IShopApi::*buy)(std::int32_t, WebApi::Shops::IShopApi::Callback<>), std::int32_t id,
    std::int32_t number, Inventory inventory, std::int32_t cost, Models::Currency currency,
    ServiceCallback<> callback) {
    // Only `id` is sent; number, cost and currency stay on this side for the account update. The
    // extra parentheses around `(*api).*buy` are required, because a call binds tighter than `.*`.
    return ServiceCall::Run(
        _call, [api = _api, buy, id](ReplyHandler reply) { return ((*api).*buy)(id, std::move(reply)); },
        std::move(callback),
        AfterSuccess([this, number, inventory, cost, currency](AccountDetailsServiceOutput& account) {
            // Only coins and gems pay for a look item; anything else is a caller's mistake, which
            // must neither charge the player nor hand out the item.
            if (currency == Models::Currency::Gem) {
                // With 30 gems held and a cost of 50, the balance stops at 0, AddGems returns
                // false and Moved logs it.
                Moved(account.AddGems(-Charged(cost)), "gems");
            } else if (currency == Models::Currency::Coin) {
                Moved(account.AddCoins(-Charged(cost)), "coins");
            } else {
                _debugger->ForcedLogError("Currency Not Exist: " + std::to_string(static_cast<int>(currency)));
                return;
            }
            // The number is appended to a copy that then replaces the list. Inventories are plain
            // fields and raise no event, and the balance event has already fired, so its
            // subscribers still see the list without the new item. A number already in the list is
            // added again.
            std::vector<std::int32_t> owned = account.*inventory;
            owned.push_back(number);
            account.*inventory = std::move(owned);
        }));
}

engine::Job ShopService::BuyAvatar(std::int32_t id, std::int32_t avatar, std::int32_t cost, Models::Currency currency,
                                   ServiceCallback<> callback) {
    return BuyLook(&WebApi::Shops::IShopApi::BuyAvatar, id, avatar, &AccountDetailsServiceOutput::avatarInventory,
                   cost, currency, std::move(callback));
}

engine::Job ShopService::BuyFrame(std::int32_t id, std::int32_t frame, std::int32_t cost, Models::Currency currency,
                                  ServiceCallback<> callback) {
    return BuyLook(&WebApi::Shops::IShopApi::BuyFrame, id, frame, &AccountDetailsServiceOutput::frameInventory, cost,
                   currency, std::move(callback));
}

engine::Job ShopService::BuyCrown(std::int32_t id, std::int32_t crown, std::int32_t cost, Models::Currency currency,
                                  ServiceCallback<> callback) {
    return BuyLook(&WebApi::Shops::IShopApi::BuyCrown, id, crown, &AccountDetailsServiceOutput::crownInventory, cost,
                   currency, std::move(callback));
}

engine::Job ShopService::BuyVip(ServiceCallback<> callback) {
    // No hook is passed, so a successful purchase leaves the held account as it was; its balances
    // and VIP date have to be refreshed elsewhere.
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->BuyVipLobby(std::move(reply)); }, std::move(callback));
}

engine::Job ShopService::BuyGroupMemberCapacity(ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->BuyGroupMemberCapacity(std::move(reply)); },
        std::move(callback));
}

engine::Job ShopService::BuyCoin(std::int32_t id, std::int32_t coin, std::int32_t gem, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, id](ReplyHandler reply) { return api->BuyCoin(id, std::move(reply)); }, std::move(callback),
        AfterSuccess([this, coin, gem](AccountDetailsServiceOutput& account) {
            // Buying 100 coins for 5 gems adds 100, then takes 5. Each step raises its own event,
            // so a subscriber to the coin change still reads the gems from before the payment.
            Moved(account.AddCoins(coin), "coins");
            Moved(account.AddGems(-Charged(gem)), "gems");
        }));
}

engine::Job ShopService::BuySticker(std::int32_t id, std::int32_t stickerCount, std::int32_t gem,
                                    ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, id](ReplyHandler reply) { return api->BuySticker(id, std::move(reply)); },
        std::move(callback), AfterSuccess([this, stickerCount, gem](AccountDetailsServiceOutput& account) {
            Moved(account.AddGems(-Charged(gem)), "gems");
            // The parameter is the size of the pack, not the new total: 3 held and a pack of 10
            // give 13. Going through the setter raises the sticker event.
            account.set_stickerCount(account.stickerCount() + stickerCount);
        }));
}

engine::Job ShopService::GiveGemAsGift(std::int64_t userId, std::int32_t amount, ServiceCallback<> callback) {
    return Give(&WebApi::Shops::IShopApi::GiveGemAsGift, userId, amount, std::move(callback));
}

engine::Job ShopService::GiveCoinAsGift(std::int64_t userId, std::int32_t amount, ServiceCallback<> callback) {
    return Give(&WebApi::Shops::IShopApi::GiveCoinAsGift, userId, amount, std::move(callback));
}

// A gift changes nothing here: the page takes it from the giftable balance on success.
engine::Job ShopService::Give(Gift gift, std::int64_t userId, std::int32_t amount, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, gift, userId, amount](ReplyHandler reply) {
            return ((*api).*gift)(userId, amount, std::move(reply));
        },
        std::move(callback));
}

engine::Job ShopService::BuyLimitedTimeOffer(std::int32_t id, ServiceCallback<> callback) {
    // Like BuyVip, this passes no hook, so what the offer costs and grants is not applied to the
    // account here.
    return ServiceCall::Run(
        _call, [api = _api, id](ReplyHandler reply) { return api->BuyLimitedTimeOffer(id, std::move(reply)); },
        std::move(callback));
}

// The caller always gets a catalogue (an empty one without a payload); shopData is replaced
// only from a reply that succeeded with a payload, so a failure keeps the catalogue held.
engine::Job ShopService::GetAll(ServiceCallback<Models::ShopServiceOutput> callback) {
    // MapCatalogue returns a catalogue even without a payload, so the output alone cannot tell an
    // empty shop from a missing one. This flag is set by the mapping step and read by the hook;
    // both lambdas are copies of their captures, so it is shared through a pointer.
    auto hadPayload = std::make_shared<bool>(false);
    auto refused = RefusedRows();
    return ServiceCall::RunWithReply<Models::ShopServiceOutput, api::ShopApiOutput>(
        _call, [api = _api](auto reply) { return api->GetAll(std::move(reply)); },
        [hadPayload, refused](const std::optional<api::ShopApiOutput>& payload) {
            *hadPayload = payload.has_value();
            return std::optional<Models::ShopServiceOutput>(MapCatalogue(payload, refused));
        },
        std::move(callback),
        {.beforeCallback = [this, hadPayload](const ServiceResponse<Models::ShopServiceOutput>& response) {
            if (!response.isSucceeded || !*hadPayload || !response.output) return;
            // A new object replaces the old one, so whoever still holds the earlier catalogue
            // keeps it unchanged. It is set before the callback, which can already read it through
            // shopData().
            _shopData = std::make_shared<Models::ShopServiceOutput>(*response.output);
        }});
}

engine::Job ShopService::GetAvatars(ServiceCallback<Models::GetAvatarsServiceOutput> callback) {
    // The mapper takes the payload itself, not an optional as in GetAll, so no flag is needed to
    // record whether there was one.
    return ServiceCall::Run<Models::GetAvatarsServiceOutput, api::GetAvatarsApiOutput>(
        _call, [api = _api](auto reply) { return api->GetAvatars(std::move(reply)); },
        [refused = RefusedRows()](const api::GetAvatarsApiOutput& payload) {
            return Models::GetAvatarsServiceOutput{
                .shopAvatars = SaleItems(payload.shopAvatars, &api::AvatarShopApiOutput::avatar, "avatar", refused),
                .shopFrames = SaleItems(payload.shopFrames, &api::FrameShopApiOutput::frame, "frame", refused),
                .shopCrowns = SaleItems(payload.shopCrowns, &api::CrownShopApiOutput::crown, "crown", refused)};
        },
        std::move(callback),
        {.beforeCallback = [this](const ServiceResponse<Models::GetAvatarsServiceOutput>& response) {
            if (!response.isSucceeded || !response.output) return;
            // Kept apart from shopData: fetching the look lists does not refresh the avatars,
            // frames and crowns in the held catalogue, nor the other way round.
            _avatarData = std::make_shared<Models::GetAvatarsServiceOutput>(*response.output);
        }});
}

}  // namespace Mafia::Services::Shops
