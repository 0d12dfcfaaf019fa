#pragma once
// The realtime channel of a RolePlaying game. Each event is raised on the main thread for the
// server message of its row (see RolePlayingGameHubService.cpp); listeners survive every
// restart of the hub. A few calls write a line to the log before they are sent.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/RolePlayingGameNightEventSignalrActionModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MasonIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/SerialKillerIntroduceItSelfRolePlayingSignalrModel.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Services::HubService {

class IRolePlayingGameHubService : public IGameHubService {
public:
    engine::Event<const Models::RolePlayingGameSignalrModel&> gameUpdated;
    engine::Event<const Models::RolePlayingGameNightEventSignalrActionModel&> doingNightActionNotified;
    engine::Event<const Models::MafiaIntroduceItSelfRolePlayingSignalrModel&> mafiaCommunicationStarted;
    engine::Event<const Models::MasonIntroduceItSelfRolePlayingSignalrModel&> masonCommunicationStarted;
    engine::Event<const Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel&> serialKillerCommunicationStarted;
    engine::Event<std::int64_t, bool> investigatedByCop;  // targetPlayerId, shownAsMafia
    engine::Event<std::int64_t, std::int64_t, bool> investigatedByMentalist;  // playerId1, playerId2, isInOneSide
    engine::Event<std::int64_t, Domain::Enums::RolePlayingGameRole, Domain::Enums::RolePlayingSide> investigatedByMortician;  // playerId, role, side
    engine::Event<std::int64_t, bool> investigatedByNeapolitan;  // targetPlayerId, shownAsMafia
    engine::Event<std::int64_t, bool> investigatedByVanillaCop;  // targetPlayerId, shownAsMafia
    engine::Event<std::int64_t, bool> markedAsTrade;  // playerId, trade
    engine::Event<std::int64_t, std::int32_t, bool> markedAsShotByMafia;  // targetPlayerId, rank, aiming
    engine::Event<std::int64_t, bool> markedAsProtectAgainstShot;  // playerId, protecting
    engine::Event<std::int64_t, bool> markedAsRevive;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsSew;  // playerId, active
    engine::Event<std::int64_t, std::int32_t, bool> markedAsShotBySerialKiller;  // targetPlayerId, rank, aiming
    engine::Event<std::int64_t, bool> markedAsShotByStrongman;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsShotByVigilante;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsSilence;  // playerId, active
    engine::Event<std::int64_t> playerIsReadyToShoot;
    engine::Event<std::int64_t, bool, bool> shotted;  // playerId, isRealBullet, corrupted
    engine::Event<std::int64_t, std::int64_t, std::int64_t, bool> playersSelectedByNostradamus;  // playerId1, playerId2, playerId3, isMafia
    engine::Event<std::int64_t, const std::vector<std::int64_t>&> tracked;  // playerId, playerIds
    engine::Event<std::int64_t> unmarkedAsGiveGun;
    engine::Event<> unmarkedAsLinkByCupid;
    engine::Event<std::int64_t, const std::vector<std::int64_t>&> watched;  // playerId, playerIds
    engine::Event<std::int64_t, bool> markedAsBlockRole;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsCorruptGun;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsGiveArmor;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsGiveGun;  // playerId, hasBullet
    engine::Event<std::int64_t, bool> markedAsHypnotize;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsImprison;  // playerId, active
    engine::Event<std::int64_t, std::int64_t> markedAsLinkByCupid;  // playerId1, playerId2
    engine::Event<std::int64_t, bool> markedAsMasonize;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsShotByMafiaStrongman;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsProtectAgainstShotByMafiaDoctor;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsPriest;  // playerId, active
    engine::Event<std::int64_t, bool> markedAsConvert;  // playerId, active
    engine::Event<std::int64_t> innocenceRevealed;
    engine::Event<std::int64_t> samuraiIsReadyTokill;  // from "SamuraiIsReadyToKill"
    engine::Event<std::int64_t> exploderIsReadyToKill;
    engine::Event<std::int64_t> samuraiSelectedToKill;
    engine::Event<std::int64_t> exploderSelectedToKill;
    engine::Event<std::int64_t, bool> markedAsShotByCommando;  // targetPlayerId, aiming
    engine::Event<std::int64_t, bool> markedAsProtectAgainstRoleblocker;  // playerId, protecting
    engine::Event<std::int64_t, Domain::Enums::RolePlayingGameRole> markedAsGuessRole;  // targetPlayerId, role
    engine::Event<> unmarkedAsGuessRole;
    engine::Event<> mafiaConverted;
    engine::Event<> mafiaTraded;
    engine::Event<> mafiaStrongmanShooted;
    engine::Event<> mafiaRoleGuessed;
    engine::Event<std::int64_t, std::int64_t> markedAsInterrogate;  // playerId1, playerId2
    engine::Event<std::int64_t> votedForInterrogatedPlayerToGoOut;
    engine::Event<std::int64_t, bool> markedAsResearch;  // playerId, active
    engine::Event<std::int64_t, bool> investigatedByJournalist;  // targetPlayerId, shownAsMafia
    engine::Event<std::int64_t, bool> markedAsFraud;  // playerId, active
    engine::Event<> unmarkedAsLinkByInterroagtor;  // from "UnmarkedAsInterrogate"

    HubCall<std::int64_t> InvestigateByCop{*this, "InvestigateByCop"};
    HubCall<std::int64_t> InvestigateByJournalist{*this, "InvestigateByJournalist", HubCallLog::NameAndArguments};
    HubCall<std::int64_t, std::int64_t> InvestigateByMentalist{*this, "InvestigateByMentalist"};  // playerId1, playerId2
    HubCall<std::int64_t> InvestigateByMortician{*this, "InvestigateByMortician"};
    HubCall<std::int64_t> InvestigateByNeapolitan{*this, "InvestigateByNeapolitan"};
    HubCall<std::int64_t> InvestigateByVanillaCop{*this, "InvestigateByVanillaCop"};
    HubCall<std::int64_t, bool> MarkAsShotByMafia{*this, "MarkAsShotByMafia"};  // playerId, aiming
    HubCall<std::int64_t, bool> MarkAsTrade{*this, "MarkAsTrade"};  // playerId, value
    HubCall<std::int64_t, bool> MarkAsBlockRole{*this, "MarkAsBlockRole"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsCorruptGun{*this, "MarkAsCorruptGun"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsGiveGun{*this, "MarkAsGiveGun"};  // playerId, hasBullet
    HubCall<std::int64_t, bool> MarkAsGiveArmor{*this, "MarkAsGiveArmor"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsHypnotize{*this, "MarkAsHypnotize"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsImprison{*this, "MarkAsImprison"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsMasonize{*this, "MarkAsMasonize"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsProtectAgainstShot{*this, "MarkAsProtectAgainstShot"};  // playerId, protecting
    HubCall<std::int64_t, bool> MarkAsRevive{*this, "MarkAsRevive"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsSew{*this, "MarkAsSew"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsShotByStrongman{*this, "MarkAsShotByStrongman"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsShotBySerialKiller{*this, "MarkAsShotBySerialKiller"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsShotByVigilante{*this, "MarkAsShotByVigilante"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsSilence{*this, "MarkAsSilence"};  // playerId, marked
    HubCall<std::int64_t> Shoot{*this, "Shoot"};
    HubCall<std::int64_t> Track{*this, "Track"};
    HubCall<std::int64_t> UnMarkAsGiveGun{*this, "UnMarkAsGiveGun"};
    HubCall<> UnMarkAsLinkByCupid{*this, "UnMarkAsLinkByCupid"};
    HubCall<std::int64_t> Watch{*this, "Watch"};
    HubCall<> ReadyToShoot{*this, "ReadyToShoot"};
    HubCall<> ReadyToKillByExploder{*this, "ReadyToKillByExploder"};
    HubCall<> ReadyToKillBySamurai{*this, "ReadyToKillBySamurai"};
    HubCall<> CancelTheVote{*this, "CancelTheVote"};
    HubCall<> RevealInnocence{*this, "RevealInnocence"};
    HubCall<std::int64_t> SelectToKillByExploder{*this, "SelectToKillByExploder"};
    HubCall<std::int64_t> SelectToKillBySamurai{*this, "SelectToKillBySamurai"};
    HubCall<std::int64_t, std::int64_t> MarkAsLinkByCupid{*this, "MarkAsLinkByCupid"};  // playerId1, playerId2
    HubCall<std::int64_t, std::int64_t, std::int64_t> SelectPlayersByNostradamus{*this, "SelectPlayersByNostradamus"};  // playerId1, playerId2, playerId3
    HubCall<std::int64_t, bool> MarkAsShotByMafiaStrongman{*this, "MarkAsShotByMafiaStrongman"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsPriest{*this, "MarkAsPriest"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsConvert{*this, "MarkAsConvert"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsProtectAgainstShotByMafiaDoctor{*this, "MarkAsProtectAgainstShotByMafiaDoctor"};  // playerId, protecting
    HubCall<std::int64_t, bool> MarkAsProtectAgainstRoleblocker{*this, "MarkAsProtectAgainstRoleblocker"};  // playerId, marked
    HubCall<std::int64_t, bool> MarkAsShotByCommando{*this, "MarkAsShotByCommando"};  // playerId, marked
    HubCall<std::int64_t, Domain::Enums::RolePlayingGameRole> MarkAsGuessRole{*this, "MarkAsGuessRole"};  // playerId, role
    HubCall<> UnmarkAsGuessRole{*this, "UnmarkAsGuessRole"};
    HubCall<> AcceptDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::Name, {true}};
    HubCall<> RejectDoingInterrogateVoting{*this, "SetDoingInterrogateVoting", HubCallLog::Name, {false}};
    HubCall<std::int64_t> VoteForInterrogatedPlayerToGoOut{*this, "VoteForInterrogatedPlayerToGoOut", HubCallLog::Name};
    HubCall<std::int64_t, std::int64_t> MarkAsInterrogate{*this, "MarkAsInterrogate", HubCallLog::Name};  // playerId1, playerId2
    HubCall<std::int64_t, bool> MarkAsResearch{*this, "MarkAsResearch", HubCallLog::NameAndArguments};  // playerId, taking
    HubCall<std::int64_t, bool> MarkAsFraud{*this, "MarkAsFraud", HubCallLog::NameAndArguments};  // playerId, marked
    HubCall<> UnMarkAsInterrogate{*this, "UnMarkAsInterrogate", HubCallLog::Name};
};

}  // namespace Mafia::Services::HubService
