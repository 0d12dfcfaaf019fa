/*
 * Sorts a finished web request's result into the transport flags, error text and body that
 * HttpResponseBase starts from. At most one flag is set, since all three compare the same result
 * value.
 */
#include "Scripts/WebApi/Infrastructure/HttpResponseBase.hpp"

#include "engine/net/WebRequest.hpp"

namespace Mafia::WebApi::Infrastructure::detail {

TransportReading ReadTransport(const engine::net::WebRequest& request) {
    TransportReading reading;
    reading.httpStatusCode = static_cast<std::int64_t>(request.responseCode());
    reading.isNetworkError = request.result() == engine::net::WebRequestResult::ConnectionError;
    reading.isHttpError = request.result() == engine::net::WebRequestResult::ProtocolError;
    reading.isReplyTooLarge = request.result() == engine::net::WebRequestResult::ReplyTooLarge;
    if (reading.isReplyTooLarge) {
        reading.replySize = static_cast<std::int64_t>(request.tooLargeSize());
        reading.errorMessage = request.error();
    } else if (reading.isNetworkError) {
        reading.errorMessage = request.error();
    } else if (reading.isHttpError) {
        reading.errorMessage = request.error() + ". DETAILS: " + request.downloadText();
    } else {
        // This is the one branch that fills body, so error replies reach the caller with nothing
        // to decode. The view must be used while the request is alive.
        reading.body = request.downloadText();
    }
    return reading;
}

}  // namespace Mafia::WebApi::Infrastructure::detail
