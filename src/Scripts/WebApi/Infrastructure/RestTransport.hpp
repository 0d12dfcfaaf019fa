#pragma once
// The services one REST operation runs on: the bundle every area API holds (through
// RestArea). The container makes one per API (bound per use), so each API has its own
// request builder, as it would with its own constructor arguments.

#include "engine/Container.hpp"

#include <memory>

namespace engine::net {
class HttpClient;
}
namespace Mafia::Services::Serialization {
class ISerializerService;
}

namespace Mafia::WebApi::Infrastructure {

class IHttpRequest;
class IHttpResponseHandler;
class IUrlService;

struct RestTransport {
    using Inject = engine::Inject<IHttpRequest, IUrlService, IHttpResponseHandler,
                                  Services::Serialization::ISerializerService, engine::net::HttpClient>;

    std::shared_ptr<IHttpRequest> requests;                             // builds and decorates
    std::shared_ptr<IUrlService> urls;
    std::shared_ptr<IHttpResponseHandler> responses;                    // reads the replies
    std::shared_ptr<Services::Serialization::ISerializerService> serializer;  // writes bodies; may be null
    std::shared_ptr<engine::net::HttpClient> http;                      // sends

    // All but the serializer are required (std::invalid_argument); an API that sends no
    // model bodies may pass no serializer.
    RestTransport(std::shared_ptr<IHttpRequest> requests, std::shared_ptr<IUrlService> urls,
                  std::shared_ptr<IHttpResponseHandler> responses,
                  std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                  std::shared_ptr<engine::net::HttpClient> http);
};

}  // namespace Mafia::WebApi::Infrastructure
