#pragma once
// The shop: the catalogue that the shop pages, the main menu and the daily reward read, and the
// purchases paid with coins and gems.
//
// Every operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once.
//
// GetAll calls back with the mapped catalogue (an empty one when the reply carried none). Only a
// reply that succeeded with a catalogue replaces shopData, with a new object, before the
// callback; any other reply leaves the catalogue held before. GetAvatars does the same for
// avatarData, and calls back without output when the reply carried no lists.
//
// BuyAvatar, BuyFrame, BuyCrown, BuyCoin and BuySticker send only the row id; after the callback,
// and only when the reply succeeded, they change the account with the amounts the caller took
// from the catalogue (each coin, gem and sticker change through its setter, with its event).
// A look item paid in anything but coins or gems is logged and changes nothing. The other
// purchases and the gifts change nothing here: the calling page applies their effect.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Shops/Models/Currency.hpp"
#include "Scripts/Services/Shops/Models/GetAvatarsServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/ShopServiceOutput.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <memory>

namespace Mafia::Services::Shops {

class IShopService {
public:
    virtual ~IShopService() = default;

    // The catalogue of the last successful GetAll; null before. A new object on every such
    // reply: a reader that kept the old one keeps the old data.
    virtual std::shared_ptr<Models::ShopServiceOutput> shopData() const = 0;
    // The look items of the last successful GetAvatars; null before.
    virtual std::shared_ptr<Models::GetAvatarsServiceOutput> avatarData() const = 0;

    // id: the catalogue row; avatar (frame, crown): the number added to the inventory; cost and
    // currency: what is taken from the account.
    virtual engine::Job BuyAvatar(std::int32_t id, std::int32_t avatar, std::int32_t cost, Models::Currency currency,
                                  Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job BuyFrame(std::int32_t id, std::int32_t frame, std::int32_t cost, Models::Currency currency,
                                 Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job BuyCrown(std::int32_t id, std::int32_t crown, std::int32_t cost, Models::Currency currency,
                                 Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job BuyVip(Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job BuyGroupMemberCapacity(Infrastructure::ServiceCallback<> callback) = 0;
    // After success: coins plus coin, then gems minus gem.
    virtual engine::Job BuyCoin(std::int32_t id, std::int32_t coin, std::int32_t gem,
                                Infrastructure::ServiceCallback<> callback) = 0;
    // After success: gems minus gem, then stickerCount plus stickerCount.
    virtual engine::Job BuySticker(std::int32_t id, std::int32_t stickerCount, std::int32_t gem,
                                   Infrastructure::ServiceCallback<> callback) = 0;
    // userId: the receiver; amount: out of the player's giftable gems (coins).
    virtual engine::Job GiveGemAsGift(std::int64_t userId, std::int32_t amount,
                                      Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job GiveCoinAsGift(std::int64_t userId, std::int32_t amount,
                                       Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job BuyLimitedTimeOffer(std::int32_t id, Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job GetAll(Infrastructure::ServiceCallback<Models::ShopServiceOutput> callback) = 0;
    virtual engine::Job GetAvatars(Infrastructure::ServiceCallback<Models::GetAvatarsServiceOutput> callback) = 0;
};

}  // namespace Mafia::Services::Shops
