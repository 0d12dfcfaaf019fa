/*
 * Plain numbers without setters or events: StartupService overwrites all sixteen in place on each
 * applied reply, so code holding the shared object sees the new values at its next read.
 */
#pragma once
// The game's prices and limits, as the last game-data reply gave them.

#include <cstdint>

namespace Mafia::Services::Startup::Models {

struct SettingsServiceOutput {
    std::int32_t friendlyGameCoin = 0;
    std::int32_t rankedGameCoin = 0;
    std::int32_t buyingRenameAbilityCoin = 0;
    std::int32_t buyingGroupMemberCapacityGem = 0;
    std::int32_t creatingGroupGem = 0;
    std::int32_t groupMaxMember = 0;
    std::int32_t addSetupGem = 0;
    std::int32_t editSetupGem = 0;
    std::int32_t buyingVipLobbyGem = 0;
    std::int32_t lobbyVipDurationHours = 0;
    std::int32_t videoSeenCoinsReward = 0;
    std::int32_t seasonalFirstRankGemReward = 0;
    std::int32_t seasonalLotteryGemReward = 0;
    std::int32_t seasonalLotteryWinnerCount = 0;
    std::int32_t seasonalSecondRankGemReward = 0;
    std::int32_t seasonalThirdRankGemReward = 0;

    // Compares member by member, so an added field joins by itself; CopySettings still needs a
    // line for it.
    friend bool operator==(const SettingsServiceOutput&, const SettingsServiceOutput&) = default;
};

}  // namespace Mafia::Services::Startup::Models
