/*
 * Sends a chat message or fetches the message list by handing a request function and the caller's
 * callback to the shared service call runner. The list also passes through a conversion from the
 * web API's rows to this layer's own output type. No message is stored in the service.
 */
#include "Scripts/Services/Chats/ChatsService.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::Services::Chats {

using Core::Utilities::CopyMembers;
using Infrastructure::ServiceCall;
using Infrastructure::ServiceCallback;
using Row = WebApi::Chats::Models::GetAllChatsApiOutput;

ChatsService::ChatsService(std::shared_ptr<WebApi::Chats::IChatsApi> api,
                           std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                           std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability)
    : _call{std::move(reachability), std::move(responses)}, _api(std::move(api)) {
    // Tests the members, because the parameters have been moved from by now.
    if (!_api || !_call.reachability || !_call.responses) throw std::invalid_argument("ChatsService");
}

engine::Job ChatsService::SendMessage(std::string message, ServiceCallback<> callback) {
    return ServiceCall::Run(
        _call,
        [api = _api, message = std::move(message)](ServiceCall::ReplyHandler<> reply) {
            // The lambda owns the text and its own share of the API, so the request needs nothing
            // from the caller's stack. The text is passed on as a constant and stays intact.
            return api->SendMessage(message, std::move(reply));
        },
        std::move(callback));
}

engine::Job ChatsService::GetAll(ServiceCallback<Messages> callback) {
    // The first type is what the callback receives, the second what the API replies with.
    return ServiceCall::Run<Messages, std::vector<Row>>(
        _call, [api = _api](auto reply) { return api->GetAll(std::move(reply)); },
        [](const std::vector<Row>& rows) { return CopyMembers<Models::GetAllChatsServiceOutput>(rows); },
        std::move(callback));
}

}  // namespace Mafia::Services::Chats
