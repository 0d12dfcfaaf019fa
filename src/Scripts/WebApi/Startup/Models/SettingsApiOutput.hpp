/*
 * Carries prices, rewards and limits as one plain value that the game data holds by value. Every
 * number starts at 0, so an object nothing has filled reads as zero throughout, and a 0 cannot be
 * told from a value that was never given.
 */
#pragma once
// The game's prices and limits as the game data carries them.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::WebApi::Startup::Models {

struct SettingsApiOutput {
    std::int32_t friendlyGameCoin = 0;
    std::int32_t rankedGameCoin = 0;
    std::int32_t buyingRenameAbilityCoin = 0;
    std::int32_t buyingGroupMemberCapacityGem = 0;
    std::int32_t creatingGroupGem = 0;
    std::int32_t groupMaxMember = 0;
    std::int32_t addSetupGem = 0;
    std::int32_t editSetupGem = 0;
    std::int32_t buyingLobbyVipGem = 0;
    std::int32_t lobbyVipDurationHours = 0;
    std::int32_t videoSeenCoinsReward = 0;
    std::int32_t seasonalFirstRankGemReward = 0;
    std::int32_t seasonalLotteryGemReward = 0;
    std::int32_t seasonalLotteryWinnerCount = 0;
    std::int32_t seasonalSecondRankGemReward = 0;
    std::int32_t seasonalThirdRankGemReward = 0;
};

// Boost.Describe exposes just the names listed here. A field added to the struct but not to this
// list still compiles, yet code that walks the description does not see it.
BOOST_DESCRIBE_STRUCT(SettingsApiOutput, (),
                      (friendlyGameCoin, rankedGameCoin, buyingRenameAbilityCoin, buyingGroupMemberCapacityGem,
                       creatingGroupGem, groupMaxMember, addSetupGem, editSetupGem, buyingLobbyVipGem,
                       lobbyVipDurationHours, videoSeenCoinsReward, seasonalFirstRankGemReward,
                       seasonalLotteryGemReward, seasonalLotteryWinnerCount, seasonalSecondRankGemReward,
                       seasonalThirdRankGemReward))

}  // namespace Mafia::WebApi::Startup::Models
