#include "Scripts/WebApi/Inboxes/InboxApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Inboxes {

using Inboxs::Models::InboxApiOutput;
using Infrastructure::RestOperation;

InboxApi::InboxApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                   std::shared_ptr<Infrastructure::IUrlService> urls,
                   std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                   std::shared_ptr<engine::net::HttpClient> http)
    : _transport(std::move(requests), std::move(urls), std::move(responses), nullptr, std::move(http)) {}

// The server names this action differently from the operation.
engine::Job InboxApi::GetAll(Callback<std::vector<InboxApiOutput>> callback) {
    return RestOperation::Get<std::vector<InboxApiOutput>>(_transport, "Inboxes/GetInboxItems", {},
                                                           std::move(callback));
}

}  // namespace Mafia::WebApi::Inboxes
