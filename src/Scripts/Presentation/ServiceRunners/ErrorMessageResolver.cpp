/*
 * Chooses one text for a response by testing from the transport up to the result code; the first
 * match wins, so the order of the tests matters.
 */
#include "Scripts/Presentation/ServiceRunners/ErrorMessageResolver.hpp"

#include <algorithm>
#include <cctype>

namespace Mafia::Presentation::ServiceRunners {

std::string ErrorMessageResolver::Resolve(const Services::Infrastructure::ServiceResponse<>& r) const {
    using Domain::Enums::ApiResultCode;
    // The server answered, but with more than the client reads: no reachability problem.
    if (r.isReplyTooLarge) return ReplyTooLarge;
    if (r.isNetworkError) return r.isInternetNotReachable ? NoInternet : NoServer;
    // Tested before isHttpError, so a 503 gives this text even when the server sent a message.
    if (r.httpStatusCode == 503) return ServerUnavailable;
    if (r.isHttpError) {
        // An empty message counts as blank too, since all_of is true for an empty range.
        const bool hasMessage =
            r.errorMessage && !std::all_of(r.errorMessage->begin(), r.errorMessage->end(),
                                           [](unsigned char c) { return std::isspace(c) != 0; });
        if (r.resultCode == ApiResultCode::Error && hasMessage) return *r.errorMessage;
        return ServerSideError;
    }
    if (r.resultCode == ApiResultCode::ServerStopped) return r.errorMessage.value_or(std::string());
    return GeneralError;
}

}  // namespace Mafia::Presentation::ServiceRunners
