#pragma once
// The client-error area of the REST interface. The server has no endpoint for it.

#include "Scripts/WebApi/Client/Models/LogErrorApiInput.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>

namespace Mafia::WebApi::Client {

class IClientApi {
public:
    virtual ~IClientApi() = default;
    virtual engine::Job LogError(Models::LogErrorApiInput input,
                                 std::function<void(Infrastructure::HttpResponse<>)> callback) = 0;
};

}  // namespace Mafia::WebApi::Client
