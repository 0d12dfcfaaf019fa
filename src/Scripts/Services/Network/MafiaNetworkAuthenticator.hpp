#pragma once
// The voice server's authentication exchange, beside the network manager: once the transport
// has connected it sends the signed-in player's access token, display name and user id, read
// at that moment; code 100 accepts the connection, any other stops the client. The token is
// never written to a log.

#include "engine/Object.hpp"
#include "engine/net/NetworkClient.hpp"

#include <memory>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::UserToken {
class IUserTokenService;
}

namespace Mafia::Services::Network {

struct AuthenticationResponseMessage;

class MafiaNetworkAuthenticator : public engine::Component, public engine::net::INetworkAuthenticator {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(std::shared_ptr<Account::IAccountService> accountService,
                   std::shared_ptr<UserToken::IUserTokenService> userTokenService);

    void OnStartClient(engine::net::NetworkClient& client) override;
    void OnStopClient(engine::net::NetworkClient& client) override;
    void OnClientAuthenticate(engine::net::NetworkClient& client) override;

private:
    void OnAuthResponseMessage(engine::net::NetworkClient& client, const AuthenticationResponseMessage& message);

    std::shared_ptr<Account::IAccountService> _accountService;
    std::shared_ptr<UserToken::IUserTokenService> _userTokenService;
};

}  // namespace Mafia::Services::Network
