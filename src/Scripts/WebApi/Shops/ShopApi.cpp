/*
 * Maps each shop operation to its own endpoint and returns the job for that request. Purchases of
 * a chosen row post only its id, purchases without a choice post the fixed no-model text, and the
 * two catalogue reads are GETs with typed payloads. No price is sent and no balance is touched
 * here.
 */
#include "Scripts/WebApi/Shops/ShopApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Shops/Models/BuyAvatarApiInput.hpp"
#include "Scripts/WebApi/Shops/Models/BuyCoinApiInput.hpp"
#include "Scripts/WebApi/Shops/Models/GiveGemAsGiftApiInput.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Shops {

using Infrastructure::RestOperation;

// Avatars, frames and crowns share one body model, so the path alone tells the server which kind
// of row the id belongs to. Id 5 sent to BuyAvatar and to BuyFrame gives the same body.
engine::Job ShopApi::BuyAvatar(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuyAvatar", Models::BuyAvatarApiInput{.shopItemId = id},
                               std::move(callback));
}

engine::Job ShopApi::BuyFrame(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuyFrame", Models::BuyAvatarApiInput{.shopItemId = id},
                               std::move(callback));
}

engine::Job ShopApi::BuyCrown(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuyCrown", Models::BuyAvatarApiInput{.shopItemId = id},
                               std::move(callback));
}

// There is nothing to choose, so the path says it all and the body is the no-model text.
engine::Job ShopApi::BuyVipLobby(Callback<> callback) {
    return RestOperation::PostText(_transport, "Shops/BuyVipLobby", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

engine::Job ShopApi::BuyGroupMemberCapacity(Callback<> callback) {
    return RestOperation::PostText(_transport, "Shops/BuyGroupMemberCapacity",
                                   std::string(RestOperation::NoModelBody), std::move(callback));
}

// Coin packs, stickers and limited-time offers use this second body model. It has the same single
// field as the avatar one but is a separate type, so a change to either leaves the other group
// alone.
engine::Job ShopApi::BuyCoin(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuyCoin", Models::BuyCoinApiInput{.shopItemId = id},
                               std::move(callback));
}

engine::Job ShopApi::BuySticker(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuySticker", Models::BuyCoinApiInput{.shopItemId = id},
                               std::move(callback));
}

engine::Job ShopApi::BuyRenameAbility(Callback<> callback) {
    return RestOperation::PostText(_transport, "Shops/BuyRenameAbility", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

// Fetches the whole catalogue, including the look items that GetAvatars returns on their own.
engine::Job ShopApi::GetAll(Callback<Models::ShopApiOutput> callback) {
    return RestOperation::Get<Models::ShopApiOutput>(_transport, "Shops/GetAll", {}, std::move(callback));
}

engine::Job ShopApi::GetAvatars(Callback<Models::GetAvatarsApiOutput> callback) {
    return RestOperation::Get<Models::GetAvatarsApiOutput>(_transport, "Shops/GetAvatars", {}, std::move(callback));
}

// The amount goes out as given; zero, negative or too large values are not stopped here.
engine::Job ShopApi::GiveGemAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/GiveGemAsGift",
                               Models::GiveGemAsGiftApiInput{.userId = userId, .amount = amount}, std::move(callback));
}

// Reuses the gem gift's body, which names no currency: 50 coins and 50 gems for the same player
// differ only in the path.
engine::Job ShopApi::GiveCoinAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/GiveCoinAsGift",
                               Models::GiveGemAsGiftApiInput{.userId = userId, .amount = amount}, std::move(callback));
}

engine::Job ShopApi::BuyLimitedTimeOffer(std::int32_t id, Callback<> callback) {
    return RestOperation::Post(_transport, "Shops/BuyLimitedTimeOffer", Models::BuyCoinApiInput{.shopItemId = id},
                               std::move(callback));
}

}  // namespace Mafia::WebApi::Shops
