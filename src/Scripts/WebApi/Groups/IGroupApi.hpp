#pragma once
// The groups area of the game server: making and editing a group, finding groups, a group's
// profile, the player's own group with its history, joining, answering join requests,
// leaving, members' roles and removal, the group chat. Operations on the player's own group
// name no group: the server takes the signed-in player's.
//
// Each operation returns a job that, once run, sends its request and calls the callback
// exactly once with the response (failures in its flags); nothing is sent before that.
// groupChatId is the id of a group event; it travels as groupEventId.

#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/WebApi/Groups/Models/CreateGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/CreateGroupApiOutput.hpp"
#include "Scripts/WebApi/Groups/Models/EditGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupApiOutput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupDataApiOutput.hpp"
#include "Scripts/WebApi/Groups/Models/GroupDetailsApiOutput.hpp"
#include "Scripts/WebApi/Groups/Models/SearchGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/SendMessageApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Groups {

class IGroupApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IGroupApi() = default;

    virtual engine::Job ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job Create(Models::CreateGroupApiInput input, Callback<Models::CreateGroupApiOutput> callback) = 0;
    virtual engine::Job DeleteMessage(std::int64_t groupChatId, Callback<> callback) = 0;
    virtual engine::Job Edit(Models::EditGroupApiInput input, Callback<> callback) = 0;
    virtual engine::Job GetData(Callback<Models::GroupDataApiOutput> callback) = 0;
    virtual engine::Job GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsApiOutput> callback) = 0;
    virtual engine::Job GetRandomGroups(Callback<std::vector<Models::GroupApiOutput>> callback) = 0;
    virtual engine::Job Join(std::int64_t groupId, Callback<Models::GroupDataApiOutput> callback) = 0;
    virtual engine::Job Kick(std::int64_t userId, Callback<> callback) = 0;
    virtual engine::Job Leave(Callback<> callback) = 0;
    virtual engine::Job ReportMessage(std::int64_t groupChatId, Callback<> callback) = 0;
    virtual engine::Job RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) = 0;
    virtual engine::Job Search(Models::SearchGroupApiInput input,
                               Callback<std::vector<Models::GroupApiOutput>> callback) = 0;
    virtual engine::Job SendMessage(std::string message, Callback<Models::SendMessageApiOutput> callback) = 0;
    virtual engine::Job SendNotification(std::string message, Callback<Models::SendMessageApiOutput> callback) = 0;
    virtual engine::Job SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Groups
