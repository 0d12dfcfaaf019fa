#pragma once
// The base of every record kept on the device. `entityId` is the record's identity: the
// repository gives it a new GUID text (36 characters, lower-case, 8-4-4-4-12) on Insert.
// Records are handled as std::shared_ptr: the repository hands back the same object it was
// given, and holders (the token store, the settings service) update that object in place.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::Domain {

struct Entity {
    std::optional<std::string> entityId;  // null until the record is inserted
};

BOOST_DESCRIBE_STRUCT(Entity, (), (entityId))

}  // namespace Mafia::Domain
