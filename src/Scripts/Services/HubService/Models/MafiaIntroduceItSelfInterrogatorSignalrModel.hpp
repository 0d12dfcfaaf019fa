#pragma once
// The Interrogator mafia team's introduction ("MafiaTeamIntroduced"); the night notice carries the
// same record as the state of the introduction.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Services/HubService/Models/MafiaTeamIntroduction.hpp"

namespace Mafia::Services::HubService::Models {

using MafiaIntroduceItSelfInterrogatorSignalrModel = MafiaTeamIntroduction<Domain::Enums::InterrogatorGameRole>;

}  // namespace Mafia::Services::HubService::Models
