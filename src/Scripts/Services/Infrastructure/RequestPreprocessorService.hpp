/*
 * Prepares an outgoing request by setting its time-out and headers from the stored tokens and the
 * device facts. Set reads the token anew for each request, so a token replaced between two
 * requests is used by the second.
 */
#pragma once

#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpPreprocessor.hpp"
#include "engine/Container.hpp"
#include "engine/platform/DeviceInfo.hpp"

#include <memory>

namespace Mafia::Services::Infrastructure {

// Decorates every REST request: the time-out, the access token, the content type and the
// device description.
class RequestPreprocessorService final : public WebApi::Infrastructure::IHttpPreprocessor {
public:
    // In seconds; Set applies it to each request before adding the headers.
    static constexpr int kTimeoutSeconds = 17;

    using Inject = engine::Inject<UserToken::IUserTokenService, engine::platform::DeviceInfo>;
    RequestPreprocessorService(std::shared_ptr<UserToken::IUserTokenService> userTokenService,
                               std::shared_ptr<engine::platform::DeviceInfo> deviceInfo);

    void Set(engine::net::WebRequest& request) override;

private:
    std::shared_ptr<UserToken::IUserTokenService> _userTokenService;
    std::shared_ptr<engine::platform::DeviceInfo> _deviceInfo;
};

}  // namespace Mafia::Services::Infrastructure
