/*
 * Carries a game's result, length, moderators and players, where each player has a role, score
 * items and two optional side flags. Readers have to unwrap those flags, since each can be absent
 * as well as true or false.
 */
#pragma once
// The record of one finished RolePlaying game. Its score items are also called
// InterrogatorGamePlayerPoint, with the RolePlaying reasons.

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/RolePlayingGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Games::Models {

struct GetRolePlayingGameHistoryApiOutput {
    struct InterrogatorGamePlayerPoint {
        Domain::Enums::RolePlayingGamePlayerPointType type = Domain::Enums::RolePlayingGamePlayerPointType::Victory;
        std::int32_t value = 0;

        BOOST_DESCRIBE_CLASS(InterrogatorGamePlayerPoint, (), (type, value), (), ())
    };

    struct PlayerModel {
        std::optional<std::int32_t> coinReward{};
        std::string displayName{};
        std::int64_t id = 0;
        Domain::Enums::RolePlayingGameRole role = Domain::Enums::RolePlayingGameRole::Godfather;
        std::optional<std::int32_t> score{};
        std::int32_t number = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        // Testing the optional itself only asks whether a value is present: a traded holding false
        // still passes if (traded). Compare with true or use value_or(false), which gives false
        // for both empty and false. The same goes for nostradamusAsMafia.
        std::optional<bool> traded{};
        std::optional<bool> nostradamusAsMafia{};  // the independent role sided with the mafia
        std::vector<InterrogatorGamePlayerPoint> points{};

        // The list names every field of PlayerModel, including both side flags; keep it in step
        // when fields change.
        BOOST_DESCRIBE_CLASS(PlayerModel, (),
                             (coinReward, displayName, id, role, score, number, avatarDetails, traded,
                              nostradamusAsMafia, points),
                             (), ())
    };

    struct ModeratorModel {
        std::string displayName{};
        std::int64_t id = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (displayName, id, avatarDetails), (), ())
    };

    // The default is a real outcome, not an "unknown" marker.
    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorModel> moderators{};
    Core::Time::TimeSpan time{};
};

BOOST_DESCRIBE_STRUCT(GetRolePlayingGameHistoryApiOutput, (), (result, players, moderators, time))

}  // namespace Mafia::WebApi::Games::Models
