#pragma once
// A registration record that the storage configuration knows; nothing stores or reads it.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::Domain::Registration {

struct TempMobileRegistrationCredential : Entity {
    std::optional<std::string> mobile;
    Core::Time::DateTime modifiedTime;
};

BOOST_DESCRIBE_STRUCT(TempMobileRegistrationCredential, (Entity), (mobile, modifiedTime))

}  // namespace Mafia::Domain::Registration
