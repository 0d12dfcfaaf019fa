/*
 * Sends the group requests and keeps two pieces of state in step with the replies: the held group
 * in _currentGroup and the account's hasGroup flag. Each request goes through ServiceCall::Run
 * with a lambda that calls the API, a mapping where the reply has a payload, and, where state
 * depends on the outcome, a beforeCallback hook that changes it. The hooks look up the account and
 * the held group when they run, since both can change while a request is under way. They capture
 * this, so the service must still be alive when a hook runs.
 */
#include "Scripts/Services/Groups/GroupService.hpp"

#include "Scripts/Core/Extensions/ListExtentions.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Mafia::Services::Groups {

using Core::Extensions::ListExtentions;
using Domain::Enums::ApiResultCode;
using Domain::Enums::GroupRole;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceResponse;
using ReplyHandler = ServiceCall::ReplyHandler<>;
namespace api = WebApi::Groups::Models;

namespace {

// The character U+200C as its three UTF-8 bytes, since the text is searched byte by byte.
constexpr std::string_view ZeroWidthNonJoiner = "\xE2\x80\x8C";

bool Succeeded(const ServiceResponse<>& response) { return response.isSucceeded; }
// True only for a refusal carrying exactly this code. The code of a successful response is not
// looked at, so Succeeded and Answered never both hold.
bool Answered(const ServiceResponse<>& response, ApiResultCode code) {
    return !response.isSucceeded && response.resultCode == code;
}

Models::GroupDetailsMemberServiceOutput MapMember(const api::GroupDetailsMemberApiOutput& member) {
    return {.avatarDetails = member.avatarDetails,
            .displayName = member.displayName,
            .id = member.id,
            .level = member.level,
            .rank = member.rank,
            .role = member.role,
            .score = member.score,
            .isOnline = member.isOnline};
}

// The description as the server keeps it: the zero-width non-joiner typed between Persian
// letters becomes a space.
std::optional<std::string> ServerDescription(const std::optional<std::string>& description) {
    // No description stays none, which keeps it apart from an empty one.
    if (!description) return std::nullopt;
    std::string text;
    // Three bytes become one, so the result is never longer than the source and this one
    // reservation is enough.
    text.reserve(description->size());
    std::string_view rest = *description;
    // Each turn copies the text before the next match, adds a space and cuts both from the rest.
    // "ab", the non-joiner and "cd" are 7 bytes and come out as "ab cd", 5 bytes. A match at the
    // very start gives a leading space.
    for (std::size_t at; (at = rest.find(ZeroWidthNonJoiner)) != std::string_view::npos;) {
        text.append(rest.substr(0, at)).push_back(' ');
        rest.remove_prefix(at + ZeroWidthNonJoiner.size());
    }
    // What follows the last match, or the whole text when there was none.
    return text.append(rest);
}

// The settings of a group in one of the two REST bodies that carry them.
template <class TApiInput>
TApiInput EncodeSettings(const Models::CreateGroupServiceInput& input, std::string badge) {
    // Designated initializers need both REST bodies to declare these members, in this order. The
    // badge comes in already encoded, because encoding it takes the badge service.
    return {.badge = std::move(badge),
            .description = ServerDescription(input.description),
            .joiningStatus = input.joiningState,
            .minLevelToJoin = input.minLevelToJoin,
            .minScoreToJoin = input.minScoreToJoin,
            .province = input.province,
            .title = input.title};
}

}  // namespace

GroupService::GroupService(std::shared_ptr<WebApi::Groups::IGroupApi> api,
                           std::shared_ptr<Account::IAccountService> account,
                           std::shared_ptr<IGroupEventsService> events,
                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                           std::shared_ptr<Startup::IStartupService> startup,
                           std::shared_ptr<Badge::IBadgeService> badges)
    : _call{std::move(reachability), std::move(responses)},
      _api(std::move(api)),
      _account(std::move(account)),
      _events(std::move(events)),
      _startup(std::move(startup)),
      _badges(std::move(badges)) {
    // Two of the dependencies were moved into _call, so they are tested there and not through the
    // emptied parameters. Throwing here lets the methods below use all of them without null
    // checks.
    if (!_api || !_account || !_events || !_call.responses || !_call.reachability || !_startup || !_badges) {
        throw std::invalid_argument("GroupService");
    }
}

// May be null, so callers test it. The returned pointer keeps the account alive while a hook works
// with it.
std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> GroupService::Account() const { return _account->data(); }

// Does nothing when there is no account.
void GroupService::SetHasGroup(bool value) {
    if (auto account = Account()) account->set_hasGroup(value);
}

// Empty in three cases: no group is held, there is no account, or the group's member list does not
// contain the user.
std::optional<GroupRole> GroupService::currentGroupUserRole() const {
    const auto account = Account();
    if (!_currentGroup || !account) return std::nullopt;
    const Models::GroupDetailsMemberServiceOutput* self = _currentGroup->GetMember(account->userId);
    return self ? std::optional<GroupRole>(self->role) : std::nullopt;
}

void GroupService::set_currentGroupUserRole(GroupRole role) {
    const auto account = Account();
    if (!_currentGroup || !account) return;
    // Changes the entry inside the held group directly; a user who is not listed is not added.
    if (Models::GroupDetailsMemberServiceOutput* self = _currentGroup->GetMember(account->userId)) self->role = role;
}

void GroupService::SetCurrentGroupToNull(bool resetAttempt) {
    _currentGroup = nullptr;
    // Counted even when no group was held, because a GetData reply may still be on its way: it
    // compares this count with the one at its start and changes nothing if they differ.
    ++_drops;
    if (resetAttempt) _attemptedGroupData = false;
}

// Only builds and never touches the held group; the hooks of GetData and Join decide whether to
// take the result. Events that cannot be decoded are already left out, and the others are sorted
// by id.
IGroupService::Group GroupService::BuildGroup(const api::GroupDataApiOutput& payload) {
    auto group = std::make_shared<Models::GroupDataServiceOutput>();
    group->set_badge(_badges->GetBadgeModel(payload.badge));
    group->events = _events->DeserializeGroupEvents(payload.events);
    group->id = payload.id;
    group->set_onlineMemberCount(payload.onlineMemberCount);
    group->set_members(ListExtentions::Select(payload.members, MapMember));
    group->set_title(payload.title);
    return group;
}

// The server's history ends where it was read; what the hub pushed after that (newer ids)
// would be lost with the group it was added to.
void GroupService::KeepNewerEvents(const Models::GroupDataServiceOutput& held, Models::GroupDataServiceOutput& fetched) {
    // Starts at the lowest possible value, so an empty fetched history keeps every held event.
    std::int64_t newest = std::numeric_limits<std::int64_t>::min();
    for (const auto& event : fetched.events) newest = std::max(newest, event.id);
    for (const auto& event : held.events) {
        // With fetched ids 4, 5, 7 and held ids 5, 6, 8, only 8 is added. Event 6 lies within the
        // range the server answered for and is missing there, so it is not brought back.
        if (event.id <= newest) continue;
        // An id above the newest cannot be in the history as fetched, so this catches an id that
        // occurs twice in the held list and was added by an earlier turn.
        const bool listed = std::any_of(fetched.events.begin(), fetched.events.end(), [&](const auto& e) { return e.id == event.id; });
        if (!listed) fetched.events.push_back(event);
    }
}

// Edits a copy of the list and hands it back through set_members. When the user is not listed it
// returns first, so set_members is not called for nothing.
void GroupService::RemoveMember(std::int64_t userId) {
    if (!_currentGroup || !_currentGroup->GetMember(userId)) return;
    Models::GroupDataServiceOutput::Members members = _currentGroup->members();
    std::erase_if(members, [userId](const auto& member) { return member.id == userId; });
    _currentGroup->set_members(std::move(members));
}

engine::Job GroupService::ChangeGroupRole(GroupRole role, std::int64_t userId, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, role, userId](ReplyHandler reply) { return api->ChangeGroupRole(role, userId, std::move(reply)); },
        std::move(callback), {.beforeCallback = [this, role, userId](const ServiceResponse<>& response) {
            // The server no longer knows the member, so the held list drops it too. This comes
            // before the success test, which ends the hook for every refusal.
            if (Answered(response, ApiResultCode::UserNotFoundInGroup)) RemoveMember(userId);
            const auto account = Account();
            if (!Succeeded(response) || !_currentGroup || !account) return;
            Models::GroupDataServiceOutput::Members members = _currentGroup->members();
            // If leader 1 makes member 2 the leader, 1 becomes co-leader and 2 leader in the same
            // pass. A leader naming themselves keeps the role, since the step down needs a
            // different target; so no member is changed by both conditions.
            for (Models::GroupDetailsMemberServiceOutput& member : members) {
                // A leader who hands over leadership steps down to co-leader.
                const bool handsOver = role == GroupRole::Leader && member.id == account->userId &&
                                       member.role == GroupRole::Leader && userId != account->userId;
                if (handsOver) member.role = GroupRole::CoLeader;
                if (member.id == userId) member.role = role;
            }
            // Both changes were made on a copy and are stored together, so the held group is never
            // seen with two leaders or none.
            _currentGroup->set_members(std::move(members));
        }});
}

engine::Job GroupService::Create(Models::CreateGroupServiceInput input,
                                 Callback<Models::CreateGroupServiceOutput> callback) {
    // Must come before the hook below is built, because that moves input away.
    api::CreateGroupApiInput body = EncodeSettings<api::CreateGroupApiInput>(input, _badges->SetBadgeModel(input.badge));
    return ServiceCall::Run<Models::CreateGroupServiceOutput, api::CreateGroupApiOutput>(
        _call, [api = _api, body = std::move(body)](auto reply) { return api->Create(body, std::move(reply)); },
        [](const api::CreateGroupApiOutput& payload) {
            return Models::CreateGroupServiceOutput{.id = payload.id, .uniqueId = payload.uniqueId};
        },
        std::move(callback),
        {.beforeCallback = [this, input = std::move(input)](const ServiceResponse<Models::CreateGroupServiceOutput>& response) {
            const auto account = Account();
            // Without an account there is no one to charge and no leader to list, so the held
            // group also stays as it was.
            if (!response.isSucceeded || !response.output || !account) return;
            // The price is known only once the game data has arrived; without it nothing is taken.
            const auto gameData = _startup->data();
            // Widened to 64 bits before the sign is turned; a price of 50 is passed to AddGems as
            // -50.
            if (gameData && gameData->settings) account->AddGems(-std::int64_t{gameData->settings->creatingGroupGem});

            // The reply carries only the ids, so the group is put together here from what was sent
            // and from the account, with the creator as its single member.
            auto group = std::make_shared<Models::GroupDataServiceOutput>();
            group->set_badge(input.badge);
            group->id = response.output->id;
            group->set_members({{.avatarDetails = account->avatarDetails(),
                                 .displayName = account->displayName(),
                                 .id = account->userId,
                                 .level = account->level(),
                                 .rank = 0,
                                 .role = GroupRole::Leader,
                                 .score = account->score(),
                                 .isOnline = false}});
            group->set_onlineMemberCount(1);
            group->set_title(input.title);
            _currentGroup = std::move(group);
            // Works on the held group, so it has to follow the assignment above.
            set_currentGroupUserRole(GroupRole::Leader);
            account->set_hasGroup(true);
        }});
}

// The shared part of deleting, reporting and answering a request: the call differs, and `when`
// decides which replies take the event out of the held group.
engine::Job GroupService::RemoveEventWhen(Rest rest, std::int64_t groupChatId, Condition when, Callback<> callback) {
    return ServiceCall::Run(
        _call, std::move(rest), std::move(callback),
        {.beforeCallback = [this, groupChatId, when = std::move(when)](const ServiceResponse<>& response) {
            if (!_currentGroup || !when(response)) return;
            // An id that is not in the list, perhaps because it was removed while the call ran,
            // changes nothing.
            std::erase_if(_currentGroup->events, [groupChatId](const auto& event) { return event.id == groupChatId; });
        }});
}

engine::Job GroupService::DeleteMessage(std::int64_t groupChatId, Callback<> callback) {
    return RemoveEventWhen(
        [api = _api, groupChatId](ReplyHandler reply) { return api->DeleteMessage(groupChatId, std::move(reply)); },
        groupChatId,
        [](const ServiceResponse<>& r) { return Succeeded(r) || Answered(r, ApiResultCode::NotFound); },
        std::move(callback));
}

engine::Job GroupService::ReportMessage(std::int64_t groupChatId, Callback<> callback) {
    return RemoveEventWhen(
        [api = _api, groupChatId](ReplyHandler reply) { return api->ReportMessage(groupChatId, std::move(reply)); },
        groupChatId, [](const ServiceResponse<>& r) { return Answered(r, ApiResultCode::NotFound); },
        std::move(callback));
}

// Once the request has been accepted or refused, or no longer exists, its event leaves the list. A
// new member is not added to the held group here.
engine::Job GroupService::SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) {
    return RemoveEventWhen(
        [api = _api, accepted, groupChatId](ReplyHandler reply) {
            return api->SetJoiningResult(accepted, groupChatId, std::move(reply));
        },
        groupChatId,
        [](const ServiceResponse<>& r) { return Succeeded(r) || Answered(r, ApiResultCode::NotFound); },
        std::move(callback));
}

engine::Job GroupService::Edit(Models::EditGroupServiceInput input, Callback<> callback) {
    // Encoded for the server, while the hook keeps the badge in its unencoded form, which is what
    // the held group stores.
    api::EditGroupApiInput body = EncodeSettings<api::EditGroupApiInput>(input, _badges->SetBadgeModel(input.badge));
    return ServiceCall::Run(
        _call, [api = _api, body = std::move(body)](ReplyHandler reply) { return api->Edit(body, std::move(reply)); },
        std::move(callback),
        {.beforeCallback = [this, badge = input.badge, title = input.title](const ServiceResponse<>& response) {
            // Only the badge and title are copied into the held group after a success; the other
            // settings are just sent.
            if (!Succeeded(response) || !_currentGroup) return;
            _currentGroup->set_badge(badge);
            _currentGroup->set_title(title);
        }});
}

// A fetch that failed on the way (network, HTTP, or a refusal other than NotFound) says
// nothing about the group, so the group held stays; only a success (with or without a group)
// or NotFound replaces it. A group dropped while the fetch was on its way (the group deleted,
// the player kicked) stays dropped: the push is newer than the reply.
engine::Job GroupService::GetData(Callback<Group> callback) {
    return ServiceCall::Run<Group, api::GroupDataApiOutput>(
        _call, [api = _api](auto reply) { return api->GetData(std::move(reply)); },
        [this](const api::GroupDataApiOutput& payload) { return BuildGroup(payload); }, std::move(callback),
        {.beforeCallback = [this, drops = _drops](const ServiceResponse<Group>& response) {
            // Returns before anything is changed: the held group, the account's flag and
            // _attemptedGroupData all stay as the drop left them.
            if (drops != _drops) return;
            const bool notFound = Answered(response, ApiResultCode::NotFound);
            if (response.isSucceeded) {
                // A success without a payload gives a null group, which then clears the held one;
                // the hasGroup flag is changed only on NotFound.
                Group fetched = response.output.value_or(nullptr);
                // Merged only when both are the same group, otherwise the chat of one group would
                // run into another. The fetched object itself is extended, and it is shared with
                // the response, so whoever reads the response sees the kept events too.
                if (fetched && _currentGroup && _currentGroup->id == fetched->id) KeepNewerEvents(*_currentGroup, *fetched);
                _currentGroup = std::move(fetched);
            }
            if (notFound) {
                _currentGroup = nullptr;
                SetHasGroup(false);
            }
            // Set only by a reply that settled whether there is a group. After a network failure
            // it keeps its value, so the attempt does not count.
            if (response.isSucceeded || notFound) _attemptedGroupData = true;
        }});
}

engine::Job GroupService::GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsServiceOutput> callback) {
    return ServiceCall::Run<Models::GroupDetailsServiceOutput, api::GroupDetailsApiOutput>(
        _call, [api = _api, groupId](auto reply) { return api->GetDetails(groupId, std::move(reply)); },
        [this](const api::GroupDetailsApiOutput& payload) {
            // A missing minimum level or score becomes 0, so readers of the model need not tell
            // "no limit" from a limit of 0.
            return Models::GroupDetailsServiceOutput{.badge = _badges->GetBadgeModel(payload.badge),
                                                     .description = payload.description,
                                                     .id = payload.id,
                                                     .joiningState = payload.joiningStatus,
                                                     .memberCapacity = payload.memberCapacity,
                                                     .members = ListExtentions::Select(payload.members, MapMember),
                                                     .minLevelToJoin = payload.minLevelToJoin.value_or(0),
                                                     .minScoreToJoin = payload.minScoreToJoin.value_or(0),
                                                     .province = payload.province,
                                                     .title = payload.title,
                                                     .uniqueId = payload.uniqueId};
        },
        std::move(callback),
        {.beforeCallback = [this, groupId](const ServiceResponse<Models::GroupDetailsServiceOutput>& response) {
            // Details can be asked for any group; only those of the held one may change it.
            if (!_currentGroup || _currentGroup->id != groupId) return;
            if (Answered(response, ApiResultCode::NotFound)) {
                _currentGroup = nullptr;
                return;
            }
            const auto account = Account();
            if (!response.isSucceeded || !response.output || !account) return;
            const Models::GroupDetailsServiceOutput& details = *response.output;
            // The list just fetched decides whether the user still belongs to the group, not the
            // list held so far.
            const bool stillMember = std::any_of(details.members.begin(), details.members.end(),
                                                 [&](const auto& member) { return member.id == account->userId; });
            if (!stillMember) {
                _currentGroup = nullptr;  // hasGroup is left to the hubs' kick and deletion reports
                return;
            }
            // The held object is updated in place and not replaced, because the details carry no
            // events and the chat held so far has to survive.
            _currentGroup->set_badge(details.badge);
            _currentGroup->set_members(details.members);
            _currentGroup->set_title(details.title);
        }});
}

namespace {

// Used by both the random list and the search. It borrows the badge service for the length of the
// call only; the callers' lambdas own a shared pointer to it.
std::vector<Models::GroupServiceOutput> MapRows(Badge::IBadgeService& badges, const std::vector<api::GroupApiOutput>& rows) {
    return ListExtentions::Select(rows, [&badges](const api::GroupApiOutput& row) {
        return Models::GroupServiceOutput{.badge = badges.GetBadgeModel(row.badge),
                                          .id = row.id,
                                          .joiningState = row.joiningStatus,
                                          .memberCount = row.memberCount,
                                          .memberCapacity = row.memberCapacity,
                                          .title = row.title};
    });
}

}  // namespace

// Has no hook: browsing groups changes neither the held group nor the account.
engine::Job GroupService::GetRandomGroups(Callback<std::vector<Models::GroupServiceOutput>> callback) {
    return ServiceCall::Run<std::vector<Models::GroupServiceOutput>, std::vector<api::GroupApiOutput>>(
        _call, [api = _api](auto reply) { return api->GetRandomGroups(std::move(reply)); },
        [badges = _badges](const std::vector<api::GroupApiOutput>& rows) { return MapRows(*badges, rows); },
        std::move(callback));
}

// The bounds and the province go out as the player chose them.
engine::Job GroupService::Search(Models::SearchGroupServiceInput input,
                                 Callback<std::vector<Models::GroupServiceOutput>> callback) {
    api::SearchGroupApiInput body{.canJoin = input.canJoin,
                                  .maxMemberCount = input.maxMemberCount,
                                  .maxLevel = input.maxLevel,
                                  .minMemberCount = input.minMemberCount,
                                  .minLevel = input.minLevel,
                                  .province = input.province,
                                  .title = input.title};
    return ServiceCall::Run<std::vector<Models::GroupServiceOutput>, std::vector<api::GroupApiOutput>>(
        _call, [api = _api, body = std::move(body)](auto reply) { return api->Search(body, std::move(reply)); },
        [badges = _badges](const std::vector<api::GroupApiOutput>& rows) { return MapRows(*badges, rows); },
        std::move(callback));
}

engine::Job GroupService::Join(std::int64_t groupId, Callback<Group> callback) {
    return ServiceCall::Run<Group, api::GroupDataApiOutput>(
        _call, [api = _api, groupId](auto reply) { return api->Join(groupId, std::move(reply)); },
        [this](const api::GroupDataApiOutput& payload) { return BuildGroup(payload); }, std::move(callback),
        {.beforeCallback = [this](const ServiceResponse<Group>& response) {
            if (response.isSucceeded && response.output) {
                // Replaces the held group outright, without keeping newer events as GetData does.
                // The response and the service share this one object.
                _currentGroup = *response.output;
                SetHasGroup(true);
            }
            // An earlier join request was accepted meanwhile.
            if (Answered(response, ApiResultCode::YouAreInAnotherGroup)) SetHasGroup(true);
        }});
}

engine::Job GroupService::Kick(std::int64_t userId, Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api, userId](ReplyHandler reply) { return api->Kick(userId, std::move(reply)); },
        std::move(callback), {.beforeCallback = [this, userId](const ServiceResponse<>& response) {
            // A member the server no longer finds is treated like one just kicked, since either
            // way the held list must lose the entry.
            if (Succeeded(response) || Answered(response, ApiResultCode::UserNotFoundInGroup)) RemoveMember(userId);
        }});
}

engine::Job GroupService::Leave(Callback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->Leave(std::move(reply)); }, std::move(callback),
        {.beforeCallback = [this](const ServiceResponse<>& response) {
            // Any refusal, whatever its code, leaves the group and the flag as they are.
            if (!Succeeded(response)) return;
            _currentGroup = nullptr;
            SetHasGroup(false);
        }});
}

engine::Job GroupService::RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, groupId, message = std::move(message)](ReplyHandler reply) {
            return api->RequestJoining(groupId, message, std::move(reply));
        },
        std::move(callback), {.beforeCallback = [this](const ServiceResponse<>& response) {
            // The flag shows that the player has a group, but the group itself is not loaded here.
            // A successful request changes nothing, since it still has to be answered.
            if (Answered(response, ApiResultCode::YouAreInAnotherGroup)) SetHasGroup(true);
        }});
}

namespace {

// A text sent to the group chat; the answer names the group event made of it.
engine::Job SendText(Infrastructure::ServiceCallContext call, ServiceCall::Rest<api::SendMessageApiOutput> rest,
                     IGroupService::Callback<Models::SendMessageServiceOutput> callback) {
    return ServiceCall::Run<Models::SendMessageServiceOutput, api::SendMessageApiOutput>(
        std::move(call), std::move(rest),
        [](const api::SendMessageApiOutput& payload) { return Models::SendMessageServiceOutput{.id = payload.groupEventId}; },
        std::move(callback));
}

}  // namespace

// The text is moved into the lambda, which owns it until the request is made; SendNotification
// below differs only in the API method it calls.
engine::Job GroupService::SendMessage(std::string message, Callback<Models::SendMessageServiceOutput> callback) {
    return SendText(
        _call,
        [api = _api, message = std::move(message)](auto reply) { return api->SendMessage(message, std::move(reply)); },
        std::move(callback));
}

engine::Job GroupService::SendNotification(std::string message, Callback<Models::SendMessageServiceOutput> callback) {
    return SendText(
        _call,
        [api = _api, message = std::move(message)](auto reply) {
            return api->SendNotification(message, std::move(reply));
        },
        std::move(callback));
}

}  // namespace Mafia::Services::Groups
