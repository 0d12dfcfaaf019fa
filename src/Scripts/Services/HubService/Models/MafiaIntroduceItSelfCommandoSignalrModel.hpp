#pragma once
// The Commando mafia team's introduction ("MafiaTeamIntroduced"); the night notice carries the
// same record as the state of the introduction.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Services/HubService/Models/MafiaTeamIntroduction.hpp"

namespace Mafia::Services::HubService::Models {

using MafiaIntroduceItSelfCommandoSignalrModel = MafiaTeamIntroduction<Domain::Enums::CommandoGameRole>;

}  // namespace Mafia::Services::HubService::Models
