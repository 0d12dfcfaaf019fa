#pragma once
// One web request kept in the file store so that it could be sent again after a restart.

#include "Scripts/Domain/Entity.hpp"
#include "Scripts/Domain/PendingRequests/RequestMethod.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::Domain::PendingRequests {

struct PendingRequest : Entity {
    std::optional<std::string> id;  // the request's own GUID text, sent as "RequestId"
    RequestMethod method = RequestMethod::Get;
    std::optional<std::string> postData;  // the body of a POST; null for a GET
    std::optional<std::string> url;       // the full URL, query included
};

BOOST_DESCRIBE_STRUCT(PendingRequest, (Entity), (id, method, postData, url))

}  // namespace Mafia::Domain::PendingRequests
