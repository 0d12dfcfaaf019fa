/*
 * Satisfies the client-error interface with a method that throws before any Job exists, so the
 * callback never runs.
 */
#include "Scripts/WebApi/Client/ClientApi.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Client {

engine::Job ClientApi::LogError(Models::LogErrorApiInput, std::function<void(Infrastructure::HttpResponse<>)>) {
    throw std::logic_error("ClientApi.LogError is not implemented");
}

}  // namespace Mafia::WebApi::Client
