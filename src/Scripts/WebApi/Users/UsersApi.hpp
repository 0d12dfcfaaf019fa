#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Users/IUsersApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Users {

// Sends no bodies, so it holds no serializer.
class UsersApi final : public IUsersApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, engine::net::HttpClient>;
    UsersApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
             std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
             std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetStats(std::optional<std::int64_t> userId, Callback<Models::GetStatsApiOutput> callback) override;
    engine::Job FindByUniqueCode(std::string uniqCode, Callback<Models::GetStatsApiOutput> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Users
