#pragma once
// The level ladder of a lobby: the hours played in it and where each level ends.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace Mafia::WebApi::FriednlyGames::Models {

struct LobbyLevelApiOutput {
    struct LevelModel {
        std::int32_t level = 0;
        // Played hours at which the level is complete; it starts where the level below ends.
        std::int32_t maxHours = 0;

        BOOST_DESCRIBE_CLASS(LevelModel, (), (level, maxHours), (), ())
    };

    std::int32_t playedHours = 0;
    std::vector<LevelModel> levels{};  // in any order
};

BOOST_DESCRIBE_STRUCT(LobbyLevelApiOutput, (), (playedHours, levels))

}  // namespace Mafia::WebApi::FriednlyGames::Models
