#pragma once
// The shop area of the game server: the catalogue, the purchases paid with coins or gems and
// the gifts from the player's gift balance. Every purchase and gift returns only the
// envelope; the caller updates the balances itself.
//
// Each operation returns a job that, once run, sends its request and calls the callback
// exactly once with the response (failures in its flags); nothing is sent before that.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Shops/Models/GetAvatarsApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/ShopApiOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>

namespace Mafia::WebApi::Shops {

class IShopApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IShopApi() = default;

    // id: the row of an avatar, a frame or a crown of the catalogue (not the item's number).
    virtual engine::Job BuyAvatar(std::int32_t id, Callback<> callback) = 0;
    virtual engine::Job BuyFrame(std::int32_t id, Callback<> callback) = 0;
    virtual engine::Job BuyCrown(std::int32_t id, Callback<> callback) = 0;
    virtual engine::Job BuyVipLobby(Callback<> callback) = 0;
    // Full (14): the group has reached its largest capacity.
    virtual engine::Job BuyGroupMemberCapacity(Callback<> callback) = 0;
    virtual engine::Job BuyCoin(std::int32_t id, Callback<> callback) = 0;
    virtual engine::Job BuySticker(std::int32_t id, Callback<> callback) = 0;
    virtual engine::Job BuyRenameAbility(Callback<> callback) = 0;
    virtual engine::Job GetAll(Callback<Models::ShopApiOutput> callback) = 0;
    virtual engine::Job GetAvatars(Callback<Models::GetAvatarsApiOutput> callback) = 0;
    virtual engine::Job GiveGemAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) = 0;
    virtual engine::Job GiveCoinAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) = 0;
    virtual engine::Job BuyLimitedTimeOffer(std::int32_t id, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Shops
