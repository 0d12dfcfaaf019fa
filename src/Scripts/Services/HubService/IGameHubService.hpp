/*
 * Declares typed events for incoming server messages and callable members for outgoing requests,
 * so code that holds this interface works with whichever mode is running. Each mode's interface
 * derives from it and adds its own events and calls, and HubServiceOf joins that interface to the
 * connection code. Every call member is built with this object as its caller, and the string
 * beside it is the method name given for the server.
 */
#pragma once
// What the three game-mode hubs share: the seats' and the footer's messages and calls, the
// same on every mode's hub (the gift sender of the three tables holds this interface).

#include "Scripts/Services/HubService/IHubService.hpp"

#include <cstdint>
#include <string>

namespace Mafia::Services::HubService {

class IGameHubService : public IHubService {
public:
    // Many events here share this one-id signature, so a handler subscribed to the wrong one still
    // compiles.
    engine::Event<std::int64_t> challengeAccepted;
    engine::Event<std::string> gameRemoved;
    engine::Event<std::int64_t> challengeRequested;
    engine::Event<std::int64_t> connected;
    engine::Event<std::int64_t> covered;
    engine::Event<std::int64_t> disconnected;
    engine::Event<std::int64_t> disliked;
    engine::Event<std::int64_t> liked;
    engine::Event<std::int64_t> statusQueryRequested;
    engine::Event<std::int64_t> targeted;
    engine::Event<std::int64_t> votedToGoOut;
    engine::Event<std::int64_t> votedToGoToDefense;
    engine::Event<std::int64_t> playerKilled;
    engine::Event<std::int64_t> playerRestored;
    engine::Event<std::int64_t> gamePauseRequested;
    engine::Event<std::int32_t> viewerCountChanged;
    engine::Event<std::int64_t, std::int32_t> stickerReceived;  // playerId, id
    engine::Event<std::int64_t, std::int64_t, std::int32_t> giftReceived;  // playerId, targetPlayerId, giftId

    // The target comes first: SendGift(42, 3) aims gift 3 at player 42, while giftReceived puts
    // another player id ahead of those two.
    HubCall<std::int64_t, std::int32_t> SendGift{*this, "SendGift", HubCallLog::NameAndArguments};  // targetPlayerId, giftId
    HubCall<std::int64_t> AcceptChallenge{*this, "AcceptChallenge"};
    HubCall<std::int64_t> Cover{*this, "Cover"};
    HubCall<std::int64_t> RestorePlayer{*this, "RestorePlayer"};
    HubCall<std::int64_t> KillPlayer{*this, "KillPlayer"};
    // Takes no player id, although the disliked event carries one.
    HubCall<> Dislike{*this, "Dislike"};
    HubCall<> GoNext{*this, "GoNext"};
    HubCall<> Like{*this, "Like"};
    HubCall<std::int64_t> RequestChallenge{*this, "RequestChallenge"};
    HubCall<> RequestStatusQuery{*this, "RequestStatusQuery"};
    HubCall<> GetNightAction{*this, "GetNightAction"};
    HubCall<std::int64_t> Target{*this, "Target"};
    HubCall<std::int64_t> VoteToGoOut{*this, "VoteToGoOut"};
    HubCall<std::int64_t> VoteToGoToDefense{*this, "VoteToGoToDefense"};
    HubCall<> ResumeTheGame{*this, "ResumeTheGame"};
    HubCall<> RequestToPauseTheGame{*this, "RequestToPauseTheGame"};
    HubCall<std::int32_t> SendSticker{*this, "SendSticker"};
};

}  // namespace Mafia::Services::HubService
