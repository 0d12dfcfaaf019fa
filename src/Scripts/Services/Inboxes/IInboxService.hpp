#pragma once
// The player's inbox. Loading it marks it read.
//
// GetAll returns a job that, once run, tests the internet, fetches the inbox and calls the
// callback exactly once with the messages in the reply's order (no output without a reply
// model). A reply that succeeded with the messages sets the account's newInboxMessageCount to
// 0 before the callback (its event only when the count was not 0 already).

#include "Scripts/Services/Inboxes/Models/InboxServiceOutput.hpp"
#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

#include <vector>

namespace Mafia::Services::Inboxes {

class IInboxService {
public:
    using Messages = std::vector<Models::InboxServiceOutput>;

    virtual ~IInboxService() = default;

    virtual engine::Job GetAll(Infrastructure::ServiceCallback<Messages> callback) = 0;
};

}  // namespace Mafia::Services::Inboxes
