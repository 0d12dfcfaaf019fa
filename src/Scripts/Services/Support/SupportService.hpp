/*
 * Declares the support service that sends reports and ratings to the web API and keeps the
 * account's rated flag in step with the replies. It holds no state of its own between calls: what
 * a request needs travels inside its job.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Support/ISupportService.hpp"
#include "Scripts/WebApi/Support/ISupportApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Support {

class SupportService final : public ISupportService {
public:
    using Inject = engine::Inject<WebApi::Support::ISupportApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService>;
    // Throws std::invalid_argument when one of the four is null, so the methods use them without a
    // test.
    SupportService(std::shared_ptr<WebApi::Support::ISupportApi> api,
                   std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                   std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                   std::shared_ptr<Account::IAccountService> account);

    engine::Job ReportUser(std::int64_t userId, std::optional<std::int32_t> age, std::vector<std::int32_t> reports,
                           Infrastructure::ServiceCallback<> callback) override;
    engine::Job Rate(std::int32_t stars, std::string description, Infrastructure::ServiceCallback<> callback) override;
    // Clears the same flag as Rate: a postponement the server accepted also stops the prompt.
    engine::Job RateLater(Infrastructure::ServiceCallback<> callback) override;

private:
    // Clears the rated flag before the callback when the reply succeeded with code Ok.
    Infrastructure::ServiceCallHooks<> ClearRated();

    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Support::ISupportApi> _api;
    // Used by the ClearRated hook through `this`, so the service must outlive its running rating
    // jobs.
    std::shared_ptr<Account::IAccountService> _account;
};

}  // namespace Mafia::Services::Support
