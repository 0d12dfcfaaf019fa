#pragma once
// The rows of the messages every game hub shares, for the tables of the three game hubs.
// Include it only in the .cpp files of hub services.

#include "Scripts/Services/HubService/HubMessageTable.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"

#include <tuple>

namespace Mafia::Services::HubService {

inline constexpr auto kGameHubMessages = std::tuple{
    HubMessage("ChallengeAccepted", &IGameHubService::challengeAccepted),
    HubMessage("ChallengeRequested", &IGameHubService::challengeRequested),
    HubMessage("Connected", &IGameHubService::connected),
    HubMessage("Covered", &IGameHubService::covered),
    HubMessage("Disconnected", &IGameHubService::disconnected),
    HubMessage("Disliked", &IGameHubService::disliked),
    HubMessage("Liked", &IGameHubService::liked),
    HubMessage("StickerReceived", &IGameHubService::stickerReceived),
    HubMessage("ViewerCountChanged", &IGameHubService::viewerCountChanged),
    HubMessage("Targeted", &IGameHubService::targeted),
    HubMessage("PlayerKilled", &IGameHubService::playerKilled),
    HubMessage("PlayerRestored", &IGameHubService::playerRestored),
    HubMessage("GamePauseRequested", &IGameHubService::gamePauseRequested),
    HubMessage("VotedToGoOut", &IGameHubService::votedToGoOut),
    HubMessage("VotedToGoToDefense", &IGameHubService::votedToGoToDefense),
    HubMessage("StatusQueryRequested", &IGameHubService::statusQueryRequested),
    HubMessage("GameRemoved", &IGameHubService::gameRemoved),
    HubMessage("GiftReceived", &IGameHubService::giftReceived),
};

}  // namespace Mafia::Services::HubService
