#pragma once
// The serial killers' introduction ("SerialKillerCommunicationStarted"), shaped as the mafia
// team's: the members with their roles and the private voice room (a credential, never shown
// or logged).

#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"

namespace Mafia::Services::HubService::Models {

using SerialKillerIntroduceItSelfRolePlayingSignalrModel =
    TeamIntroductionShapes::RolePlayingTeamIntroduction<struct SerialKillerTeamIntroductionTag>;

}  // namespace Mafia::Services::HubService::Models
