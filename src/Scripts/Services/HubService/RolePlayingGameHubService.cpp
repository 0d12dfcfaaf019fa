/*
 * Ties the message names of the RolePlaying game hub to the events of its service interface and
 * builds the hub that receives them. One compile-time table holds the pairs: the rows shared with
 * other game hubs come first, then this mode's own, where "GameUpdated" is entered as a state and
 * the rest as messages. The table is used twice, once as a template argument that shapes the hub
 * class and once at run time to connect a new hub's events to the service. A message added to this
 * mode therefore needs a row here and a matching member on the service.
 */
#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"

#include "Scripts/Services/HubService/GameHubMessages.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = IRolePlayingGameHubService;

// The shared rows, then this mode's own in the hub's declaration order.
constexpr auto kMessages = std::tuple_cat(kGameHubMessages, std::tuple{
    HubState("GameUpdated", &I::gameUpdated),
    HubMessage("DoingNightActionNotified", &I::doingNightActionNotified),
    HubMessage("MafiaCommunicationStarted", &I::mafiaCommunicationStarted),
    HubMessage("SerialKillerCommunicationStarted", &I::serialKillerCommunicationStarted),
    HubMessage("MasonCommunicationStarted", &I::masonCommunicationStarted),
    HubMessage("InvestigatedByCop", &I::investigatedByCop),
    HubMessage("MarkedAsProtectAgainstShot", &I::markedAsProtectAgainstShot),
    HubMessage("MarkedAsRevive", &I::markedAsRevive),
    HubMessage("MarkedAsSew", &I::markedAsSew),
    HubMessage("MarkedAsShotByMafia", &I::markedAsShotByMafia),
    HubMessage("MarkedAsShotBySerialKiller", &I::markedAsShotBySerialKiller),
    HubMessage("MarkedAsShotByStrongman", &I::markedAsShotByStrongman),
    HubMessage("MarkedAsShotByVigilante", &I::markedAsShotByVigilante),
    HubMessage("MarkedAsSilence", &I::markedAsSilence),
    HubMessage("MarkedAsTrade", &I::markedAsTrade),
    HubMessage("PlayerIsReadyToShoot", &I::playerIsReadyToShoot),
    HubMessage("SamuraiIsReadyToKill", &I::samuraiIsReadyTokill),
    HubMessage("ExploderIsReadyToKill", &I::exploderIsReadyToKill),
    HubMessage("ExploderSelectedToKill", &I::exploderSelectedToKill),
    HubMessage("SamuraiSelectedToKill", &I::samuraiSelectedToKill),
    HubMessage("PlayersSelectedByNostradamus", &I::playersSelectedByNostradamus),
    HubMessage("Shotted", &I::shotted),
    HubMessage("Tracked", &I::tracked),
    HubMessage("UnmarkedAsGiveGun", &I::unmarkedAsGiveGun),
    HubMessage("InnocenceRevealed", &I::innocenceRevealed),
    HubMessage("UnmarkedAsLinkByCupid", &I::unmarkedAsLinkByCupid),
    HubMessage("MafiaConverted", &I::mafiaConverted),
    HubMessage("MafiaTraded", &I::mafiaTraded),
    HubMessage("MafiaStrongmanShooted", &I::mafiaStrongmanShooted),
    HubMessage("MafiaRoleGuessed", &I::mafiaRoleGuessed),
    HubMessage("UnmarkedAsSelectPlayersByNostradamus", &RolePlayingGameHubService::unmarkedAsSelectPlayersByNostradamus),
    HubMessage("Watched", &I::watched),
    HubMessage("InvestigatedByMentalist", &I::investigatedByMentalist),
    HubMessage("InvestigatedByMortician", &I::investigatedByMortician),
    HubMessage("InvestigatedByNeapolitan", &I::investigatedByNeapolitan),
    HubMessage("InvestigatedByVanillaCop", &I::investigatedByVanillaCop),
    HubMessage("MarkedAsBlockRole", &I::markedAsBlockRole),
    HubMessage("MarkedAsCorruptGun", &I::markedAsCorruptGun),
    HubMessage("MarkedAsGiveArmor", &I::markedAsGiveArmor),
    HubMessage("MarkedAsGiveGun", &I::markedAsGiveGun),
    HubMessage("MarkedAsHypnotize", &I::markedAsHypnotize),
    HubMessage("MarkedAsImprison", &I::markedAsImprison),
    HubMessage("MarkedAsLinkByCupid", &I::markedAsLinkByCupid),
    HubMessage("MarkedAsMasonize", &I::markedAsMasonize),
    HubMessage("MarkedAsShotByMafiaStrongman", &I::markedAsShotByMafiaStrongman),
    HubMessage("MarkedAsProtectAgainstShotByMafiaDoctor", &I::markedAsProtectAgainstShotByMafiaDoctor),
    HubMessage("MarkedAsPriest", &I::markedAsPriest),
    HubMessage("MarkedAsConvert", &I::markedAsConvert),
    HubMessage("MarkedAsProtectAgainstRoleblocker", &I::markedAsProtectAgainstRoleblocker),
    HubMessage("MarkedAsShotByCommando", &I::markedAsShotByCommando),
    HubMessage("MarkedAsGuessRole", &I::markedAsGuessRole),
    HubMessage("UnmarkedAsGuessRole", &I::unmarkedAsGuessRole),
    HubMessage("MarkedAsInterrogate", &I::markedAsInterrogate),
    HubMessage("InvestigatedByJournalist", &I::investigatedByJournalist),
    HubMessage("MarkedAsResearch", &I::markedAsResearch),
    HubMessage("MarkedAsFraud", &I::markedAsFraud),
    HubMessage("VotedForInterrogatedPlayerToGoOut", &I::votedForInterrogatedPlayerToGoOut),
    HubMessage("UnmarkedAsInterrogate", &I::unmarkedAsLinkByInterroagtor),
});

// The table is part of the type, so it has to be a compile-time constant, and a changed row
// changes this class without any edit to its body. The inherited constructors are what accept the
// four arguments passed by the factory below. The class is local to this source file, so other
// code holds it as a HubBase.
class RolePlayingGameHub final : public TableHub<RolePlayingGameHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

// The type of the service argument selects this overload. The hub is handed back with its events
// already connected, so the caller has no wiring left to do before using it.
std::shared_ptr<HubBase> CreateTableHub(IRolePlayingGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken) {
    // The pointer keeps the concrete type because the next step reads the hub's events member; it
    // becomes a HubBase pointer on return. The token source is moved into the hub, so accessToken
    // must not be used after this line.
    auto hub = std::make_shared<RolePlayingGameHub>(address, deviceId, std::move(accessToken), base.hubDependencies());
    // This must be the same table the class was built from, so that each row meets its own event.
    // The strings and member names are paired by row, not by spelling: "SamuraiIsReadyToKill" goes
    // to samuraiIsReadyTokill. The lifetime passed along is the one of base, not of the hub.
    RaiseServiceEvents(kMessages, hub->events, service, base.lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
