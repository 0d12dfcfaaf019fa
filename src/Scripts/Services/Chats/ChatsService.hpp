/*
 * Declares the chat service, which joins the chat API with the context that service calls share:
 * the reachability checker and the response handler.
 */
#pragma once

#include "Scripts/Services/Chats/IChatsService.hpp"
#include "Scripts/WebApi/Chats/IChatsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Chats {

class ChatsService final : public IChatsService {
public:
    using Inject = engine::Inject<WebApi::Chats::IChatsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    // None of the three may be null; the constructor throws std::invalid_argument otherwise.
    ChatsService(std::shared_ptr<WebApi::Chats::IChatsApi> api,
                 std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                 std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    engine::Job SendMessage(std::string message, Infrastructure::ServiceCallback<> callback) override;
    engine::Job GetAll(Infrastructure::ServiceCallback<Messages> callback) override;

private:
    // Built in the order reachability, then responses, which is the reverse of the constructor's
    // parameters.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Chats::IChatsApi> _api;
};

}  // namespace Mafia::Services::Chats
