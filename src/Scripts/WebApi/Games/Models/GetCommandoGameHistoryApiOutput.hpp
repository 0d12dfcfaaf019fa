/*
 * Carries the outcome of a game, its players with their itemised points, its moderators and its
 * length as plain data. GetCommandoGameHistory delivers it inside an HttpResponse. The types list
 * their members for Boost.Describe, and code that walks those lists does not see a field missing
 * from them.
 */
#pragma once
// The record of one finished Commando game.

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/CommandoGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Games::Models {

struct GetCommandoGameHistoryApiOutput {
    // One item of a player's score.
    struct CommandoGamePlayerPoint {
        Domain::Enums::CommandoGamePlayerPointType type = Domain::Enums::CommandoGamePlayerPointType::Victory;
        std::int32_t value = 0;

        // Nested types are described inside their own body, because BOOST_DESCRIBE_STRUCT works
        // only at namespace scope.
        BOOST_DESCRIBE_CLASS(CommandoGamePlayerPoint, (), (type, value), (), ())
    };

    struct PlayerModel {
        // Empty means no reward was given in the data, which differs from a reward of 0; score
        // works the same way.
        std::optional<std::int32_t> coinReward{};
        std::string displayName{};
        std::int64_t id = 0;
        Domain::Enums::CommandoGameRole role = Domain::Enums::CommandoGameRole::Commando;
        std::optional<std::int32_t> score{};
        std::int32_t number = 0;  // the seat number
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        std::vector<CommandoGamePlayerPoint> points{};

        BOOST_DESCRIBE_CLASS(PlayerModel, (), (coinReward, displayName, id, role, score, number, avatarDetails, points),
                             (), ())
    };

    struct ModeratorModel {
        std::string displayName{};
        std::int64_t id = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (displayName, id, avatarDetails), (), ())
    };

    // A default-built record already reads mafiaWon, so this value alone does not show that data
    // arrived.
    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorModel> moderators{};
    Core::Time::TimeSpan time{};  // how long the game lasted
};

BOOST_DESCRIBE_STRUCT(GetCommandoGameHistoryApiOutput, (), (result, players, moderators, time))

}  // namespace Mafia::WebApi::Games::Models
