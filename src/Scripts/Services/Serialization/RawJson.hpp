#pragma once
// A member that holds any JSON value as its compact text, for the few places whose shape is
// not fixed. Reading keeps the value's compact text ({"a":1}, [1,2], "x", 12.5, true);
// writing puts the text back in place unchanged. An empty text stands for null: such a
// member is left out when written, like any other null.
//
// Text put in by hand must be exactly one JSON value; Parse() checks it and makes it compact.

#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Serialization {

struct RawJson {
    std::string json;

    bool IsNull() const { return json.empty() || json == "null"; }
    bool operator==(const RawJson&) const = default;

    // nullopt when `text` is not one valid JSON value.
    static std::optional<RawJson> Parse(std::string_view text);
};

}  // namespace Mafia::Services::Serialization
