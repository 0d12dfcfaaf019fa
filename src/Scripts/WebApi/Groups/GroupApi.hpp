/*
 * Declares the concrete class behind IGroupApi, combining it with RestArea. No field is declared
 * here: the _transport that the method bodies use is inherited, and so are the constructors.
 * Strings, input models and callbacks are taken by value so that the bodies can move them into the
 * request.
 */
#pragma once

#include "Scripts/WebApi/Groups/IGroupApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Groups {

class GroupApi final : public IGroupApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) override;
    engine::Job Create(Models::CreateGroupApiInput input, Callback<Models::CreateGroupApiOutput> callback) override;
    engine::Job DeleteMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job Edit(Models::EditGroupApiInput input, Callback<> callback) override;
    engine::Job GetData(Callback<Models::GroupDataApiOutput> callback) override;
    engine::Job GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsApiOutput> callback) override;
    // The source file writes this list type as GroupList, an alias for the same vector, so both
    // signatures match.
    engine::Job GetRandomGroups(Callback<std::vector<Models::GroupApiOutput>> callback) override;
    engine::Job Join(std::int64_t groupId, Callback<Models::GroupDataApiOutput> callback) override;
    engine::Job Kick(std::int64_t userId, Callback<> callback) override;
    engine::Job Leave(Callback<> callback) override;
    // Takes a group event's id, as DeleteMessage and SetJoiningResult do, and not a user's or a
    // group's id; all are std::int64_t, so the compiler will not catch a mix-up.
    engine::Job ReportMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) override;
    engine::Job Search(Models::SearchGroupApiInput input,
                       Callback<std::vector<Models::GroupApiOutput>> callback) override;
    engine::Job SendMessage(std::string message, Callback<Models::SendMessageApiOutput> callback) override;
    engine::Job SendNotification(std::string message, Callback<Models::SendMessageApiOutput> callback) override;
    engine::Job SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) override;
};

}  // namespace Mafia::WebApi::Groups
