#pragma once
// Player groups: the player's own group (currentGroup, with its members and history), other
// groups listed, searched and shown, joining, leaving and asking to join, the leaders'
// answers to join requests, role changes, kicks and edits, the group chat's messages and
// notifications, and deleting or reporting chat entries. The account's hasGroup follows what
// the replies say about membership.
//
// Every operation but SetCurrentGroupToNull returns a job that, once run, tests the internet,
// sends its request and calls the callback exactly once; whatever it changes of the cached
// group or the account it changes before the callback. Membership changes go through the
// group's members setter, so the member count and the change events follow.

#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Services/Groups/Models/GroupDataServiceOutput.hpp"
#include "Scripts/Services/Groups/Models/GroupDetailsServiceOutput.hpp"
#include "Scripts/Services/Groups/Models/GroupServiceInputs.hpp"
#include "Scripts/Services/Groups/Models/GroupServiceOutput.hpp"
#include "Scripts/Services/Groups/Models/GroupServiceOutputs.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Services::Groups {

class IGroupService {
public:
    template <class T = void>
    using Callback = Infrastructure::ServiceCallback<T>;
    using Group = std::shared_ptr<Models::GroupDataServiceOutput>;

    virtual ~IGroupService() = default;

    // True once a group fetch succeeded or answered NotFound (until SetCurrentGroupToNull(true)).
    virtual bool attemptedGroupData() const = 0;
    // The player's own group; null before it is loaded and after leaving, a kick or a deletion.
    virtual Group currentGroup() const = 0;
    // The player's role in currentGroup; none without a group or without the player among its
    // members. Writing changes that member's entry in place, and does nothing without it.
    virtual std::optional<Domain::Enums::GroupRole> currentGroupUserRole() const = 0;
    virtual void set_currentGroupUserRole(Domain::Enums::GroupRole role) = 0;

    // Success: the target takes the role (a leader who hands over leadership becomes a
    // co-leader). UserNotFoundInGroup: the target leaves the members.
    virtual engine::Job ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) = 0;
    // Success with the new group: its gem price is taken (when known) and the player's group is
    // a new one holding only the player, as leader; hasGroup becomes true.
    virtual engine::Job Create(Models::CreateGroupServiceInput input,
                               Callback<Models::CreateGroupServiceOutput> callback) = 0;
    // Success or NotFound: the event leaves the history.
    virtual engine::Job DeleteMessage(std::int64_t groupChatId, Callback<> callback) = 0;
    // Success: the group's badge and title take the input's.
    virtual engine::Job Edit(Models::EditGroupServiceInput input, Callback<> callback) = 0;
    // Success: currentGroup is the group sent, or null when none was sent; live events of the
    // same group held before and newer than every event sent (pushed while the fetch was on its
    // way) stay at the end of its history, once each. NotFound: currentGroup null and hasGroup
    // false. Any other failure keeps currentGroup.
    virtual engine::Job GetData(Callback<Group> callback) = 0;
    // Of the player's own group: refreshes its badge, members and title when the player is
    // among the members, else (or on NotFound) drops currentGroup.
    virtual engine::Job GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsServiceOutput> callback) = 0;
    virtual engine::Job GetRandomGroups(Callback<std::vector<Models::GroupServiceOutput>> callback) = 0;
    // Success with the group: currentGroup is it, hasGroup true. YouAreInAnotherGroup: hasGroup true.
    virtual engine::Job Join(std::int64_t groupId, Callback<Group> callback) = 0;
    // Success or UserNotFoundInGroup: the member leaves the members.
    virtual engine::Job Kick(std::int64_t userId, Callback<> callback) = 0;
    // Success: currentGroup null, hasGroup false.
    virtual engine::Job Leave(Callback<> callback) = 0;
    // NotFound only: the event leaves the history.
    virtual engine::Job ReportMessage(std::int64_t groupChatId, Callback<> callback) = 0;
    // YouAreInAnotherGroup: hasGroup true.
    virtual engine::Job RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) = 0;
    virtual engine::Job Search(Models::SearchGroupServiceInput input,
                               Callback<std::vector<Models::GroupServiceOutput>> callback) = 0;
    virtual engine::Job SendMessage(std::string message, Callback<Models::SendMessageServiceOutput> callback) = 0;
    virtual engine::Job SendNotification(std::string message, Callback<Models::SendMessageServiceOutput> callback) = 0;
    // At once, without a request: currentGroup null; attemptedGroupData false when resetAttempt.
    // A group fetch already on its way then changes nothing when it is answered.
    virtual void SetCurrentGroupToNull(bool resetAttempt) = 0;
    // Success or NotFound: the join-request event leaves the history.
    virtual engine::Job SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) = 0;
};

}  // namespace Mafia::Services::Groups
