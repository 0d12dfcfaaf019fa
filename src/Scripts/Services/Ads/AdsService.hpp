/*
 * Implements IAdsService by joining the ads API with the start-up service, whose game data holds
 * both the account to credit and the size of the reward. It keeps no copy of either.
 */
#pragma once

#include "Scripts/Services/Ads/IAdsService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "Scripts/WebApi/Ads/IAdsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Ads {

class AdsService final : public IAdsService {
public:
    using Inject = engine::Inject<WebApi::Ads::IAdsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Startup::IStartupService,
                                  Debugger::IDebuggerService>;
    // Follows the order of the Inject list and throws std::invalid_argument when a dependency is
    // null.
    AdsService(std::shared_ptr<WebApi::Ads::IAdsApi> api,
               std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
               std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
               std::shared_ptr<Startup::IStartupService> startup,
               std::shared_ptr<Debugger::IDebuggerService> debugger);

    // The job's hook uses this service's members, so the service must outlive the job.
    engine::Job RewardedVideoWereSeen(
        Infrastructure::ServiceCallback<Models::RewardedVideoWereSeenServiceOutput> callback) override;

private:
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Ads::IAdsApi> _api;
    // Asked for its data at each counted reply; that data may be null, and then no account is
    // changed.
    std::shared_ptr<Startup::IStartupService> _startup;
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Services::Ads
