/*
 * Runs the inbox request through ServiceCall, which tests the network, sends, maps the rows and
 * calls back. The one step of its own is a hook that clears the account's unread count before the
 * caller's callback sees the response.
 */
#include "Scripts/Services/Inboxes/InboxService.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Inboxes {

using Core::Utilities::CopyMembers;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Infrastructure::ServiceResponse;
using Row = WebApi::Inboxs::Models::InboxApiOutput;

InboxService::InboxService(std::shared_ptr<WebApi::Inboxes::IInboxApi> api,
                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                           std::shared_ptr<Account::IAccountService> account)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)), _account(std::move(account)) {
    // Tests the members, since the parameters have already been moved from.
    if (!_api || !_call.reachability || !_call.responses || !_account) throw std::invalid_argument("InboxService");
}

// The messages are read once they have arrived: a refused reply leaves the unread count.
engine::Job InboxService::GetAll(ServiceCallback<Messages> callback) {
    // The request lambda holds its own share of the API, but the hook holds a bare this, so the
    // service must outlive the job.
    return ServiceCall::Run<Messages, std::vector<Row>>(
        _call, [api = _api](auto reply) { return api->GetAll(std::move(reply)); },
        [](const std::vector<Row>& rows) { return CopyMembers<Models::InboxServiceOutput>(rows); },
        std::move(callback), {.beforeCallback = [this](const ServiceResponse<Messages>& response) {
            const auto account = _account->data();
            // An empty inbox still counts as read: output then holds an empty vector, which is not
            // the same as no output.
            if (!response.isSucceeded || !response.output || !account) return;
            account->set_newInboxMessageCount(0);
        }});
}

}  // namespace Mafia::Services::Inboxes
