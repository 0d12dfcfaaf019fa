#pragma once
// The chat messages: the list and a new message. Nothing is kept.
//
// Each operation returns a job that, once run, tests the internet, sends its request and calls
// the callback exactly once; GetAll gives the messages in the reply's order, or no output
// without a reply model.

#include "Scripts/Services/Chats/Models/GetAllChatsServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <string>
#include <vector>

namespace Mafia::Services::Chats {

class IChatsService {
public:
    using Messages = std::vector<Models::GetAllChatsServiceOutput>;

    virtual ~IChatsService() = default;

    virtual engine::Job SendMessage(std::string message, Infrastructure::ServiceCallback<> callback) = 0;
    virtual engine::Job GetAll(Infrastructure::ServiceCallback<Messages> callback) = 0;
};

}  // namespace Mafia::Services::Chats
