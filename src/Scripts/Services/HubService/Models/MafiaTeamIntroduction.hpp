#pragma once
// The shape of a mafia team's introduction in the Interrogator and Commando modes, over the
// mode's roles: the team with its roles and the team's private voice room. A missing member
// list is an empty team; an empty or missing token opens no room. The token is a credential:
// it only names the room to join, and is never shown or logged.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

template <class TRole>
struct MafiaTeamIntroduction {
    struct MafiaTeamPlayerModel {
        std::int64_t playerId = 0;
        TRole role{};
        BOOST_DESCRIBE_CLASS(MafiaTeamPlayerModel, (), (playerId, role), (), ())
    };

    std::vector<MafiaTeamPlayerModel> teamPlayers{};
    std::string voiceToken{};

    BOOST_DESCRIBE_CLASS(MafiaTeamIntroduction, (), (teamPlayers, voiceToken), (), ())
};

}  // namespace Mafia::Services::HubService::Models
