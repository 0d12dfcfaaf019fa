#pragma once

#include "Scripts/Services/Infrastructure/IResponsePreprocessor.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Container.hpp"
#include "engine/Log.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Mafia::Services::Infrastructure {

// The global reactions: an invalid token (HTTP 401 or code InvalidToken), a general server
// error and the player's not being in a group. Each slot holds at most one handler, filled by
// the start-up flow; an empty slot is skipped and the response is still handled. Its log
// lines go to the platform log whatever the debug switch says.
class ResponsePreprocessorService final : public IResponsePreprocessor {
public:
    using Inject = engine::Inject<UserToken::IUserTokenService, engine::EngineLog>;
    ResponsePreprocessorService(std::shared_ptr<UserToken::IUserTokenService> userTokenService,
                                std::shared_ptr<engine::EngineLog> log);

    bool Handle(const ServiceResponse<>& serviceResponse) override;

    std::function<void(const std::string& errorText)> onGeneralError;
    std::function<void()> onInvalidateAccessToken;
    std::function<void()> onYouAreNotInGroup;

private:
    void InvalidateAccessToken();

    std::shared_ptr<UserToken::IUserTokenService> _userTokenService;
    std::shared_ptr<engine::EngineLog> _log;
};

}  // namespace Mafia::Services::Infrastructure
