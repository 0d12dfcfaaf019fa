/*
 * Applies the reactions shared by all service replies: it logs, drops a rejected access token and
 * calls the handler slot that fits. Handle tests the HTTP status before the result code, and its
 * return value tells whether the response was dealt with here.
 */
#include "Scripts/Services/Infrastructure/ResponsePreprocessorService.hpp"

#include <string>

namespace Mafia::Services::Infrastructure {

using Domain::Enums::ApiResultCode;

ResponsePreprocessorService::ResponsePreprocessorService(std::shared_ptr<UserToken::IUserTokenService> userTokenService,
                                                         std::shared_ptr<engine::EngineLog> log)
    : _userTokenService(std::move(userTokenService)), _log(std::move(log)) {}

// Shared by the 401 status and the InvalidToken code. The token is invalidated before the handler
// runs, so the handler must not count on it still being valid.
void ResponsePreprocessorService::InvalidateAccessToken() {
    _log->Info("Invalidate AccessToken");
    _userTokenService->InvalidateAccessToken();
    if (onInvalidateAccessToken) onInvalidateAccessToken();
}

// The first test that matches decides.
bool ResponsePreprocessorService::Handle(const ServiceResponse<>& serviceResponse) {
    // Nothing of such a reply was read; its page says so, and the size is kept here.
    if (serviceResponse.isReplyTooLarge)
        _log->Error("A reply of the server was too large: " + std::to_string(serviceResponse.replySize) +
                    " bytes at least (" + serviceResponse.errorMessage.value_or("") + ")");
    // A 401 carrying GeneralError ends here: the token is invalidated and onGeneralError is not
    // called.
    if (serviceResponse.httpStatusCode == 401) {
        InvalidateAccessToken();
        return true;
    }
    switch (serviceResponse.resultCode) {
        case ApiResultCode::GeneralError:
            _log->Info("General Error");
            if (onGeneralError) onGeneralError(serviceResponse.errorMessage.value_or(std::string()));
            return true;
        case ApiResultCode::YouAreNotInGroup:
            _log->Info("You are not in the group");
            if (onYouAreNotInGroup) onYouAreNotInGroup();
            return true;
        case ApiResultCode::InvalidToken:
            InvalidateAccessToken();
            return true;
        // Ok and codes without a global reaction stay unhandled, even after the size entry above
        // was logged.
        default:
            return false;
    }
}

}  // namespace Mafia::Services::Infrastructure
