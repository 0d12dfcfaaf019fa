#pragma once
// One running game of the live list, which can be watched.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Game::Models {

struct LiveGameServiceOutput {
    // A seated player or a moderator.
    struct PlayerModel {
        std::string displayName{};
        std::int64_t id = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        std::int32_t number = 0;
        std::optional<bool> reported{};

        friend bool operator==(const PlayerModel&, const PlayerModel&) = default;
    };

    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    Domain::Enums::GameType gameType = Domain::Enums::GameType::Ranked;
    std::string gameId{};  // what JoinAsViewer takes
    Core::Time::DateTime startDate{};
    std::int32_t viewerCount = 0;
    std::int32_t trustedViewerCount = 0;
    bool isDeleted = false;  // set by the live-games page when the server reports the game gone
    std::vector<PlayerModel> players{};
    std::vector<PlayerModel> moderators{};
    std::string creatorDisplayName{};
    std::string lobbyName{};
    std::int32_t level = 0;
    std::int32_t reportedCount = 0;
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};
    std::string customGameTitle{};
    float cellSize = 0.0f;  // set by the live-games page: the list cell's height
    bool isVip = false;
};

}  // namespace Mafia::Services::Game::Models
