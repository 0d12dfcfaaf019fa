#pragma once
// One Commando seat's data, made anew from every game state's player row; the seat writes its
// ready-to-shoot flag back into it when the hub says so between states.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::CommandoGame::Players::Models {

struct CommandoPlayerDataModel {
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::string displayName{};
    std::int64_t id = 0;  // the player's user id, the seat's key everywhere
    bool isConnected = false;
    bool hasLeftTheGame = false;
    bool isDead = false;
    bool isNextTurn = false;
    std::int32_t number = 0;  // the seat number shown
    std::int32_t quorum = 0;  // votes needed in the running vote; written when a vote starts
    bool readyToShoot = false;  // declared ready to shoot in this day's shoot turn
    std::int32_t voteCount = 0;
    std::optional<std::int32_t> giftId{};
    Services::HubService::Models::VotingStatus votingStatus = Services::HubService::Models::VotingStatus::NotVoted;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players::Models
