/*
 * Sends reports and ratings through ServiceCall, each as a job whose step captures its arguments
 * by value, since it runs after the method has returned. Rate and RateLater also pass the
 * ClearRated hook, which lets the account's rated flag follow the server's answer; ReportUser
 * passes none and leaves the account alone.
 */
#include "Scripts/Services/Support/SupportService.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Support {

using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;
using ReplyHandler = ServiceCall::ReplyHandler<>;

SupportService::SupportService(std::shared_ptr<WebApi::Support::ISupportApi> api,
                               std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                               std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                               std::shared_ptr<Account::IAccountService> account)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _account(std::move(account)) {
    if (!_api || !_call.reachability || !_call.responses || !_account) throw std::invalid_argument("SupportService");
}

// A failed network or HTTP reply keeps the code Ok, so the code alone would count a rating the
// server never received: the reply must have succeeded too.
Infrastructure::ServiceCallHooks<> SupportService::ClearRated() {
    return {.beforeCallback = [this](const ServiceResponse<>& response) {
        // Looked up when the reply arrives, not when the job is made, so the flag is cleared on
        // the account object kept at that moment. It may be null, and then there is nothing to
        // clear.
        const auto account = _account->data();
        if (!response.isSucceeded || response.resultCode != Domain::Enums::ApiResultCode::Ok || !account) return;
        account->set_rated(false);
    }};
}

engine::Job SupportService::ReportUser(std::int64_t userId, std::optional<std::int32_t> age,
                                       std::vector<std::int32_t> reports, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, userId, age, reports = std::move(reports)](ReplyHandler reply) {
            // `reports` is passed without a move, so the step keeps its own list; only the reply
            // handler is given away.
            return api->ReportUser(userId, age, reports, std::move(reply));
        },
        std::move(callback));
}

engine::Job SupportService::Rate(std::int32_t stars, std::string description, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, stars, description = std::move(description)](ReplyHandler reply) {
            return api->Rate(stars, description, std::move(reply));
        },
        std::move(callback), ClearRated());
}

engine::Job SupportService::RateLater(ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call, [api = _api](ReplyHandler reply) { return api->RateLater(std::move(reply)); }, std::move(callback),
        ClearRated());
}

}  // namespace Mafia::Services::Support
