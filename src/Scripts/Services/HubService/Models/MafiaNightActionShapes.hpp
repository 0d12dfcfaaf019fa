#pragma once
// The mafia team's night action states that the Interrogator and Commando notices share, over
// the mode's roles and mafia choices. Each mode names them as its own nested records.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace Mafia::Services::HubService::Models::MafiaNightActionShapes {

// The team's aims so far.
struct MafiaAimModel {
    struct TargetedPlayerModel {
        std::int64_t playerId = 0;
        std::int32_t rank = 0;  // the priority of the mafia member who aimed
        BOOST_DESCRIBE_CLASS(TargetedPlayerModel, (), (playerId, rank), (), ())
    };
    std::vector<TargetedPlayerModel> mafiaAimedPlayers{};
    BOOST_DESCRIBE_CLASS(MafiaAimModel, (), (mafiaAimedPlayers), (), ())
};

// The roles the team has guessed so far.
template <class TRole>
struct IdentifyRoleModel {
    struct TargetedPlayerModel {
        std::int64_t playerId = 0;
        std::int32_t rank = 0;  // the priority of the mafia member who guessed
        TRole role{};           // the guessed role
        BOOST_DESCRIBE_CLASS(TargetedPlayerModel, (), (playerId, rank, role), (), ())
    };
    std::vector<TargetedPlayerModel> identifiedRoles{};
    BOOST_DESCRIBE_CLASS(IdentifyRoleModel, (), (identifiedRoles), (), ())
};

// One member's choice of the team's action for the night.
template <class TAction>
struct SelectedActionModel {
    TAction actionType{};
    std::int32_t rank = 0;  // the priority of the mafia member who chose it
    BOOST_DESCRIBE_CLASS(SelectedActionModel, (), (actionType, rank), (), ())
};

}  // namespace Mafia::Services::HubService::Models::MafiaNightActionShapes
