/*
 * Turns each group operation into a single RestOperation call: a path under Groups/, the arguments
 * packed as a body or a key and value, and the caller's callback moved along. The methods keep no
 * state between calls and share only _transport. Where a reply has a payload, its type is given as
 * the template argument and must match the one in the callback. The resulting job goes straight
 * back to the caller, who has to run it.
 */
#include "Scripts/WebApi/Groups/GroupApi.hpp"

#include "Scripts/WebApi/Groups/Models/ChangeGroupRoleApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/DeleteMessageApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/JoinGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/KickApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/ReportMessageApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/RequestJoiningGroupApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/SendMessageApiInput.hpp"
#include "Scripts/WebApi/Groups/Models/SetJoinGroupResultApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Groups {

using Infrastructure::RestOperation;
using GroupList = std::vector<Models::GroupApiOutput>;

// Designated initialisers must follow the order of declaration, so role stays before userId as in
// ChangeGroupRoleApiInput.
engine::Job GroupApi::ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/ChangeGroupRole",
                               Models::ChangeGroupRoleApiInput{.role = role, .userId = userId}, std::move(callback));
}

engine::Job GroupApi::Create(Models::CreateGroupApiInput input, Callback<Models::CreateGroupApiOutput> callback) {
    return RestOperation::Post<Models::CreateGroupApiOutput>(_transport, "Groups/Create", std::move(input),
                                                             std::move(callback));
}

// The argument and the field differ in name: a groupChatId of 42 becomes groupEventId = 42 in the
// body.
engine::Job GroupApi::DeleteMessage(std::int64_t groupChatId, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/DeleteMessage",
                               Models::DeleteMessageApiInput{.groupEventId = groupChatId}, std::move(callback));
}

engine::Job GroupApi::Edit(Models::EditGroupApiInput input, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/Edit", std::move(input), std::move(callback));
}

// The path says GetGroupData although the method is GetData, so renaming the method must not touch
// the path. The empty braces mean no parameters.
engine::Job GroupApi::GetData(Callback<Models::GroupDataApiOutput> callback) {
    return RestOperation::Get<Models::GroupDataApiOutput>(_transport, "Groups/GetGroupData", {}, std::move(callback));
}

// The id is sent as text: 42 becomes the pair "groupId", "42".
engine::Job GroupApi::GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsApiOutput> callback) {
    return RestOperation::Get<Models::GroupDetailsApiOutput>(_transport, "Groups/GetDetails",
                                                             {"groupId", std::to_string(groupId)}, std::move(callback));
}

engine::Job GroupApi::GetRandomGroups(Callback<GroupList> callback) {
    return RestOperation::Get<GroupList>(_transport, "Groups/GetRandomGroups", {}, std::move(callback));
}

// Replies with the same payload type as GetData, so a caller can handle the joined group with the
// code that reads its own group.
engine::Job GroupApi::Join(std::int64_t groupId, Callback<Models::GroupDataApiOutput> callback) {
    return RestOperation::Post<Models::GroupDataApiOutput>(
        _transport, "Groups/Join", Models::JoinGroupApiInput{.groupId = groupId}, std::move(callback));
}

engine::Job GroupApi::Kick(std::int64_t userId, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/Kick", Models::KickApiInput{.userId = userId}, std::move(callback));
}

// There is no input model here, so PostText takes ready-made text, a std::string built from
// NoModelBody, where the other posts take a model.
engine::Job GroupApi::Leave(Callback<> callback) {
    return RestOperation::PostText(_transport, "Groups/Leave", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

engine::Job GroupApi::ReportMessage(std::int64_t groupChatId, Callback<> callback) {
    // The server calls it ReportChat.
    return RestOperation::Post(_transport, "Groups/ReportChat",
                               Models::ReportMessageApiInput{.groupEventId = groupChatId}, std::move(callback));
}

engine::Job GroupApi::RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/RequestJoining",
                               Models::RequestJoiningGroupApiInput{.groupId = groupId, .message = std::move(message)},
                               std::move(callback));
}

// A lookup sent as a POST, since the criteria travel as a whole model in the body; the result is
// the same list type as GetRandomGroups.
engine::Job GroupApi::Search(Models::SearchGroupApiInput input, Callback<GroupList> callback) {
    return RestOperation::Post<GroupList>(_transport, "Groups/Search", std::move(input), std::move(callback));
}

engine::Job GroupApi::SendMessage(std::string message, Callback<Models::SendMessageApiOutput> callback) {
    return RestOperation::Post<Models::SendMessageApiOutput>(
        _transport, "Groups/SendMessage", Models::SendMessageApiInput{.message = std::move(message)},
        std::move(callback));
}

// Differs from SendMessage only in its path. Both use SendMessageApiInput and
// SendMessageApiOutput, so a change to either model affects both operations.
engine::Job GroupApi::SendNotification(std::string message, Callback<Models::SendMessageApiOutput> callback) {
    return RestOperation::Post<Models::SendMessageApiOutput>(
        _transport, "Groups/SendNotification", Models::SendMessageApiInput{.message = std::move(message)},
        std::move(callback));
}

// A refusal is sent too: accepted = false goes out as a normal request with the event's id, and is
// not a way to skip the call.
engine::Job GroupApi::SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) {
    return RestOperation::Post(_transport, "Groups/SetJoiningResult",
                               Models::SetJoinGroupResultApiInput{.accepted = accepted, .groupEventId = groupChatId},
                               std::move(callback));
}

}  // namespace Mafia::WebApi::Groups
