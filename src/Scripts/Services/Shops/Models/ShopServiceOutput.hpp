#pragma once
// The shop catalogue as the pages read it. Every list keeps the reply's order; a list the
// reply lacks is empty, and a missing special offer is absent.

#include "Scripts/Services/Shops/Models/AvatarShopServiceOutput.hpp"
#include "Scripts/Services/Shops/Models/ShopItemServiceOutputs.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Services::Shops::Models {

struct ShopServiceOutput {
    std::vector<GoldShopServiceOutput> coins;
    std::vector<GemShopServiceOutput> gems;
    std::vector<DailyRewardServiceOutput> dailyRewards;  // one entry per ladder day
    std::vector<StickerServiceOutput> stickers;
    std::vector<GemGiftServiceOutput> gemGifts;    // add to the gems the player can give away
    std::vector<CoinGiftServiceOutput> coinGifts;  // add to the coins the player can give away
    std::optional<SpecialOfferServiceOutput> specialOffer;
    std::vector<StarterPackServiceOutput> starterPacks;
    std::vector<LimitedTimeOfferServiceOutput> limitedTimeOffers;
    std::vector<AvatarShopServiceOutput> shopAvatars;  // from the reply's "avatars"
    std::vector<AvatarShopServiceOutput> shopFrames;   // from "frames"
    std::vector<AvatarShopServiceOutput> shopCrowns;   // from "crowns"
    std::int32_t dailyRewardClaimableDay = 0;          // 0 when nothing can be claimed now
    std::int32_t dailyRewardLastClaimedDay = 0;
};

}  // namespace Mafia::Services::Shops::Models
