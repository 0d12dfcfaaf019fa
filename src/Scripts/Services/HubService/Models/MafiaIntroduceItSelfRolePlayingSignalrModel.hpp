#pragma once
// The RolePlaying mafia team's introduction ("MafiaCommunicationStarted"): who the receiving
// player's team mates are, with their roles, and the team's private voice room. The serial
// killers' introduction has the same shape (a type of its own, from the same template). The
// voice token is a credential of the team: it only names the room to join, and is never shown
// or logged. A missing or empty member list changes nothing.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService::Models {

namespace TeamIntroductionShapes {
template <class Tag>
struct RolePlayingTeamIntroduction {
    struct MafiaTeamPlayerModel {
        std::int64_t id = 0;
        Domain::Enums::RolePlayingGameRole role = Domain::Enums::RolePlayingGameRole::Godfather;
        BOOST_DESCRIBE_CLASS(MafiaTeamPlayerModel, (), (id, role), (), ())
    };

    std::vector<MafiaTeamPlayerModel> players{};
    std::string voiceToken{};

    BOOST_DESCRIBE_CLASS(RolePlayingTeamIntroduction, (), (players, voiceToken), (), ())
};
}  // namespace TeamIntroductionShapes

using MafiaIntroduceItSelfRolePlayingSignalrModel =
    TeamIntroductionShapes::RolePlayingTeamIntroduction<struct MafiaTeamIntroductionTag>;

}  // namespace Mafia::Services::HubService::Models
