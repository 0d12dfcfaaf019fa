#pragma once
// The shop's catalogue. A list that the reply leaves out (or sends as null) reads as empty,
// the daily-reward ladder included; a missing special offer is absent.

#include "Scripts/WebApi/Shops/Models/AvatarShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/CoinGiftApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/CrownShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/DailyRewardApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/FrameShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/GemGiftApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/GemShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/GoldShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/LimitedTimeOfferApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/ShopOfferApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/StarterPackApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/StickerApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct ShopApiOutput {
    std::vector<GoldShopApiOutput> coins;
    std::vector<GemShopApiOutput> gems;
    std::vector<DailyRewardApiOutput> dailyRewards;  // one row per ladder day
    std::vector<StickerApiOutput> stickers;
    std::vector<GemGiftApiOutput> gemGifts;
    std::vector<CoinGiftApiOutput> coinGifts;
    std::optional<SpecialOfferApiOutput> specialOffer;
    std::vector<StarterPackApiOutput> starterPacks;
    std::vector<LimitedTimeOfferApiOutput> limitedTimeOffers;
    std::vector<AvatarShopApiOutput> avatars;
    std::vector<FrameShopApiOutput> frames;
    std::vector<CrownShopApiOutput> crowns;
    std::int32_t dailyRewardClaimableDay = 0;  // 0 when no reward may be claimed now
    std::int32_t dailyRewardLastClaimedDay = 0;
};

BOOST_DESCRIBE_STRUCT(ShopApiOutput, (),
                      (coins, gems, dailyRewards, stickers, gemGifts, coinGifts, specialOffer, starterPacks,
                       limitedTimeOffers, avatars, frames, crowns, dailyRewardClaimableDay,
                       dailyRewardLastClaimedDay))

}  // namespace Mafia::WebApi::Shops::Models
