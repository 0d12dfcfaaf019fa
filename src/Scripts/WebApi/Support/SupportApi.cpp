/*
 * Turns the support calls into POST requests, packing the arguments into a body model or, where
 * there is nothing to say, sending a fixed text.
 */
#include "Scripts/WebApi/Support/SupportApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Support/Models/RateApiInput.hpp"
#include "Scripts/WebApi/Support/Models/ReportUserApiInput.hpp"

#include <string>
#include <utility>

namespace Mafia::WebApi::Support {

using Infrastructure::RestOperation;

// The server's paths of this area are spelled "Supports".
engine::Job SupportApi::ReportUser(std::int64_t userId, std::optional<std::int32_t> age,
                                   std::vector<std::int32_t> reports, Callback<> callback) {
    // Designated initializers must follow the order in which the model declares its fields, not
    // that of the parameters. User 42 with reports {0, 2} and no age gives types {0, 2}, userId 42
    // and an empty age.
    return RestOperation::Post(_transport, "Supports/ReportUser",
                               Models::ReportUserApiInput{.types = std::move(reports), .userId = userId, .age = age},
                               std::move(callback));
}

engine::Job SupportApi::Rate(std::int32_t stars, std::string description, Callback<> callback) {
    // Stars and description go out as given, so the limits noted on the model are for the caller
    // to keep.
    return RestOperation::Post(_transport, "Supports/Rate",
                               Models::RateApiInput{.description = std::move(description), .stars = stars},
                               std::move(callback));
}

engine::Job SupportApi::RateLater(Callback<> callback) {
    // PostText takes a finished body, so no model is serialized here.
    return RestOperation::PostText(_transport, "Supports/RateLater", std::string(RestOperation::NoModelBody),
                                   std::move(callback));
}

}  // namespace Mafia::WebApi::Support
