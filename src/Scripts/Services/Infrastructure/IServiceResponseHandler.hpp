#pragma once

#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponse.hpp"

#include <optional>
#include <utility>

namespace Mafia::Services::Infrastructure {

// Turns a transport reply into a service response and applies the global reactions. Every
// service calls it once per reply, after mapping the payload to its own output.
class IServiceResponseHandler {
public:
    virtual ~IServiceResponseHandler() = default;

    template <class T>
    ServiceResponse<T> Handle(const WebApi::Infrastructure::IHttpResponse& response, std::optional<T> serviceOutput) {
        ServiceResponse<T> result(response, std::move(serviceOutput));
        Preprocess(result);
        return result;
    }
    virtual ServiceResponse<> Handle(const WebApi::Infrastructure::IHttpResponse& response) = 0;

protected:
    // Marks the response handled when a global reaction dealt with it.
    virtual void Preprocess(ServiceResponse<>& response) = 0;
};

}  // namespace Mafia::Services::Infrastructure
