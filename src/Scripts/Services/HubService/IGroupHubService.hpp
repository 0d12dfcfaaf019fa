#pragma once
// The live events of the player's own group. The client only listens on this hub: group
// messages are sent over REST. Each event is raised on the main thread for the server message
// of its row (see GroupHubService.cpp); the group event is passed on exactly as received, for
// the group events service to decode.

#include "Scripts/Services/HubService/IHubService.hpp"
#include "Scripts/WebApi/Groups/Models/EditGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupEventApiOutput.hpp"

#include <cstdint>
#include <string>

namespace Mafia::Services::HubService {

class IGroupHubService : public IHubService {
public:
    engine::Event<std::string> groupDeleted;  // "OnGroupDeleted": a message for the player
    engine::Event<const WebApi::Groups::Models::EditGroupApiInput&> groupEdited;  // "OnGroupEdited"
    engine::Event<std::int32_t> memberCountChanged;
    engine::Event<std::int64_t> messageDeleted;  // the id of the deleted chat entry
    engine::Event<const WebApi::Groups::Models::GroupEventApiOutput&> messageReceived;
    engine::Event<std::int32_t> onlineMemberCountChanges;
};

}  // namespace Mafia::Services::HubService
