#pragma once

#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Support/ISupportApi.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Support {

class SupportApi final : public ISupportApi {
public:
    using Inject =
        engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService, Infrastructure::IHttpResponseHandler,
                       Services::Serialization::ISerializerService, engine::net::HttpClient>;
    SupportApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
               std::shared_ptr<Infrastructure::IUrlService> urls,
               std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
               std::shared_ptr<Services::Serialization::ISerializerService> serializer,
               std::shared_ptr<engine::net::HttpClient> http);

    engine::Job ReportUser(std::int64_t userId, std::optional<std::int32_t> age, std::vector<std::int32_t> reports,
                           Callback<> callback) override;
    engine::Job Rate(std::int32_t stars, std::string description, Callback<> callback) override;
    engine::Job RateLater(Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Support
