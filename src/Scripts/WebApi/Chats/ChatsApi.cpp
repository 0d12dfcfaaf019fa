/*
 * Turns each chat call into one REST operation on the inherited `_transport`: sending is a POST
 * with a model body, listing is a GET without parameters. The callback is moved on and the Job
 * handed back to the caller.
 */
#include "Scripts/WebApi/Chats/ChatsApi.hpp"

#include "Scripts/WebApi/Chats/Models/SendMessageApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Chats {

using Infrastructure::RestOperation;
using Models::GetAllChatsApiOutput;

engine::Job ChatsApi::SendMessage(std::string message, Callback<> callback) {
    return RestOperation::Post(_transport, "Chats/SendMessage",
                               Models::SendMessageApiInput{.message = std::move(message)}, std::move(callback));
}

engine::Job ChatsApi::GetAll(Callback<std::vector<GetAllChatsApiOutput>> callback) {
    return RestOperation::Get<std::vector<GetAllChatsApiOutput>>(_transport, "Chats/GetAll", {}, std::move(callback));
}

}  // namespace Mafia::WebApi::Chats
