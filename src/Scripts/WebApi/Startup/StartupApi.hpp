/*
 * Declares the REST-backed form of the start-up interface, which takes its transport from RestArea
 * and adds the platform service needed by the start-up data request.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Startup/IStartupApi.hpp"

#include <memory>

namespace Mafia::Services::Platform {
// A declaration is enough here because the header only holds shared pointers to the service; the
// source file includes the full type to call it.
class IPlatformService;
}
namespace Mafia::WebApi::Infrastructure {
class IPendingRequestService;
}

namespace Mafia::WebApi::Startup {

// Inject names the dependencies in the same order as the constructor's parameters, so a change to
// one must be made to the other.
class StartupApi final : public IStartupApi, public Infrastructure::RestArea {
public:
    using Inject = engine::Inject<Infrastructure::RestTransport, Services::Platform::IPlatformService,
                                  Infrastructure::IPendingRequestService>;
    // The pending-request store is accepted and not used.
    StartupApi(std::shared_ptr<const Infrastructure::RestTransport> transport,
               std::shared_ptr<Services::Platform::IPlatformService> platform,
               std::shared_ptr<Infrastructure::IPendingRequestService> pendingRequests);

    engine::Job GetStartupData(Callback<Models::StartupDataApiOutput> callback) override;
    engine::Job GetGameData(Callback<Models::GetGameDataApiOutput> callback) override;
    engine::Job SetNotificationToken(std::optional<std::string> notificationToken, Callback<> callback) override;

private:
    std::shared_ptr<Services::Platform::IPlatformService> _platform;
};

}  // namespace Mafia::WebApi::Startup
