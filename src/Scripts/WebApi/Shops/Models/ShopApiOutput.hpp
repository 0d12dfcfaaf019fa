#pragma once
// The shop's catalogue. A list that the reply leaves out (or sends as null) reads as empty,
// the daily-reward ladder included.

#include "Scripts/WebApi/Shops/Models/AvatarShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/CrownShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/DailyRewardApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/FrameShopApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/LimitedTimeOfferApiOutput.hpp"
#include "Scripts/WebApi/Shops/Models/StickerApiOutput.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace Mafia::WebApi::Shops::Models {

struct ShopApiOutput {
    std::vector<DailyRewardApiOutput> dailyRewards;  // one row per ladder day
    std::vector<StickerApiOutput> stickers;
    std::vector<LimitedTimeOfferApiOutput> limitedTimeOffers;
    std::vector<AvatarShopApiOutput> avatars;
    std::vector<FrameShopApiOutput> frames;
    std::vector<CrownShopApiOutput> crowns;
    std::int32_t dailyRewardClaimableDay = 0;  // 0 when no reward may be claimed now
    std::int32_t dailyRewardLastClaimedDay = 0;
};

BOOST_DESCRIBE_STRUCT(ShopApiOutput, (),
                      (dailyRewards, stickers, limitedTimeOffers, avatars, frames, crowns, dailyRewardClaimableDay,
                       dailyRewardLastClaimedDay))

}  // namespace Mafia::WebApi::Shops::Models
