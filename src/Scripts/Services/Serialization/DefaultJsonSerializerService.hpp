#pragma once
// The serializer the container binds under ISerializerService (one instance for the run).
// Reading parses the whole text into a document kept in a scratch arena, then walks the model;
// writing goes straight from the model to compact text. The rules are ISerializerService's.

#include "Scripts/Services/Serialization/ISerializerService.hpp"

namespace Mafia::Services::Serialization {

class DefaultJsonSerializerService final : public ISerializerService {
protected:
    std::string SerializeModel(const void* model, const detail::JsonTypeOps& type, bool prettyPrint) const override;
    bool DeserializeModel(std::string_view json, void* model, const detail::JsonTypeOps& type,
                          std::string* error) const override;
};

}  // namespace Mafia::Services::Serialization
