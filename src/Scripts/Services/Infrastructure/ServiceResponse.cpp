/*
 * Builds the untyped part of a service response: from a finished request, as a ready-made success,
 * or marked as never sent. The typed response reuses all three and adds its output.
 */
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"

namespace Mafia::Services::Infrastructure {

ServiceResponse<void>::ServiceResponse(const WebApi::Infrastructure::IHttpResponse& response)
    : errorMessage(response.errorMessage()),
      httpStatusCode(response.httpStatusCode()),
      isHttpError(response.isHttpError()),
      isNetworkError(response.isNetworkError()),
      isReplyTooLarge(response.isReplyTooLarge()),
      replySize(response.replySize()),
      isServiceError(response.isApiError()),
      isSucceeded(response.isSucceeded()),
      resultCode(response.resultCode()) {}

// A default response already has code Ok but status 0 and isSucceeded false, so code Ok alone does
// not mean success.
ServiceResponse<void> ServiceResponse<void>::CreateSucceededResponse() {
    ServiceResponse response;
    response.resultCode = Domain::Enums::ApiResultCode::Ok;
    response.httpStatusCode = 200;
    response.isSucceeded = true;
    return response;
}

ServiceResponse<void>& ServiceResponse<void>::MarkAsUnreachableInternet() {
    isInternetNotReachable = true;
    // Set as well, so a caller that tests only isNetworkError also catches the offline case.
    isNetworkError = true;
    return *this;
}

}  // namespace Mafia::Services::Infrastructure
