#pragma once
// Decorates every REST request before it is sent: the time-out and the request headers.
// HttpRequest calls it once on each request it builds, as the last step of building.

namespace engine::net {
class WebRequest;
}

namespace Mafia::WebApi::Infrastructure {

class IHttpPreprocessor {
public:
    virtual ~IHttpPreprocessor() = default;
    // Sets the time-out and the headers. Must not send the request.
    virtual void Set(engine::net::WebRequest& request) = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
