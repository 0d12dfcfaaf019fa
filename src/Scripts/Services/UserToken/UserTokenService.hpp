#pragma once
// The token store over the repository. When it is made it takes the first stored pair; when
// none is stored it moves the pair of the two older preference texts "AccessToken" and
// "RefreshToken" (empty when missing) into a new record that expires one second from
// ServerTime::now. The older texts are left in place and never read again while a record
// exists. Tokens never reach the log.

#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace engine::platform {
class Preferences;
}
namespace Mafia::DataAccess {
class IRepository;
}

namespace Mafia::Services::UserToken {

class UserTokenService final : public IUserTokenService {
public:
    using Inject = engine::Inject<DataAccess::IRepository, engine::platform::Preferences>;
    UserTokenService(std::shared_ptr<DataAccess::IRepository> repository,
                     std::shared_ptr<engine::platform::Preferences> preferences);

    std::shared_ptr<Domain::Account::OAuthTokens> tokens() const override { return _tokens; }
    void set_tokens(std::shared_ptr<Domain::Account::OAuthTokens> value) override { _tokens = std::move(value); }
    void InvalidateAccessToken() override;
    void Set(std::optional<std::string> accessToken, std::optional<std::string> refreshToken,
             const Core::Time::DateTime& currentTime, std::int32_t expireDuration) override;
    bool Expired(const Core::Time::DateTime& currentTime, std::int32_t expireThreshold) const override;

private:
    std::shared_ptr<DataAccess::IRepository> _repository;
    std::shared_ptr<Domain::Account::OAuthTokens> _tokens;
};

}  // namespace Mafia::Services::UserToken
