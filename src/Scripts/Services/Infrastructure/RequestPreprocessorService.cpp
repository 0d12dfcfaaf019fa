#include "Scripts/Services/Infrastructure/RequestPreprocessorService.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "engine/net/WebRequest.hpp"

namespace Mafia::Services::Infrastructure {

RequestPreprocessorService::RequestPreprocessorService(std::shared_ptr<UserToken::IUserTokenService> userTokenService,
                                                       std::shared_ptr<engine::platform::DeviceInfo> deviceInfo)
    : _userTokenService(std::move(userTokenService)), _deviceInfo(std::move(deviceInfo)) {}

void RequestPreprocessorService::Set(engine::net::WebRequest& request) {
    // Every build applies the time-out: a request never waits forever.
    request.set_timeout(kTimeoutSeconds);
    // Without a stored access token the request still goes out, with a bare "Bearer ".
    std::string accessToken;
    if (auto tokens = _userTokenService->tokens(); tokens && tokens->accessToken) accessToken = *tokens->accessToken;
    request.SetRequestHeader("Authorization", "Bearer " + accessToken);
    request.SetRequestHeader("Content-type", "application/json; charset=UTF-8");
    request.SetRequestHeader("User-Agent", _deviceInfo->deviceModel() + "; " + _deviceInfo->operatingSystem());
}

}  // namespace Mafia::Services::Infrastructure
