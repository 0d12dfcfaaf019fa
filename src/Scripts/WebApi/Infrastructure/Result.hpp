#pragma once
// A decoded reply envelope {"code": ..., "message": ..., "model": ...}.
//
//   Result<>          the envelope of the operations that return no model
//   Result<TPayload>  adds `model`, null when the envelope carries none
//
// Both are described for the serializer: keys "code", "message" and then "model".

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/WebApi/Infrastructure/IResult.hpp"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Mafia::WebApi::Infrastructure {

template <class TPayload = void>
class Result;

template <>
class Result<void> : public IResult {
public:
    Domain::Enums::ApiResultCode code = Domain::Enums::ApiResultCode::Ok;
    std::optional<std::string> message;

    Domain::Enums::ApiResultCode get_code() const override { return code; }
    std::optional<std::string> get_message() const override { return message; }
};

BOOST_DESCRIBE_STRUCT(Result<void>, (), (code, message))

template <class TPayload>
class Result : public Result<void> {
public:
    std::optional<TPayload> model;

    BOOST_DESCRIBE_CLASS(Result, (Result<void>), (model), (), ())
};

}  // namespace Mafia::WebApi::Infrastructure
