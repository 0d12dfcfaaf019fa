#pragma once
// The read-only view of a reply envelope. Its slots are named get_code/get_message because the
// envelope records keep `code` and `message` as data members, under the JSON keys' names.

#include "Scripts/Domain/Enums/ApiResultCode.hpp"

#include <optional>
#include <string>

namespace Mafia::WebApi::Infrastructure {

class IResult {
public:
    virtual ~IResult() = default;
    virtual Domain::Enums::ApiResultCode get_code() const = 0;
    virtual std::optional<std::string> get_message() const = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
