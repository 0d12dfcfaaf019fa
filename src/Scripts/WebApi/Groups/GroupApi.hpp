#pragma once

#include "Scripts/WebApi/Groups/IGroupApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Groups {

class GroupApi final : public IGroupApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    GroupApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
             std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
             std::shared_ptr<Services::Serialization::ISerializerService> serializer,
             std::shared_ptr<engine::net::HttpClient> http);

    engine::Job ChangeGroupRole(Domain::Enums::GroupRole role, std::int64_t userId, Callback<> callback) override;
    engine::Job Create(Models::CreateGroupApiInput input, Callback<Models::CreateGroupApiOutput> callback) override;
    engine::Job DeleteMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job Edit(Models::EditGroupApiInput input, Callback<> callback) override;
    engine::Job GetData(Callback<Models::GroupDataApiOutput> callback) override;
    engine::Job GetDetails(std::int64_t groupId, Callback<Models::GroupDetailsApiOutput> callback) override;
    engine::Job GetRandomGroups(Callback<std::vector<Models::GroupApiOutput>> callback) override;
    engine::Job Join(std::int64_t groupId, Callback<Models::GroupDataApiOutput> callback) override;
    engine::Job Kick(std::int64_t userId, Callback<> callback) override;
    engine::Job Leave(Callback<> callback) override;
    engine::Job ReportMessage(std::int64_t groupChatId, Callback<> callback) override;
    engine::Job RequestJoining(std::int64_t groupId, std::string message, Callback<> callback) override;
    engine::Job Search(Models::SearchGroupApiInput input,
                       Callback<std::vector<Models::GroupApiOutput>> callback) override;
    engine::Job SendMessage(std::string message, Callback<Models::SendMessageApiOutput> callback) override;
    engine::Job SendNotification(std::string message, Callback<Models::SendMessageApiOutput> callback) override;
    engine::Job SetJoiningResult(bool accepted, std::int64_t groupChatId, Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Groups
