#include "Scripts/Services/HubService/CommandoGameHubService.hpp"

#include "Scripts/Services/HubService/HubMessageTable.hpp"

namespace Mafia::Services::HubService {

namespace {

using I = ICommandoGameHubService;

// In the hub's declaration order.
constexpr auto kMessages = std::tuple{
    HubMessage("ChallengeAccepted", &I::challengeAccepted),
    HubMessage("ChallengeRequested", &I::challengeRequested),
    HubMessage("Connected", &I::connected),
    HubMessage("Covered", &I::covered),
    HubMessage("Disconnected", &I::disconnected),
    HubMessage("Disliked", &I::disliked),
    HubMessage("Liked", &I::liked),
    HubMessage("ViewerCountChanged", &I::viewerCountChanged),
    HubMessage("StickerReceived", &I::stickerReceived),
    HubMessage("PlayerIsReadyToShoot", &I::playerIsReadyToShoot),
    HubMessage("GameUpdated", &I::gameUpdated),
    HubMessage("Targeted", &I::targeted),
    HubMessage("PlayerKilled", &I::playerKilled),
    HubMessage("PlayerRestored", &I::playerRestored),
    HubMessage("GamePauseRequested", &I::gamePauseRequested),
    HubMessage("VotedToGoOut", &I::votedToGoOut),
    HubMessage("VotedToGoToDefense", &I::votedToGoToDefense),
    HubMessage("StatusQueryRequested", &I::statusQueryRequested),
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
    HubMessage("GameRemoved", &I::gameRemoved),
    HubMessage("MarkedAsGiveGun", &I::markedAsGiveGun),
    HubMessage("DoingNightActionNotified", &I::doingNightActionNotified),
    HubMessage("MafiaTeamIntroduced", &I::mafiaTeamIntroduced),
    HubMessage("Shooted", &I::shooted),
    HubMessage("GiftReceived", &I::giftReceived),
};

class CommandoGameHub final : public TableHub<CommandoGameHub, kMessages> {
public:
    using TableHub::TableHub;
};

}  // namespace

std::shared_ptr<HubBase> CommandoGameHubService::CreateHub(const std::string& address, const std::string& deviceId,
                                                           AccessTokenSource accessToken) {
    auto hub = std::make_shared<CommandoGameHub>(address, deviceId, std::move(accessToken));
    RaiseServiceEvents(kMessages, hub->events, *this, lifetime());
    return hub;
}

}  // namespace Mafia::Services::HubService
