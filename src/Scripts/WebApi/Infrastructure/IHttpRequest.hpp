#pragma once
// Builds the web requests of the REST operations: prepared and decorated, not yet sent.

#include <memory>
#include <string>
#include <vector>

namespace engine::net {
class WebRequest;
}

namespace Mafia::WebApi::Infrastructure {

class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    // A GET of url with the query made of keyValues (key, value, key, value ...), each key and
    // value percent-encoded; no query (and no "?") when keyValues is empty. An odd count is an
    // argument error: std::invalid_argument("keyValues has to be even"), nothing built.
    virtual std::shared_ptr<engine::net::WebRequest> Get(const std::string& url,
                                                         const std::vector<std::string>& keyValues) const = 0;
    // A POST of url whose body is the UTF-8 text `data`, sent as it is.
    virtual std::shared_ptr<engine::net::WebRequest> Post(const std::string& url, const std::string& data) const = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
