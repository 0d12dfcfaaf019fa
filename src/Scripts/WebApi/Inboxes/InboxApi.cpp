#include "Scripts/WebApi/Inboxes/InboxApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Inboxes {

using Inboxs::Models::InboxApiOutput;
using Infrastructure::RestOperation;

// The server names this action differently from the operation.
engine::Job InboxApi::GetAll(Callback<std::vector<InboxApiOutput>> callback) {
    return RestOperation::Get<std::vector<InboxApiOutput>>(_transport, "Inboxes/GetInboxItems", {},
                                                           std::move(callback));
}

}  // namespace Mafia::WebApi::Inboxes
