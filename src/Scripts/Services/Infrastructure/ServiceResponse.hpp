#pragma once
// The result of every service operation. Services never throw to their callers: they call back
// once with a ServiceResponse whose flags say what happened. Callers test isHandled (the global
// reactions already dealt with it), then isSucceeded, then particular result codes.
//
//   ServiceResponse<>        the flags only
//   ServiceResponse<T>       the flags and `output`, the service's output model or null
//
// ServiceResponse<T> derives from ServiceResponse<>, so a typed response can be passed where
// the plain one is expected. Both are plain values, copied freely.

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponse.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Mafia::Services::Infrastructure {

template <class T = void>
class ServiceResponse;

template <>
class ServiceResponse<void> {
public:
    std::optional<std::string> errorMessage;  // the transport's text or the server's message
    std::int64_t httpStatusCode = 0;          // 0 when no reply arrived
    bool isHandled = false;                   // the global reactions have dealt with it
    bool isHttpError = false;
    bool isInternetNotReachable = false;      // never sent: the device has no network
    bool isNetworkError = false;              // no usable reply
    bool isReplyTooLarge = false;             // a reply larger than the client reads (not a network error)
    std::int64_t replySize = 0;               // the size of such a reply, at least
    bool isServiceError = false;              // the envelope's code is not Ok
    bool isSucceeded = false;
    Domain::Enums::ApiResultCode resultCode = Domain::Enums::ApiResultCode::Ok;

    // All flags false, status 0, code Ok, no message.
    ServiceResponse() = default;
    // From a finished request: message, status, isApiError (as isServiceError), isHttpError,
    // isNetworkError, isReplyTooLarge with its size, isSucceeded and the code;
    // isInternetNotReachable and isHandled stay false.
    explicit ServiceResponse(const WebApi::Infrastructure::IHttpResponse& response);

    // Code Ok, status 200, isSucceeded; every other flag false.
    static ServiceResponse CreateSucceededResponse();

    // Sets isInternetNotReachable and isNetworkError; returns this same response.
    ServiceResponse& MarkAsUnreachableInternet();
    void Handle(bool value) { isHandled = value; }
};

template <class T>
class ServiceResponse : public ServiceResponse<void> {
public:
    std::optional<T> output;

    ServiceResponse() = default;
    explicit ServiceResponse(std::optional<T> output) : output(std::move(output)) {}
    ServiceResponse(const WebApi::Infrastructure::IHttpResponse& response, std::optional<T> output)
        : ServiceResponse<void>(response), output(std::move(output)) {}
    // Re-types a response, keeping all its flags (isHandled and isInternetNotReachable too).
    ServiceResponse(const ServiceResponse<void>& response, std::optional<T> output)
        : ServiceResponse<void>(response), output(std::move(output)) {}

    static ServiceResponse CreateSucceededResponse(std::optional<T> output) {
        return ServiceResponse(ServiceResponse<void>::CreateSucceededResponse(), std::move(output));
    }

    ServiceResponse& MarkAsUnreachableInternet() {
        ServiceResponse<void>::MarkAsUnreachableInternet();
        return *this;
    }
};

}  // namespace Mafia::Services::Infrastructure
