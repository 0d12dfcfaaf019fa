#pragma once
// The inbox area of the REST interface.

#include "Scripts/WebApi/Inboxes/Models/InboxApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <vector>

namespace Mafia::WebApi::Inboxes {

class IInboxApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IInboxApi() = default;

    // The player's inbox items, public and personal.
    virtual engine::Job GetAll(Callback<std::vector<Inboxs::Models::InboxApiOutput>> callback) = 0;
};

}  // namespace Mafia::WebApi::Inboxes
