#pragma once

#include "Scripts/WebApi/Inboxes/IInboxApi.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"
#include "engine/net/HttpClient.hpp"

#include <memory>

namespace Mafia::WebApi::Inboxes {

// Sends no bodies, so it holds no serializer.
class InboxApi final : public IInboxApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, engine::net::HttpClient>;
    InboxApi(std::shared_ptr<Infrastructure::IHttpRequest> requests, std::shared_ptr<Infrastructure::IUrlService> urls,
             std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
             std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetAll(Callback<std::vector<Inboxs::Models::InboxApiOutput>> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Inboxes
