#pragma once
// The read-only view of a finished REST request: what the transport and the reply envelope said.
// ServiceResponse copies it (isApiError becomes isServiceError there).

#include "Scripts/Domain/Enums/ApiResultCode.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Infrastructure {

class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;
    // The transport's error text, or the envelope's message when its code is not Ok; null when neither.
    virtual std::optional<std::string> errorMessage() const = 0;
    virtual std::int64_t httpStatusCode() const = 0;                 // 0 when no reply came
    virtual bool isApiError() const = 0;                             // the envelope's code is not Ok
    virtual bool isHttpError() const = 0;                            // a reply with status 400 or above
    virtual bool isNetworkError() const = 0;                         // no usable reply
    virtual bool isSucceeded() const = 0;                            // status 200 and code Ok
    virtual Domain::Enums::ApiResultCode resultCode() const = 0;     // Ok also when nothing was decoded
    // A reply larger than the client reads: not a network error; nothing of it was kept.
    virtual bool isReplyTooLarge() const = 0;
    virtual std::int64_t replySize() const = 0;                      // of such a reply, at least; else 0
};

}  // namespace Mafia::WebApi::Infrastructure
