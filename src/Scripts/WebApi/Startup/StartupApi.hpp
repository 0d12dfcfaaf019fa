#pragma once

#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Startup/IStartupApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Platform {
class IPlatformService;
}
namespace Mafia::WebApi::Infrastructure {
class IPendingRequestService;
}

namespace Mafia::WebApi::Startup {

class StartupApi final : public IStartupApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  Services::Platform::IPlatformService, Infrastructure::IPendingRequestService,
                                  engine::net::HttpClient>;
    // The pending-request store is accepted and not used.
    StartupApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
               std::shared_ptr<Infrastructure::IUrlService> urls,
               std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
               std::shared_ptr<Services::Serialization::ISerializerService> serializer,
               std::shared_ptr<Services::Platform::IPlatformService> platform,
               std::shared_ptr<Infrastructure::IPendingRequestService> pendingRequests,
               std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetStartupData(Callback<Models::StartupDataApiOutput> callback) override;
    engine::Job GetGameData(Callback<Models::GetGameDataApiOutput> callback) override;
    engine::Job SetNotificationToken(std::optional<std::string> notificationToken, Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
    std::shared_ptr<Services::Platform::IPlatformService> _platform;
};

}  // namespace Mafia::WebApi::Startup
