#pragma once
// The public-chat area of the REST interface: its messages and a new one.

#include "Scripts/WebApi/Chats/Models/GetAllChatsApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Mafia::WebApi::Chats {

class IChatsApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IChatsApi() = default;

    virtual engine::Job SendMessage(std::string message, Callback<> callback) = 0;
    virtual engine::Job GetAll(Callback<std::vector<Models::GetAllChatsApiOutput>> callback) = 0;
};

}  // namespace Mafia::WebApi::Chats
