#pragma once
// A player's full statistics: wins, level, score, rank, play time, group, the per-mode counters
// of friendly and ranked games, and the league placings.
//
// The counter blocks and the league record are the reply's own records, copied whole: every
// counter of a block comes from the block of the same name, and a block the reply leaves out
// is all zeros (placings absent).

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/WebApi/Users/Models/GetStatsApiOutput.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Services::Users::Models {

struct GetStatsServiceOutput {
    // The player's group.
    struct GroupModel {
        std::string uniqueCode;
        std::int64_t id = 0;
        std::string title;
        Badge::BadgeModel badge;  // decoded from the reply's badge text
    };
    using CommandoGameStatsModel = WebApi::Users::Models::GetStatsApiOutput::CommandoGameStatsModel;
    using InterrogatorGameStatsModel = WebApi::Users::Models::GetStatsApiOutput::InterrogatorGameStatsModel;
    // The 35 counters of the RolePlaying mode.
    using RolePlayingGameStatsModel = WebApi::Users::Models::GetStatsApiOutput::RolePlayingGameStatsModel;
    // The placings on the weekly, monthly and seasonal boards; each absent when the server sent none.
    using LeagueRecordModel = WebApi::Users::Models::GetStatsApiOutput::LeagueRecordModel;

    std::int32_t asModeratorCount = 0;  // games moderated
    std::int32_t independentWins = 0;
    Core::Utilities::AvatarDetailsModel avatarDetails;
    std::int32_t citizenWins = 0;
    std::string displayName;
    std::int32_t friendlyWins = 0;
    std::optional<GroupModel> group;  // none when the player is in no group
    std::int32_t level = 0;
    std::int32_t mafiaWins = 0;
    Core::Time::TimeSpan playedTime;
    std::optional<std::int32_t> rank;
    std::int32_t rankedWins = 0;
    std::optional<std::int32_t> score;
    std::int32_t maxScoreRecord = 0;
    std::string uniqueCode;
    std::int64_t userId = 0;
    CommandoGameStatsModel commandoFriendlyGameStats;
    CommandoGameStatsModel commandoRankedGameStats;
    InterrogatorGameStatsModel interrogatorFriendlyGameStats;
    InterrogatorGameStatsModel interrogatorRankedGameStats;
    RolePlayingGameStatsModel customFriendlyGameStats;
    RolePlayingGameStatsModel customRankedGameStats;
    LeagueRecordModel leagueRecord;
};

}  // namespace Mafia::Services::Users::Models
