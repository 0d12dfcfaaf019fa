/*
 * Declares the error-report operation as a job with a callback, in the style of the other
 * services.
 */
#pragma once
// Client error reports.

#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "engine/Job.hpp"

#include <functional>
#include <optional>
#include <string>

namespace Mafia::Services::Client {

class IClientService {
public:
    virtual ~IClientService() = default;
    // Each text may be absent. Callers must not wait for the callback, since ClientService drops
    // it.
    virtual engine::Job LogError(std::optional<std::string> message, std::optional<std::string> stackTrace,
                                 std::optional<std::string> type,
                                 std::function<void(Infrastructure::ServiceResponse<>)> callback) = 0;
};

}  // namespace Mafia::Services::Client
