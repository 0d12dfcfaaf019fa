#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"

#include "engine/Container.hpp"

#include <memory>
#include <optional>

namespace Mafia::Services::Shops {

class ShopService final : public IShopService {
public:
    using Inject = engine::Inject<WebApi::Shops::IShopApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService>;
    ShopService(std::shared_ptr<WebApi::Shops::IShopApi> api,
                std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                std::shared_ptr<Account::IAccountService> account);

    std::shared_ptr<Models::ShopServiceOutput> shopData() const override { return _shopData; }

    engine::Job GetAll(Infrastructure::ServiceCallback<Models::ShopServiceOutput> callback) override;

    // The catalogue made from a reply: filled from the payload when there is one, else empty.
    static Models::ShopServiceOutput MapCatalogue(const std::optional<WebApi::Shops::Models::ShopApiOutput>& payload);

private:
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Shops::IShopApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
    std::shared_ptr<Models::ShopServiceOutput> _shopData;
};

}  // namespace Mafia::Services::Shops
