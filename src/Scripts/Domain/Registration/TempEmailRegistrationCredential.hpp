#pragma once
// A registration record that the storage configuration knows; nothing stores or reads it.

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Domain/Entity.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::Domain::Registration {

struct TempEmailRegistrationCredential : Entity {
    std::optional<std::string> email;
    Core::Time::DateTime modifiedTime;
};

BOOST_DESCRIBE_STRUCT(TempEmailRegistrationCredential, (Entity), (email, modifiedTime))

}  // namespace Mafia::Domain::Registration
