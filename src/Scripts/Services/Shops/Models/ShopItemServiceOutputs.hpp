#pragma once
// The packs and offers of the catalogue. Nullable amounts are absent when the reply leaves
// them out or sends null.

#include "Scripts/Core/Time/DateTime.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Shops::Models {

// A coin pack.
struct GoldShopServiceOutput {
    std::int32_t coins = 0;
    std::int32_t id = 0;
    std::optional<std::int32_t> originalCoins;  // the amount before the pack's bonus
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;  // the pack's product id in the app store
};

BOOST_DESCRIBE_STRUCT(GoldShopServiceOutput, (), (coins, id, originalCoins, pictureId, price, sku))

// A gem pack.
struct GemShopServiceOutput {
    std::int32_t gems = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;
    bool isOneTimeOffer = false;
    std::optional<std::int32_t> originalGems;
};

BOOST_DESCRIBE_STRUCT(GemShopServiceOutput, (), (gems, id, pictureId, price, sku, isOneTimeOffer, originalGems))

// One day of the daily-reward ladder.
struct DailyRewardServiceOutput {
    std::int32_t coins = 0;
    std::int32_t day = 0;
    std::int32_t pictureId = 0;

    friend bool operator==(const DailyRewardServiceOutput&, const DailyRewardServiceOutput&) = default;
};

BOOST_DESCRIBE_STRUCT(DailyRewardServiceOutput, (), (coins, day, pictureId))

// A sticker pack, priced in gems.
struct StickerServiceOutput {
    std::int32_t count = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t requiredGems = 0;

    friend bool operator==(const StickerServiceOutput&, const StickerServiceOutput&) = default;
};

BOOST_DESCRIBE_STRUCT(StickerServiceOutput, (), (count, id, pictureId, requiredGems))

// A pack of gems the player can give away.
struct GemGiftServiceOutput {
    std::int32_t gems = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::optional<std::int32_t> originalGems;
    std::string sku;
};

BOOST_DESCRIBE_STRUCT(GemGiftServiceOutput, (), (gems, id, pictureId, price, originalGems, sku))

// A pack of coins the player can give away.
struct CoinGiftServiceOutput {
    std::int32_t coins = 0;
    std::int32_t id = 0;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::optional<std::int32_t> originalCoins;
    std::string sku;
};

BOOST_DESCRIBE_STRUCT(CoinGiftServiceOutput, (), (coins, id, pictureId, price, originalCoins, sku))

struct SpecialOfferServiceOutput {
    std::int32_t id = 0;
    std::vector<std::int32_t> avatarIds;
    std::int32_t gems = 0;
    std::int32_t coins = 0;
    std::int32_t price = 0;
    std::string pictureUrl;
    std::int32_t stickerCount = 0;
    std::string sku;
    Core::Time::DateTime endDate;
};

BOOST_DESCRIBE_STRUCT(SpecialOfferServiceOutput, (),
                      (id, avatarIds, gems, coins, price, pictureUrl, stickerCount, sku, endDate))

struct StarterPackServiceOutput {
    std::vector<std::int32_t> avatarIds;
    std::string badge;  // a label shown on the pack
    std::optional<std::int32_t> coins;
    std::optional<std::int32_t> discountPercent;
    Core::Time::DateTime endDate;
    std::optional<std::int32_t> gems;
    std::int32_t id = 0;
    bool isPurchased = false;
    std::optional<std::int32_t> originalPrice;
    std::int32_t pictureId = 0;
    std::int32_t price = 0;
    std::string sku;
    std::optional<std::int32_t> stickerCount;
    std::string title;
};

BOOST_DESCRIBE_STRUCT(StarterPackServiceOutput, (),
                      (avatarIds, badge, coins, discountPercent, endDate, gems, id, isPurchased, originalPrice,
                       pictureId, price, sku, stickerCount, title))

struct LimitedTimeOfferServiceOutput {
    std::vector<std::int32_t> avatarIds;
    std::optional<std::int32_t> coins;  // coins the offer gives
    Core::Time::DateTime endDate;
    std::optional<std::int32_t> gems;   // gems the offer gives
    std::int32_t id = 0;                // the row, which BuyLimitedTimeOffer takes
    bool isPurchased = false;
    std::optional<std::int32_t> priority;       // display order
    std::optional<std::int32_t> requiredCoins;  // price in coins
    std::optional<std::int32_t> requiredGems;   // price in gems
    Core::Time::DateTime startDate;
    std::optional<std::int32_t> stickerCount;
    std::string title;
};

BOOST_DESCRIBE_STRUCT(LimitedTimeOfferServiceOutput, (),
                      (avatarIds, coins, endDate, gems, id, isPurchased, priority, requiredCoins, requiredGems,
                       startDate, stickerCount, title))

}  // namespace Mafia::Services::Shops::Models
