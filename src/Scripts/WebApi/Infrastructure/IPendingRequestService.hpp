#pragma once
// A store for one web request of the REST client, kept on the device so that it could be
// sent again after a restart. The store reads and cleans what an earlier run left when it is
// made; the operations are ready for a caller but nothing in the client calls them yet.

#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"

#include <memory>

namespace engine::net {
class WebRequest;
}

namespace Mafia::WebApi::Infrastructure {

class IPendingRequestService {
public:
    virtual ~IPendingRequestService() = default;

    // The request held now; null for none.
    virtual std::shared_ptr<const Domain::PendingRequests::PendingRequest> pendingRequest() const = 0;
    // Forgets the held request and its stored record. std::logic_error("No pending request,
    // can not delete.") when none is held.
    virtual void Delete() = 0;
    // Whether the finished request reached the server (neither a connection failure nor a
    // 503); if so the held request, if any, is deleted.
    virtual bool DeleteIfRequestSucceeded(const engine::net::WebRequest& request) = 0;
    // Deletes the held request, if any.
    virtual void ClearCache() = 0;
    // The held request rebuilt, unsent, with "RequestId" and "IsRetry: true"; null for none.
    virtual std::shared_ptr<engine::net::WebRequest> Restore() = 0;
    // Keeps the (unsent) request and marks it with "RequestId" and "IsRetry: false". A sign-in
    // request is never kept: its body holds secrets. std::logic_error("There's already an
    // unproccessed request.") when one is held; std::invalid_argument("Unknown request
    // method") for a method other than GET and POST.
    virtual void Store(engine::net::WebRequest& request) = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
