#pragma once
// The JSON round trip every decoded model must survive: what the client writes of a model it
// has read, it reads back to the same text.

#include "FuzzSupport.hpp"

#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <optional>
#include <string>

namespace Fuzz {

inline const Mafia::Services::Serialization::ISerializerService& Serializer() {
    static const Mafia::Services::Serialization::DefaultJsonSerializerService serializer;
    return serializer;
}

// Reads the text as T; when it reads, writes it, reads that back and writes it again: both
// writings must agree. The model read, if any.
template <class T>
std::optional<T> DecodeAndRoundTrip(std::string_view text) {
    const auto& serializer = Serializer();
    auto model = serializer.Deserialize<T>(text);
    if (!model) return model;
    const std::string written = serializer.Serialize(*model);
    std::string error;
    const auto again = serializer.Deserialize<T>(written, &error);
    if (!again) std::fprintf(stderr, "written text does not read back (%s): %s\n", error.c_str(), written.c_str());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(serializer.Serialize(*again) == written);
    return model;
}

}  // namespace Fuzz
