/*
 * Holds the non-template steps of the REST jobs: keeping and releasing the request, checking for a
 * serializer and starting the transfer. A job puts its request in the lease first, then sends it
 * and suspends on the returned awaiter.
 */
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/net/WebRequestWait.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Infrastructure {

RestOperation::RequestLease::~RequestLease() {
    // Null when the job ended before Hold, for example because serializing the input threw.
    if (_request) _request->Dispose();
}

void RestOperation::RequestLease::Hold(std::shared_ptr<engine::net::WebRequest> request) {
    if (!request) throw std::logic_error("the request builder made no request");
    _request = std::move(request);
}

const Services::Serialization::ISerializerService& RestOperation::SerializerOf(const RestTransport& transport) {
    // Post calls this before it builds a request, so nothing is left to dispose.
    if (!transport.serializer) throw std::logic_error("this REST transport has no serializer for request bodies");
    return *transport.serializer;
}

engine::WaitAwaiter RestOperation::Send(const RestTransport& transport,
                                        const std::shared_ptr<engine::net::WebRequest>& request) {
    // The request goes out exactly as it was built and decorated (time-out and headers).
    transport.http->Send(request);
    return engine::net::WaitForCompletion(request);
}

}  // namespace Mafia::WebApi::Infrastructure
