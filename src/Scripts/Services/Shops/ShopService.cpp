#include "Scripts/Services/Shops/ShopService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Shops {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceResponse;
namespace api = WebApi::Shops::Models;

namespace {

// An avatar, frame or crown row for sale: sold for gems when it has a gem price (whatever its
// coin price), else for coins. A row with neither price cannot be bought and is left out.
template <class TRow>
void AddSaleItems(std::vector<Models::AvatarShopServiceOutput>& items, const std::vector<TRow>& rows,
                  std::int32_t TRow::*number) {
    for (const TRow& row : rows) {
        Models::AvatarShopServiceOutput item{.modelId = row.*number, .id = row.id};
        if (row.requiredGems) {
            item.cost = *row.requiredGems;
            item.currency = Models::Currency::Gem;
        } else if (row.requiredCoins) {
            item.cost = *row.requiredCoins;
            item.currency = Models::Currency::Coin;
        } else {
            continue;
        }
        items.push_back(item);
    }
}

}  // namespace

ShopService::ShopService(std::shared_ptr<WebApi::Shops::IShopApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                         std::shared_ptr<Account::IAccountService> account)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _account(std::move(account)) {
    if (!_api || !_call.reachability || !_call.responses || !_account) throw std::invalid_argument("ShopService");
}

Models::ShopServiceOutput ShopService::MapCatalogue(const std::optional<api::ShopApiOutput>& payload) {
    Models::ShopServiceOutput catalogue;
    if (!payload) return catalogue;
    for (const api::DailyRewardApiOutput& row : payload->dailyRewards) {
        catalogue.dailyRewards.push_back({.coins = row.coins, .day = row.day, .pictureId = row.pictureId});
    }
    for (const api::StickerApiOutput& row : payload->stickers) {
        catalogue.stickers.push_back(
            {.count = row.count, .id = row.id, .pictureId = row.pictureId, .requiredGems = row.requiredGems});
    }
    for (const api::LimitedTimeOfferApiOutput& row : payload->limitedTimeOffers) {
        catalogue.limitedTimeOffers.push_back({.avatarIds = row.avatarIds,
                                               .coins = row.coins,
                                               .endDate = row.endDate,
                                               .gems = row.gems,
                                               .id = row.id,
                                               .isPurchased = row.isPurchased,
                                               .priority = row.priority,
                                               .requiredCoins = row.requiredCoins,
                                               .requiredGems = row.requiredGems,
                                               .startDate = row.startDate,
                                               .stickerCount = row.stickerCount,
                                               .title = row.title.value_or("")});
    }
    AddSaleItems(catalogue.shopAvatars, payload->avatars, &api::AvatarShopApiOutput::avatar);
    AddSaleItems(catalogue.shopFrames, payload->frames, &api::FrameShopApiOutput::frame);
    AddSaleItems(catalogue.shopCrowns, payload->crowns, &api::CrownShopApiOutput::crown);
    catalogue.dailyRewardClaimableDay = payload->dailyRewardClaimableDay;
    catalogue.dailyRewardLastClaimedDay = payload->dailyRewardLastClaimedDay;
    return catalogue;
}

// The caller always gets a catalogue (an empty one without a payload); shopData is replaced
// only from a reply that succeeded with a payload, so a failure keeps the catalogue held.
engine::Job ShopService::GetAll(Infrastructure::ServiceCallback<Models::ShopServiceOutput> callback) {
    auto hadPayload = std::make_shared<bool>(false);
    return ServiceCall::RunWithReply<Models::ShopServiceOutput, api::ShopApiOutput>(
        _call, [api = _api](auto reply) { return api->GetAll(std::move(reply)); },
        [hadPayload](const std::optional<api::ShopApiOutput>& payload) {
            *hadPayload = payload.has_value();
            return std::optional<Models::ShopServiceOutput>(MapCatalogue(payload));
        },
        std::move(callback),
        {.beforeCallback = [this, hadPayload](const ServiceResponse<Models::ShopServiceOutput>& response) {
            if (!response.isSucceeded || !*hadPayload || !response.output) return;
            _shopData = std::make_shared<Models::ShopServiceOutput>(*response.output);
        }});
}

}  // namespace Mafia::Services::Shops
