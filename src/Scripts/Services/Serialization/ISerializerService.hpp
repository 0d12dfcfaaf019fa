#pragma once
// The application's JSON serializer: REST bodies and replies, stored records, hub messages.
//
//   std::string body = serializer.Serialize(input);                          // compact text
//   std::optional<Result<Output>> reply = serializer.Deserialize<Result<Output>>(text, &error);
//
// Serialize and Deserialize are templates over the model type; the code that walks a model
// lives in "Scripts/Services/Serialization/JsonCodec.hpp", which the .cpp file that calls them
// must include (this header stays light so that holding an ISerializerService costs nothing).
// Without it the call does not compile ("incomplete type JsonTypeOpsOf<T>").
//
// The rules (JsonCodec.hpp has the details and the supported member types):
// - A model is a struct whose public data members are listed with BOOST_DESCRIBE_STRUCT (or
//   BOOST_DESCRIBE_CLASS) beside it; the JSON keys are the member names. List the members in
//   declaration order: that is the order they are written in. Only listed members travel;
//   computed values are functions and never do.
// - Reading: a key fills the member of exactly its name, else the first member whose name
//   equals it ignoring ASCII case; keys are taken in the order of the text; a key that fits
//   no member is skipped; a JSON null or a missing key leaves the member as the model's
//   default constructor made it.
// - Writing: a member that is null (an empty std::optional, an empty RawJson) is left out;
//   the output is always compact, whatever prettyPrint says.
// - Text that is not valid JSON (malformed, truncated, not UTF-8), a top-level null, or a
//   value that does not fit its member (a string for an integer, 1.5 or 2^40 for an int32 ...)
//   fails the whole call: Deserialize returns nullopt and, when `error` is given, a text
//   naming the place ("$.players[3].role: ..."). Nothing is thrown.

#include <boost/json/fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Mafia::Services::Serialization {

class JsonWriter;
class JsonReadContext;

namespace detail {
// How to write and read one model type; made per type by JsonCodec.hpp.
struct JsonTypeOps {
    void (*write)(JsonWriter& writer, const void* model);
    bool (*read)(const boost::json::value& json, void* model, JsonReadContext& context);
};
template <class T>
struct JsonTypeOpsOf;  // defined in JsonCodec.hpp
}  // namespace detail

class ISerializerService {
public:
    virtual ~ISerializerService() = default;

    template <class T>
    std::string Serialize(const T& model, bool prettyPrint = false) const {
        return SerializeModel(&model, detail::JsonTypeOpsOf<T>::ops, prettyPrint);
    }

    template <class T>
    std::optional<T> Deserialize(std::string_view json, std::string* error = nullptr) const {
        std::optional<T> model(std::in_place);
        if (!DeserializeModel(json, &*model, detail::JsonTypeOpsOf<T>::ops, error)) model.reset();
        return model;
    }

protected:
    // The type-erased core behind the two templates, in the same order.
    virtual std::string SerializeModel(const void* model, const detail::JsonTypeOps& type,
                                       bool prettyPrint) const = 0;
    virtual bool DeserializeModel(std::string_view json, void* model, const detail::JsonTypeOps& type,
                                  std::string* error) const = 0;
};

}  // namespace Mafia::Services::Serialization
