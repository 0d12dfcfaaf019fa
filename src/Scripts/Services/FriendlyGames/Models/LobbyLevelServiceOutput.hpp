#pragma once
// A lobby's level ladder: the hours played in it and the played hours at which each level
// ends (a lobby is at the first level whose maxHours exceeds its playedHours).

#include <cstdint>
#include <vector>

namespace Mafia::Services::FriendlyGames::Models {

struct LevelModel {
    std::int32_t level = 0;
    std::int32_t maxHours = 0;

    friend bool operator==(const LevelModel&, const LevelModel&) = default;
};

struct LobbyLevelServiceOutput {
    std::int32_t playedHours = 0;
    std::vector<LevelModel> levels{};
};

}  // namespace Mafia::Services::FriendlyGames::Models
