#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"

#include "engine/Container.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Shops {

class ShopService final : public IShopService {
public:
    using Inject = engine::Inject<WebApi::Shops::IShopApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService,
                                  Debugger::IDebuggerService>;
    ShopService(std::shared_ptr<WebApi::Shops::IShopApi> api,
                std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                std::shared_ptr<Account::IAccountService> account,
                std::shared_ptr<Debugger::IDebuggerService> debugger);

    std::shared_ptr<Models::ShopServiceOutput> shopData() const override { return _shopData; }
    std::shared_ptr<Models::GetAvatarsServiceOutput> avatarData() const override { return _avatarData; }

    engine::Job BuyAvatar(std::int32_t id, std::int32_t avatar, std::int32_t cost, Models::Currency currency,
                          Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyFrame(std::int32_t id, std::int32_t frame, std::int32_t cost, Models::Currency currency,
                         Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyCrown(std::int32_t id, std::int32_t crown, std::int32_t cost, Models::Currency currency,
                         Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyVip(Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyGroupMemberCapacity(Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyCoin(std::int32_t id, std::int32_t coin, std::int32_t gem,
                        Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuySticker(std::int32_t id, std::int32_t stickerCount, std::int32_t gem,
                           Infrastructure::ServiceCallback<> callback) override;
    engine::Job GiveGemAsGift(std::int64_t userId, std::int32_t amount,
                              Infrastructure::ServiceCallback<> callback) override;
    engine::Job GiveCoinAsGift(std::int64_t userId, std::int32_t amount,
                               Infrastructure::ServiceCallback<> callback) override;
    engine::Job BuyLimitedTimeOffer(std::int32_t id, Infrastructure::ServiceCallback<> callback) override;
    engine::Job GetAll(Infrastructure::ServiceCallback<Models::ShopServiceOutput> callback) override;
    engine::Job GetAvatars(Infrastructure::ServiceCallback<Models::GetAvatarsServiceOutput> callback) override;

    // The catalogue made from a reply: filled from the payload when there is one, else empty.
    // Rows priced below zero are no price a player pays: they are left out, each named to `refused`.
    static Models::ShopServiceOutput MapCatalogue(const std::optional<WebApi::Shops::Models::ShopApiOutput>& payload,
                                                  const std::function<void(const std::string&)>& refused);
    // Logs a row left out of the catalogue for its price.
    std::function<void(const std::string&)> RefusedRows() const;
    // A balance that had to stop at an end of the range of money is logged.
    void Moved(bool exact, const char* what) const;

private:
    using AccountUpdate = std::function<void(Startup::Models::AccountDetailsServiceOutput&)>;
    using Inventory = std::vector<std::int32_t> Startup::Models::AccountDetailsServiceOutput::*;

    // The hooks of a purchase that changes the account once the callback has returned, and only
    // when the reply succeeded and an account is held.
    Infrastructure::ServiceCallHooks<> AfterSuccess(AccountUpdate update);
    // A look item: its cost taken in its currency, then its number added to the inventory.
    engine::Job BuyLook(engine::Job (WebApi::Shops::IShopApi::*buy)(std::int32_t, WebApi::Shops::IShopApi::Callback<>),
                        std::int32_t id, std::int32_t number, Inventory inventory, std::int32_t cost,
                        Models::Currency currency, Infrastructure::ServiceCallback<> callback);

    using Gift = engine::Job (WebApi::Shops::IShopApi::*)(std::int64_t, std::int32_t,
                                                          WebApi::Shops::IShopApi::Callback<>);
    engine::Job Give(Gift gift, std::int64_t userId, std::int32_t amount, Infrastructure::ServiceCallback<> callback);

    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Shops::IShopApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
    std::shared_ptr<Models::ShopServiceOutput> _shopData;
    std::shared_ptr<Models::GetAvatarsServiceOutput> _avatarData;
};

}  // namespace Mafia::Services::Shops
