#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"

#include "Scripts/Services/HubService/HubMessageTable.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = IInterrogatorGameHubService;

// In the hub's declaration order.
constexpr auto kMessages = std::tuple{
    HubMessage("ChallengeAccepted", &I::challengeAccepted),
    HubMessage("ChallengeRequested", &I::challengeRequested),
    HubMessage("Connected", &I::connected),
    HubMessage("Covered", &I::covered),
    HubMessage("Disconnected", &I::disconnected),
    HubMessage("Disliked", &I::disliked),
    HubMessage("Liked", &I::liked),
    HubMessage("StickerReceived", &I::stickerReceived),
    HubMessage("ViewerCountChanged", &I::viewerCountChanged),
    HubMessage("GameUpdated", &I::gameUpdated),
    HubMessage("Targeted", &I::targeted),
    HubMessage("PlayerKilled", &I::playerKilled),
    HubMessage("PlayerRestored", &I::playerRestored),
    HubMessage("GamePauseRequested", &I::gamePauseRequested),
    HubMessage("VotedToGoOut", &I::votedToGoOut),
    HubMessage("VotedToGoToDefense", &I::votedToGoToDefense),
    HubMessage("StatusQueryRequested", &I::statusQueryRequested),
    HubMessage("MarkedAsIdentifyTheRole", &I::markedAsIdentifyTheRole),
    HubMessage("MarkedAsMafiaAim", &I::markedAsMafiaAim),
    HubMessage("MarkedAsProtectAgainstMafiaShoot", &I::markedAsProtectAgainstMafiaShoot),
    HubMessage("MarkedAsSelectAction", &I::markedAsSelectAction),
    HubMessage("SideInvestigated", &I::sideInvestigated),
    HubMessage("MafiaIsIdentifyingTheRole", &I::mafiaIsIdentifyingTheRole),
    HubMessage("MafiaIsTrading", &I::mafiaIsTrading),
    HubMessage("GameRemoved", &I::gameRemoved),
    HubMessage("DoingNightActionNotified", &I::doingNightActionNotified),
    HubMessage("MafiaTeamIntroduced", &I::mafiaTeamIntroduced),
    HubMessage("MarkedAsTrade", &I::markedAsTrade),
    HubMessage("MarkedAsFraud", &I::markedAsFraude),
    HubMessage("MarkedAsResearch", &I::markedAsResearch),
    HubMessage("MarkedAsInterrogate", &I::markedAsInterrogate),
    HubMessage("VotedForInterrogatedPlayerToGoOut", &I::votedForInterrogatedPlayerToGoOut),
    HubMessage("GiftReceived", &I::giftReceived),
};

class InterrogatorGameHub final : public TableHub<InterrogatorGameHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

std::shared_ptr<HubBase> InterrogatorGameHubService::CreateHub(const std::string& address, const std::string& deviceId,
                                                               AccessTokenSource accessToken) {
    auto hub = std::make_shared<InterrogatorGameHub>(address, deviceId, std::move(accessToken));
    RaiseServiceEvents(kMessages, hub->events, *this, lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
