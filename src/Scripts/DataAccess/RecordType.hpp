#pragma once
// What the stores need to know of one record type, without the JSON code in every header:
// how to write a record as JSON, how to make one from JSON, and whether its stored form is
// encrypted at rest. RecordTypeOf<T>() is defined, and instantiated for every record type
// the storage configuration knows, in RecordTypes.cpp; a type that is not there does not link.

#include "Scripts/Domain/Entity.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Mafia::Services::Serialization {
class ISerializerService;
}

namespace Mafia::DataAccess {

struct RecordType {
    const std::type_info& type;
    std::string_view typeName;  // the type's short name, for messages
    bool encryptedAtRest;       // the stored form holds secrets
    // The compact JSON of a record of this type.
    std::string (*write)(const Services::Serialization::ISerializerService& serializer, const Domain::Entity& record);
    // A new record read from JSON; null (and `error` set when given) when the text does not fit.
    std::shared_ptr<Domain::Entity> (*read)(const Services::Serialization::ISerializerService& serializer,
                                            std::string_view json, std::string* error);
};

template <class T>
const RecordType& RecordTypeOf();

}  // namespace Mafia::DataAccess
