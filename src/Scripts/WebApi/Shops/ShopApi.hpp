#pragma once

#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Shops {

class ShopApi final : public IShopApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    ShopApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
            std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
            std::shared_ptr<Services::Serialization::ISerializerService> serializer,
            std::shared_ptr<engine::net::HttpClient> http);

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
    engine::Job GiveGemAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) override;
    engine::Job GiveCoinAsGift(std::int64_t userId, std::int32_t amount, Callback<> callback) override;
    engine::Job BuyLimitedTimeOffer(std::int32_t id, Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Shops
