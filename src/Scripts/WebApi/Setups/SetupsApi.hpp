#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Setups/ISetupsApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Setups {

class SetupsApi final : public ISetupsApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    SetupsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
              std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
              std::shared_ptr<Services::Serialization::ISerializerService> serializer,
              std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetSetups(Callback<std::vector<Models::SetupForEditApiOutput>> callback) override;
    engine::Job Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                    Callback<> callback) override;
    engine::Job Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                     Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Setups
