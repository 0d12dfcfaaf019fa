/*
 * Ties the Commando game hub's message names to the events of its service interface in one
 * compile-time table. The hub class takes that table as its template argument, and CreateTableHub
 * uses it again to link the new hub's events to the service. GameUpdated is the one HubState row;
 * the others are HubMessage rows.
 */
#include "Scripts/Services/HubService/CommandoGameHubService.hpp"

#include "Scripts/Services/HubService/GameHubMessages.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = ICommandoGameHubService;

// The shared rows, then this mode's own in the hub's declaration order.
constexpr auto kMessages = std::tuple_cat(kGameHubMessages, std::tuple{
    HubMessage("PlayerIsReadyToShoot", &I::playerIsReadyToShoot),
    HubState("GameUpdated", &I::gameUpdated),
    HubMessage("MarkedAsCitizenAim", &I::markedAsCitizenAim),
    HubMessage("MarkedAsIdentifyTheRole", &I::markedAsIdentifyTheRole),
    HubMessage("MarkedAsMafiaAim", &I::markedAsMafiaAim),
    HubMessage("MarkedAsProtectAgainstHostageTaker", &I::markedAsProtectAgainstHostageTaker),
    HubMessage("MarkedAsProtectAgainstMafiaShoot", &I::markedAsProtectAgainstMafiaShoot),
    HubMessage("MarkedAsSelectAction", &I::markedAsSelectAction),
    HubMessage("MarkedAsTakeHostage", &I::markedAsTakeHostage),
    HubMessage("SideInvestigated", &I::sideInvestigated),
    HubMessage("GunTaken", &I::gunTaken),
    HubMessage("MafiaIsIdentifyingTheRole", &I::mafiaIsIdentifyingTheRole),
    HubMessage("MarkedAsGiveGun", &I::markedAsGiveGun),
    HubMessage("DoingNightActionNotified", &I::doingNightActionNotified),
    HubMessage("MafiaTeamIntroduced", &I::mafiaTeamIntroduced),
    HubMessage("Shooted", &I::shooted),
});

// The table is a template argument, so it must stay constexpr.
class CommandoGameHub final : public TableHub<CommandoGameHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

std::shared_ptr<HubBase> CreateTableHub(ICommandoGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken) {
    // HubBase throws std::invalid_argument when the dependencies lack a debugger or a dispatcher.
    // It keeps the token source and calls it anew for each connection attempt.
    auto hub = std::make_shared<CommandoGameHub>(address, deviceId, std::move(accessToken), base.hubDependencies());
    // Must be given the table the class was built from, since hub->events belongs to that table.
    RaiseServiceEvents(kMessages, hub->events, service, base.lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
