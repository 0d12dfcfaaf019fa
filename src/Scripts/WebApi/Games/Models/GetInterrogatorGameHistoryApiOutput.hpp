/*
 * Carries the same outline as the Commando record, with result, players, moderators and time, but
 * with this mode's roles and point reasons and a traded flag on each player. The nested types
 * share names with those of the other modes yet are unrelated types, so code for one record does
 * not accept another's players without a template or a conversion.
 */
#pragma once
// The record of one finished Interrogator game.

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/InterrogatorGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Games::Models {

struct GetInterrogatorGameHistoryApiOutput {
    struct InterrogatorGamePlayerPoint {
        // An item built without data reads as Victory with value 0, so check where it came from
        // before showing it.
        Domain::Enums::InterrogatorGamePlayerPointType type = Domain::Enums::InterrogatorGamePlayerPointType::Victory;
        std::int32_t value = 0;

        BOOST_DESCRIBE_CLASS(InterrogatorGamePlayerPoint, (), (type, value), (), ())
    };

    struct PlayerModel {
        std::optional<std::int32_t> coinReward{};
        std::string displayName{};
        std::int64_t id = 0;
        Domain::Enums::InterrogatorGameRole role = Domain::Enums::InterrogatorGameRole::Interrogator;
        std::optional<std::int32_t> score{};
        std::int32_t number = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};
        // A plain bool: a value that was not supplied looks the same as false, unlike the optional
        // flag in the RolePlaying record.
        bool traded = false;  // moved to the mafia side by a trade
        std::vector<InterrogatorGamePlayerPoint> points{};

        BOOST_DESCRIBE_CLASS(PlayerModel, (),
                             (coinReward, displayName, id, role, score, number, avatarDetails, traded, points), (), ())
    };

    struct ModeratorModel {
        std::string displayName{};
        std::int64_t id = 0;
        Core::Utilities::AvatarDetailsModel avatarDetails{};

        BOOST_DESCRIBE_CLASS(ModeratorModel, (), (displayName, id, avatarDetails), (), ())
    };

    Domain::Enums::GameResult result = Domain::Enums::GameResult::mafiaWon;
    std::vector<PlayerModel> players{};
    std::vector<ModeratorModel> moderators{};
    Core::Time::TimeSpan time{};
};

// A field added to the record must be added here too, or reflection passes over it.
BOOST_DESCRIBE_STRUCT(GetInterrogatorGameHistoryApiOutput, (), (result, players, moderators, time))

}  // namespace Mafia::WebApi::Games::Models
