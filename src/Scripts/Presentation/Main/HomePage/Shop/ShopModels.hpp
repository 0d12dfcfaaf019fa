#pragma once
// The rows of the shop's list: what the data provider builds from the catalogue and the
// account, and what the cell view lays itself out for. A row is its type and, except for the
// title and the store banner, one payload.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/Currency.hpp"
#include "Scripts/Services/Shops/Models/AvatarType.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Mafia::Presentation::Main::HomePage {

// The type of a row, and the sections a caller may ask the shop to jump to (Gem and
// SpecialOffer are jump targets only).
enum class ShopScrollerType : std::int32_t {
    Header = 0,
    Coin = 1,
    Gem = 2,
    DailyReward = 3,
    Title = 5,
    Sticker = 6,
    GemGift = 7,
    SpecialOffer = 8,
    CafeBazaarBanner = 10,
    CoinGift = 11,
    LimitedTimeOffer = 12,
    Avatar = 13,
};

enum class ShopScrollTab : std::int32_t { SpecialPackages = 0, Avatar = 1, Emoji = 2, CoinsAndDiamonds = 3 };

struct ShopHeaderModel {
    ShopScrollerType shopItemType = ShopScrollerType::Header;  // the section it heads
    std::string title;
};

// One cell of a coin row; a negative cost marks the free-video item.
struct Gem_GoldModel {
    std::int32_t amount = 0;
    std::int32_t cost = 0;
    std::int32_t pictureId = 0;
    std::int32_t id = 0;
    Services::Shops::Models::Currency currency = Services::Shops::Models::Currency::Coin;
    std::optional<Core::Time::DateTime> nextValidVideoAdTime;

    bool isVideo() const { return cost < 0 && currency == Services::Shops::Models::Currency::Coin; }
};

struct CurrencyModel {
    std::int32_t giftCount = 0;  // the gift balance a gift row shows
    std::vector<Gem_GoldModel> currencyModels;
};

struct StickerModel {
    std::int32_t id = 0;
    std::int32_t stickerCount = 0;  // stickers in the pack
    std::int32_t pictureId = 0;
    std::int32_t cost = 0;  // gems
};

struct PictureModel {
    std::int32_t stickerCount = 0;  // the player's stickers
    bool isActiveStickerCount = false;
    std::vector<StickerModel> stickerModels;
};

struct DailyRewardModel {
    std::int32_t coins = 0;
    std::int32_t day = 0;
    std::int32_t pictureId = 0;
    bool claimed = false;
    bool isActive = false;
};

struct RewardModel {
    std::vector<DailyRewardModel> dailyRewardModels;
};

struct LimitedTimeOfferModel {
    std::vector<std::int32_t> avatarIds;
    std::optional<std::int32_t> coins;
    Core::Time::DateTime endDate;
    std::optional<std::int32_t> gems;
    std::int32_t id = 0;
    bool isPurchased = false;
    std::optional<std::int32_t> priority;
    std::optional<std::int32_t> requiredCoins;
    std::optional<std::int32_t> requiredGems;
    Core::Time::DateTime startDate;
    std::optional<std::int32_t> stickerCount;
    std::string title;
};

struct AvatarFrameCrownModel {
    // The whole section, shared by its rows.
    std::shared_ptr<const std::vector<Services::Shops::Models::AvatarShopServiceOutput>> items;
    Services::Shops::Models::AvatarType avatarType = Services::Shops::Models::AvatarType::Avatar;
    std::int32_t startingIndex = 0;  // the first item of this row
};

using InnerShopModel = std::variant<std::monostate, ShopHeaderModel, CurrencyModel, PictureModel, RewardModel,
                                    LimitedTimeOfferModel, AvatarFrameCrownModel>;

struct ShopModel {
    ShopScrollerType shopItemType = ShopScrollerType::Title;
    // Shared: a row list is copied into the filtered list and handed to cells.
    std::shared_ptr<InnerShopModel> model;

    template <class T>
    const T* As() const {
        return model ? std::get_if<T>(model.get()) : nullptr;
    }
};

}  // namespace Mafia::Presentation::Main::HomePage
