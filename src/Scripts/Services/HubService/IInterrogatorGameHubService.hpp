#pragma once
// The realtime channel of an Interrogator game. Each event is raised on the main thread for
// the server message of its row (see InterrogatorGameHubService.cpp); listeners survive every
// restart of the hub.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {

class IInterrogatorGameHubService : public IHubService {
public:
    engine::Event<std::int64_t> challengeAccepted;
    engine::Event<std::string> gameRemoved;
    engine::Event<std::int64_t> challengeRequested;
    engine::Event<std::int64_t> connected;
    engine::Event<std::int64_t> covered;
    engine::Event<std::int64_t> disconnected;
    engine::Event<std::int64_t> disliked;
    engine::Event<std::int64_t> liked;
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
    engine::Event<std::int64_t> statusQueryRequested;
    engine::Event<std::int64_t> targeted;
    engine::Event<std::int64_t> votedToGoOut;
    engine::Event<std::int64_t> votedForInterrogatedPlayerToGoOut;
    engine::Event<std::int64_t> votedToGoToDefense;
    engine::Event<std::int64_t> playerKilled;
    engine::Event<std::int64_t> playerRestored;
    engine::Event<std::int64_t> gamePauseRequested;
    engine::Event<> mafiaIsIdentifyingTheRole;
    engine::Event<> mafiaIsTrading;
    engine::Event<const Models::MafiaIntroduceItSelfInterrogatorSignalrModel&> mafiaTeamIntroduced;
    engine::Event<std::int32_t> viewerCountChanged;
    engine::Event<std::int64_t, std::int32_t> stickerReceived;  // playerId, id
    engine::Event<std::int64_t, std::int64_t, std::int32_t> giftReceived;  // playerId, targetPlayerId, giftId

    HubCall<std::int64_t, std::int32_t> SendGift{*this, "SendGift", HubCallLog::NameAndArguments};  // targetPlayerId, giftId
    HubCall<std::int64_t> AcceptChallenge{*this, "AcceptChallenge"};
    HubCall<std::int64_t> Cover{*this, "Cover"};
    HubCall<std::int64_t> RestorePlayer{*this, "RestorePlayer"};
    HubCall<std::int64_t> KillPlayer{*this, "KillPlayer"};
    HubCall<> Dislike{*this, "Dislike"};
    HubCall<> GoNext{*this, "GoNext"};
    HubCall<> Like{*this, "Like"};
    HubCall<std::int64_t> RequestChallenge{*this, "RequestChallenge"};
    HubCall<> RequestStatusQuery{*this, "RequestStatusQuery"};
    HubCall<> GetNightAction{*this, "GetNightAction"};
    HubCall<std::int64_t, Domain::Enums::InterrogatorGameRole> IdentifyTheRole{*this, "IdentifyTheRole"};  // playerId, role
    HubCall<std::int64_t> InvestigateSide{*this, "InvestigateSide"};
    HubCall<std::int64_t, bool> MafiaAim{*this, "MafiaAim"};  // playerId, aiming
    HubCall<std::int64_t, bool> ProtectAgainstMafiaShoot{*this, "ProtectAgainstMafiaShoot"};  // playerId, protecting
    HubCall<std::int64_t, bool> Interrogate{*this, "Interrogate"};  // playerId, value
    HubCall<std::int64_t, bool> Trade{*this, "Trade"};  // playerId, value
    HubCall<std::int64_t, bool> Fraud{*this, "Fraud"};  // playerId, value
    HubCall<Domain::Enums::InterrogatorGameMafiaActionType> SelectAction{*this, "SelectAction"};
    HubCall<std::int64_t, bool> Research{*this, "Research"};  // playerId, taking
    HubCall<std::int64_t> Target{*this, "Target"};
    HubCall<std::int64_t> VoteToGoOut{*this, "VoteToGoOut"};
    HubCall<std::int64_t> VoteToGoToDefense{*this, "VoteToGoToDefense"};
    HubCall<> ResumeTheGame{*this, "ResumeTheGame"};
    HubCall<> RequestToPauseTheGame{*this, "RequestToPauseTheGame"};
    HubCall<> AcceptDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::None, {true}};
    HubCall<> RejectDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::None, {false}};
    HubCall<std::int64_t> VoteForInterrogatedPlayerToGoOut{*this, "VoteForInterrogatedPlayerToGoOut"};
    HubCall<std::int32_t> SendSticker{*this, "SendSticker"};
};

}  // namespace Mafia::Services::HubService
