#pragma once
// A game being played now, listed for watching.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Games::Models {

struct LiveGameApiOutput {
    // A seated player or a moderator.
    struct PlayerModel {
        std::string displayName{};
        std::int64_t id = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        std::int32_t number = 0;          // the seat number
        std::optional<bool> reported{};   // true marks the seat

        BOOST_DESCRIBE_CLASS(PlayerModel, (), (displayName, id, avatarDetails, number, reported), (), ())
    };

    Domain::Enums::SetupType setupType = Domain::Enums::SetupType::Commando;
    Domain::Enums::GameType gameType = Domain::Enums::GameType::Ranked;
    std::string gameId{};  // what joining as a viewer or a moderator takes
    Core::Time::DateTime startDate{};
    std::int32_t viewerCount = 0;
    std::int32_t trustedViewerCount = 0;
    std::vector<PlayerModel> players{};
    std::vector<PlayerModel> moderators{};
    std::string creatorDisplayName{};  // of the lobby the game came from
    std::string lobbyName{};
    std::int32_t level = 0;  // the lobby's level
    std::int32_t reportedCount = 0;
    std::vector<Domain::Enums::RolePlayingGameRole> customGameRoles{};  // a RolePlaying game's setup
    std::string customGameTitle{};
    bool isVip = false;
};

BOOST_DESCRIBE_STRUCT(LiveGameApiOutput, (),
                      (setupType, gameType, gameId, startDate, viewerCount, trustedViewerCount, players, moderators,
                       creatorDisplayName, lobbyName, level, reportedCount, customGameRoles, customGameTitle, isVip))

}  // namespace Mafia::WebApi::Games::Models
