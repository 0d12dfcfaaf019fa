/*
 * Gathers the services of a REST operation and rejects an incomplete set when it is made, so the
 * jobs can use the required ones without null checks.
 */
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include <stdexcept>
#include <utility>

namespace Mafia::WebApi::Infrastructure {

RestTransport::RestTransport(std::shared_ptr<IHttpRequest> requests, std::shared_ptr<IUrlService> urls,
                             std::shared_ptr<IHttpResponseHandler> responses,
                             std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                             std::shared_ptr<engine::net::HttpClient> http)
    : requests(std::move(requests)),
      urls(std::move(urls)),
      responses(std::move(responses)),
      serializer(std::move(serializer)),
      http(std::move(http)) {
    // The parameters share the members' names and are already moved from, so without this-> the
    // test would read emptied pointers and throw even for a complete set.
    if (!this->requests || !this->urls || !this->responses || !this->http)
        throw std::invalid_argument("a REST transport needs its request builder, URL service, response handler and "
                                    "HTTP client");
}

}  // namespace Mafia::WebApi::Infrastructure
