/*
 * Binds the messages of the Interrogator game connection to the events of its service interface.
 * One constexpr table pairs message names with service members; it is the template argument of the
 * hub type and also the list by which a new hub's events are joined to the service. The factory
 * makes the hub, joins the two sides and returns the hub ready for use.
 */
#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"

#include "Scripts/Services/HubService/GameHubMessages.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = IInterrogatorGameHubService;

// The shared rows, then this mode's own in the hub's declaration order.
constexpr auto kMessages = std::tuple_cat(kGameHubMessages, std::tuple{
    HubState("GameUpdated", &I::gameUpdated),
    HubMessage("MarkedAsIdentifyTheRole", &I::markedAsIdentifyTheRole),
    HubMessage("MarkedAsMafiaAim", &I::markedAsMafiaAim),
    HubMessage("MarkedAsProtectAgainstMafiaShoot", &I::markedAsProtectAgainstMafiaShoot),
    HubMessage("MarkedAsSelectAction", &I::markedAsSelectAction),
    HubMessage("SideInvestigated", &I::sideInvestigated),
    HubMessage("MafiaIsIdentifyingTheRole", &I::mafiaIsIdentifyingTheRole),
    HubMessage("MafiaIsTrading", &I::mafiaIsTrading),
    HubMessage("DoingNightActionNotified", &I::doingNightActionNotified),
    HubMessage("MafiaTeamIntroduced", &I::mafiaTeamIntroduced),
    HubMessage("MarkedAsTrade", &I::markedAsTrade),
    HubMessage("MarkedAsFraud", &I::markedAsFraude),
    HubMessage("MarkedAsResearch", &I::markedAsResearch),
    HubMessage("MarkedAsInterrogate", &I::markedAsInterrogate),
    HubMessage("VotedForInterrogatedPlayerToGoOut", &I::votedForInterrogatedPlayerToGoOut),
});

class InterrogatorGameHub final : public TableHub<InterrogatorGameHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

std::shared_ptr<HubBase> CreateTableHub(IInterrogatorGameHubService& service, HubServiceBase& base,
                                        const std::string& address, const std::string& deviceId,
                                        AccessTokenSource accessToken) {
    // accessToken is moved into the hub, so it must not be read after this line.
    auto hub = std::make_shared<InterrogatorGameHub>(address, deviceId, std::move(accessToken), base.hubDependencies());
    // Pass the same table the hub type was made from, since rows and hub events are paired through
    // it. Joining comes before the return, so the caller does not get a hub whose messages go
    // nowhere.
    RaiseServiceEvents(kMessages, hub->events, service, base.lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
