#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"

#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/monotonic_resource.hpp>

namespace Mafia::Services::Serialization {

std::string DefaultJsonSerializerService::SerializeModel(const void* model, const detail::JsonTypeOps& type,
                                                         bool /*prettyPrint: output is always compact*/) const {
    std::string out;
    try {
        out.reserve(256);
        JsonWriter writer(out);
        type.write(writer, model);
    } catch (const std::exception&) {
        out.clear();  // only out of memory can get here; the caller gets no half text
    }
    return out;
}

bool DefaultJsonSerializerService::DeserializeModel(std::string_view json, void* model, const detail::JsonTypeOps& type,
                                                    std::string* error) const {
    try {
        // The document lives only for this call: a bump arena, first from the stack.
        unsigned char arena[8192];
        boost::json::monotonic_resource resource(arena, sizeof arena);
        boost::json::value document(&resource);
        if (!ParseJson(json, document, error)) return false;
        JsonReadContext context;
        bool ok = false;
        if (document.is_null())
            ok = context.Fail("the value is null");
        else
            ok = type.read(document, model, context);
        if (!ok && error != nullptr) *error = context.Describe();
        return ok;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = std::string("JSON text could not be read: ") + e.what();
        return false;
    }
}

}  // namespace Mafia::Services::Serialization
