#pragma once
// A request to join a request-only group, with the applicant's message.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Groups::Models {

struct RequestJoiningGroupApiInput {
    std::int64_t groupId = 0;
    std::optional<std::string> message;
};

BOOST_DESCRIBE_STRUCT(RequestJoiningGroupApiInput, (), (groupId, message))

}  // namespace Mafia::WebApi::Groups::Models
