#pragma once
// The realtime channel of an Interrogator game. Each event is raised on the main thread for
// the server message of its row (see InterrogatorGameHubService.cpp); listeners survive every
// restart of the hub.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {

class IInterrogatorGameHubService : public IGameHubService {
public:
    engine::Event<std::int64_t, bool, bool> markedAsTrade;  // playerId, isMafia, trade
    engine::Event<std::int64_t, bool> markedAsFraude;  // from "MarkedAsFraud": playerId, active
    engine::Event<std::int64_t, bool> markedAsResearch;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsInterrogate;  // playerId, active
    engine::Event<std::int64_t, Domain::Enums::InterrogatorGameRole, std::int32_t> markedAsIdentifyTheRole;  // targetPlayerId, role, rank
    engine::Event<std::int64_t, std::int32_t, bool> markedAsMafiaAim;  // targetPlayerId, rank, aiming
    engine::Event<std::int64_t, bool> markedAsProtectAgainstMafiaShoot;  // playerId, protecting
    engine::Event<Domain::Enums::InterrogatorGameMafiaActionType, std::int32_t> markedAsSelectAction;  // action, rank
    engine::Event<std::int64_t, bool> sideInvestigated;  // targetPlayerId, shownAsMafia
    engine::Event<const Models::InterrogatorGameSignalrModel&> gameUpdated;
    engine::Event<const Models::InterrogatorGameNightEventSignalrActionModel&> doingNightActionNotified;
    engine::Event<std::int64_t> votedForInterrogatedPlayerToGoOut;
    engine::Event<> mafiaIsIdentifyingTheRole;
    engine::Event<> mafiaIsTrading;
    engine::Event<const Models::MafiaIntroduceItSelfInterrogatorSignalrModel&> mafiaTeamIntroduced;

    HubCall<std::int64_t, Domain::Enums::InterrogatorGameRole> IdentifyTheRole{*this, "IdentifyTheRole"};  // playerId, role
    HubCall<std::int64_t> InvestigateSide{*this, "InvestigateSide"};
    HubCall<std::int64_t, bool> MafiaAim{*this, "MafiaAim"};  // playerId, aiming
    HubCall<std::int64_t, bool> ProtectAgainstMafiaShoot{*this, "ProtectAgainstMafiaShoot"};  // playerId, protecting
    HubCall<std::int64_t, bool> Interrogate{*this, "Interrogate"};  // playerId, value
    HubCall<std::int64_t, bool> Trade{*this, "Trade"};  // playerId, value
    HubCall<std::int64_t, bool> Fraud{*this, "Fraud"};  // playerId, value
    HubCall<Domain::Enums::InterrogatorGameMafiaActionType> SelectAction{*this, "SelectAction"};
    HubCall<std::int64_t, bool> Research{*this, "Research"};  // playerId, taking
    HubCall<> AcceptDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::None, {true}};
    HubCall<> RejectDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::None, {false}};
    HubCall<std::int64_t> VoteForInterrogatedPlayerToGoOut{*this, "VoteForInterrogatedPlayerToGoOut"};
};

}  // namespace Mafia::Services::HubService
