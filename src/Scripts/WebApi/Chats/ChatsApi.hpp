#pragma once

#include "Scripts/WebApi/Chats/IChatsApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Chats {

class ChatsApi final : public IChatsApi {
public:
    using Inject =
        engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService, Infrastructure::IHttpResponseHandler,
                       Services::Serialization::ISerializerService, engine::net::HttpClient>;
    ChatsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
             std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
             std::shared_ptr<Services::Serialization::ISerializerService> serializer,
             std::shared_ptr<engine::net::HttpClient> http);

    engine::Job SendMessage(std::string message, Callback<> callback) override;
    engine::Job GetAll(Callback<std::vector<Models::GetAllChatsApiOutput>> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Chats
