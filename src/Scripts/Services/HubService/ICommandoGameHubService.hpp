#pragma once
// The realtime channel of a Commando game. Each event is raised on the main thread for the
// server message of its row (see CommandoGameHubService.cpp); listeners survive every
// restart of the hub.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/CommadnoGameMafiaActionType.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/CommandoGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfCommandoSignalrModel.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {

class ICommandoGameHubService : public IGameHubService {
public:
    engine::Event<std::int64_t> playerIsReadyToShoot;
    engine::Event<std::int64_t, bool> shooted;  // playerId, isRealBullet
    engine::Event<const Models::CommandoGameNightEventSignalrActionModel&> doingNightActionNotified;
    engine::Event<std::int64_t> gunTaken;
    engine::Event<std::int64_t, bool> markedAsCitizenAim;  // targetPlayerId, aiming
    engine::Event<std::int64_t, bool> markedAsGiveGun;  // playerId, hasBullet
    engine::Event<std::int64_t, Domain::Enums::CommandoGameRole, std::int32_t> markedAsIdentifyTheRole;  // targetPlayerId, role, rank
    engine::Event<std::int64_t, std::int32_t, bool> markedAsMafiaAim;  // targetPlayerId, rank, aiming
    engine::Event<std::int64_t, bool> markedAsProtectAgainstHostageTaker;  // targetPlayerId, protecting
    engine::Event<std::int64_t, bool> markedAsProtectAgainstMafiaShoot;  // playerId, protecting
    engine::Event<Domain::Enums::CommadnoGameMafiaActionType, std::int32_t> markedAsSelectAction;  // action, rank
    engine::Event<std::int64_t, bool> markedAsTakeHostage;  // playerId, taking
    engine::Event<std::int64_t, bool> sideInvestigated;  // targetPlayerId, shownAsMafia
    engine::Event<const Models::CommandoGameSignalrModel&> gameUpdated;
    engine::Event<> mafiaIsIdentifyingTheRole;
    engine::Event<const Models::MafiaIntroduceItSelfCommandoSignalrModel&> mafiaTeamIntroduced;

    HubCall<> ReadyToShoot{*this, "ReadyToShoot"};
    HubCall<std::int64_t, bool> CitizenAim{*this, "CitizenAim"};  // playerId, aiming
    HubCall<std::int64_t, bool> GiveGun{*this, "GiveGun"};  // playerId, hasBullet
    HubCall<std::int64_t, Domain::Enums::CommandoGameRole> IdentifyTheRole{*this, "IdentifyTheRole"};  // playerId, role
    HubCall<std::int64_t> InvestigateSide{*this, "InvestigateSide"};
    HubCall<std::int64_t, bool> MafiaAim{*this, "MafiaAim"};  // playerId, aiming
    HubCall<std::int64_t, bool> ProtectAgainstHostageTaker{*this, "ProtectAgainstHostageTaker"};  // playerId, protecting
    HubCall<std::int64_t, bool> ProtectAgainstMafiaShoot{*this, "ProtectAgainstMafiaShoot"};  // playerId, protecting
    HubCall<Domain::Enums::CommadnoGameMafiaActionType> SelectAction{*this, "SelectAction"};
    HubCall<std::int64_t> Shoot{*this, "Shoot"};
    HubCall<std::int64_t> TakeGun{*this, "TakeGun"};
    HubCall<std::int64_t, bool> TakeHostage{*this, "TakeHostage"};  // playerId, taking
};

}  // namespace Mafia::Services::HubService
