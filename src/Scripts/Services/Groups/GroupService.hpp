/*
 * Keeps one player's group cached between requests and changes it as replies come in. The cached
 * pointer, the attempted flag, the drop counter and the account's hasGroup describe one state, so
 * an operation that changes membership has to keep them in step before it calls back. A fetch
 * turns its payload into a group with BuildGroup, and KeepNewerEvents carries over events pushed
 * meanwhile; kicks and chat entries go through the smaller helpers. No field is a lock, so calls
 * and replies have to run on one thread.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Groups/IGroupEventsService.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/WebApi/Groups/IGroupApi.hpp"

#include "engine/Container.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace Mafia::Services::Groups {

class GroupService final : public IGroupService {
public:
    using Inject = engine::Inject<WebApi::Groups::IGroupApi, Account::IAccountService, IGroupEventsService,
                                  Infrastructure::IServiceResponseHandler, Infrastructure::InternetReachabilityChecker,
                                  Startup::IStartupService, Badge::IBadgeService>;
    // The parameters stand in the order of the Inject list above, so a new dependency has to go at
    // the same place in both.
    GroupService(std::shared_ptr<WebApi::Groups::IGroupApi> api, std::shared_ptr<Account::IAccountService> account,
                 std::shared_ptr<IGroupEventsService> events,
                 std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                 std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                 std::shared_ptr<Startup::IStartupService> startup, std::shared_ptr<Badge::IBadgeService> badges);

    bool attemptedGroupData() const override { return _attemptedGroupData; }
    // Hands out the shared object itself: a caller that keeps it sees later in-place changes, but
    // not a later replacement by another group.
    Group currentGroup() const override { return _currentGroup; }
    std::optional<Domain::Enums::GroupRole> currentGroupUserRole() const override;
    // Changing the entry in place bypasses set_members, so membersChanged is not raised for a new
    // role.
    void set_currentGroupUserRole(Domain::Enums::GroupRole role) override;

    engine::Job ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) override;
    engine::Job Create(Models::CreateGroupServiceInput input,
                       Callback<Models::CreateGroupServiceOutput> callback) override;
    engine::Job DeleteMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job Edit(Models::EditGroupServiceInput input, Callback<> callback) override;
    // With fetched events up to id 8 and held events 7, 8 and 9, only 9 is appended; 7 and 8 count
    // as covered by the reply.
    engine::Job GetData(Callback<Group> callback) override;
    engine::Job GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsServiceOutput> callback) override;
    engine::Job GetRandomGroups(Callback<std::vector<Models::GroupServiceOutput>> callback) override;
    engine::Job Join(std::int64_t groupId, Callback<Group> callback) override;
    // RemoveMember passes a filtered list to the setter; when the user was already gone that list
    // equals the held one and no event is raised.
    engine::Job Kick(std::int64_t userId, Callback<> callback) override;
    engine::Job Leave(Callback<> callback) override;
    // A successful report keeps the entry in the history, unlike DeleteMessage and
    // SetJoiningResult, whose success removes it.
    engine::Job ReportMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) override;
    engine::Job Search(Models::SearchGroupServiceInput input,
                       Callback<std::vector<Models::GroupServiceOutput>> callback) override;
    engine::Job SendMessage(std::string message, Callback<Models::SendMessageServiceOutput> callback) override;
    engine::Job SendNotification(std::string message, Callback<Models::SendMessageServiceOutput> callback) override;
    void SetCurrentGroupToNull(bool resetAttempt) override;
    engine::Job SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) override;

private:
    using Rest = Infrastructure::ServiceCall::Rest<>;
    using Condition = std::function<bool(const Infrastructure::ServiceResponse<>&)>;

    // An operation without output that drops one event from the history when `when` holds.
    engine::Job RemoveEventWhen(Rest rest, std::int64_t groupChatId, Condition when, Callback<> callback);
    // The members of the current group without that user, through the members setter.
    void RemoveMember(std::int64_t userId);
    // Adds to a fetched history the held events newer than all of it.
    static void KeepNewerEvents(const Models::GroupDataServiceOutput& held, Models::GroupDataServiceOutput& fetched);
    // The account object, or null before the game data arrived.
    std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> Account() const;
    void SetHasGroup(bool value);
    Group BuildGroup(const WebApi::Groups::Models::GroupDataApiOutput& payload);

    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Groups::IGroupApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
    std::shared_ptr<IGroupEventsService> _events;
    std::shared_ptr<Startup::IStartupService> _startup;
    std::shared_ptr<Badge::IBadgeService> _badges;
    Group _currentGroup;
    // Tells two meanings of a null _currentGroup apart: while false, no fetch has settled the
    // question yet.
    bool _attemptedGroupData = false;
    // Counts the drops of SetCurrentGroupToNull (the hubs' deletion and kick reports): a group
    // fetch sent before a drop and answered after it keeps nothing.
    std::uint64_t _drops = 0;
};

}  // namespace Mafia::Services::Groups
