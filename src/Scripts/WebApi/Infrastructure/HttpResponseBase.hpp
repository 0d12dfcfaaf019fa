#pragma once
// The response of a finished REST request: the transport's outcome and the decoded envelope.
// Built once from the finished web request and the serializer; read-only afterwards.
//
// Reading, in this order:
//   no reply (refused, unreachable, time-out)  isNetworkError, errorMessage = the transport's
//                                              text; the body is not read
//   a reply past the client's size limit       isReplyTooLarge (not a network error) with its
//                                              size, errorMessage = the transport's text
//   a status of 400 or above                   isHttpError, errorMessage = the transport's text
//                                              + ". DETAILS: " + the body; nothing is decoded
//   an empty body                              no flag, no message, code Ok
//   otherwise                                  the body is decoded as TResult: resultCode is its
//                                              code, isApiError when that is not Ok (errorMessage
//                                              = its message), isSucceeded when the status is
//                                              exactly 200 and the code Ok
// A body that is no envelope (malformed or truncated JSON, a JSON null, a value of the wrong
// type) is read like an empty body: not succeeded, no flag, no message, code Ok, no result.
//
// Deserializing TResult needs "Scripts/Services/Serialization/JsonCodec.hpp" in the .cpp that
// makes the response (see ISerializerService.hpp).

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponse.hpp"
#include "Scripts/WebApi/Infrastructure/IResult.hpp"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::net {
class WebRequest;
}

namespace Mafia::WebApi::Infrastructure {

namespace detail {
// The transport's part of the reading: everything up to the decoding of the body.
struct TransportReading {
    std::optional<std::string> errorMessage;
    std::int64_t httpStatusCode = 0;
    bool isHttpError = false;
    bool isNetworkError = false;
    bool isReplyTooLarge = false;
    std::int64_t replySize = 0;
    std::string_view body;  // what is to be decoded: empty when nothing is (it views the request)
};
TransportReading ReadTransport(const engine::net::WebRequest& request);
}  // namespace detail

template <class TResult>
class HttpResponseBase : public IHttpResponse {
    static_assert(std::is_base_of_v<IResult, TResult>, "TResult is an envelope record");

public:
    HttpResponseBase(const engine::net::WebRequest& request,
                     const Services::Serialization::ISerializerService& serializer) {
        detail::TransportReading reading = detail::ReadTransport(request);
        _errorMessage = std::move(reading.errorMessage);
        _httpStatusCode = reading.httpStatusCode;
        _isHttpError = reading.isHttpError;
        _isNetworkError = reading.isNetworkError;
        _isReplyTooLarge = reading.isReplyTooLarge;
        _replySize = reading.replySize;
        if (reading.body.empty()) return;
        try {
            _result = serializer.Deserialize<TResult>(reading.body);
        } catch (const std::exception&) {
            // The serializer reports bad text by returning nothing; should one throw all the
            // same, the reply is still read like an empty body rather than failing the operation.
            _result.reset();
        }
        if (!_result) return;
        const IResult& envelope = *_result;
        _resultCode = envelope.get_code();
        _isApiError = _resultCode != Domain::Enums::ApiResultCode::Ok;
        _isSucceeded = _httpStatusCode == 200 && !_isApiError;
        if (_isApiError) _errorMessage = envelope.get_message();
    }

    std::optional<std::string> errorMessage() const override { return _errorMessage; }
    std::int64_t httpStatusCode() const override { return _httpStatusCode; }
    bool isApiError() const override { return _isApiError; }
    bool isHttpError() const override { return _isHttpError; }
    bool isNetworkError() const override { return _isNetworkError; }
    bool isSucceeded() const override { return _isSucceeded; }
    Domain::Enums::ApiResultCode resultCode() const override { return _resultCode; }
    bool isReplyTooLarge() const override { return _isReplyTooLarge; }
    std::int64_t replySize() const override { return _replySize; }
    // The decoded envelope; empty when none was decoded.
    const std::optional<TResult>& result() const { return _result; }

private:
    std::optional<std::string> _errorMessage;
    std::int64_t _httpStatusCode = 0;
    bool _isApiError = false;
    bool _isHttpError = false;
    bool _isNetworkError = false;
    bool _isSucceeded = false;
    bool _isReplyTooLarge = false;
    std::int64_t _replySize = 0;
    Domain::Enums::ApiResultCode _resultCode = Domain::Enums::ApiResultCode::Ok;
    std::optional<TResult> _result;
};

}  // namespace Mafia::WebApi::Infrastructure
