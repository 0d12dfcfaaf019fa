#pragma once
// The body that hands the server this device's push-notification token.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::Startup::Models {

struct NotificationTokenApiInput {
    std::optional<std::string> token{};  // none is left out: the body is then {}
};

BOOST_DESCRIBE_STRUCT(NotificationTokenApiInput, (), (token))

}  // namespace Mafia::WebApi::Startup::Models
