/*
 * Declares the REST-backed shop interface. The class adds no fields, so balances and the catalogue
 * stay with the caller, and requests share only the transport that RestArea holds.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"

#include <memory>

namespace Mafia::WebApi::Shops {

class ShopApi final : public IShopApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // For this and the other purchases by id, pass the row's id and not the avatar's number; both
    // are 32-bit integers, so the compiler does not catch a mix-up.
    engine::Job BuyAvatar(std::int32_t id, Callback<> callback) override;
    engine::Job BuyFrame(std::int32_t id, Callback<> callback) override;
    engine::Job BuyCrown(std::int32_t id, Callback<> callback) override;
    engine::Job BuyVipLobby(Callback<> callback) override;
    engine::Job BuyGroupMemberCapacity(Callback<> callback) override;
    engine::Job BuyCoin(std::int32_t id, Callback<> callback) override;
    engine::Job BuySticker(std::int32_t id, Callback<> callback) override;
    engine::Job BuyRenameAbility(Callback<> callback) override;
    engine::Job GetAll(Callback<Models::ShopApiOutput> callback) override;
    engine::Job GetAvatars(Callback<Models::GetAvatarsApiOutput> callback) override;
    // In both gift calls the receiver is the 64-bit argument and comes first.
    engine::Job GiveGemAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) override;
    engine::Job GiveCoinAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) override;
    engine::Job BuyLimitedTimeOffer(std::int32_t id, Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Shops
