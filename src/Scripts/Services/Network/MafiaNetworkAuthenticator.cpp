/*
 * Runs the client's side of the authentication exchange as callbacks on the networking client.
 * Starting registers a response handler, authenticating sends one request built from the services'
 * current data, and the response either accepts or rejects the client; stopping removes the
 * handler again.
 */
#include "Scripts/Services/Network/MafiaNetworkAuthenticator.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Network/AuthenticationMessages.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Services::Network {

void MafiaNetworkAuthenticator::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &MafiaNetworkAuthenticator::Construct);
}

void MafiaNetworkAuthenticator::Construct(std::shared_ptr<Account::IAccountService> accountService,
                                          std::shared_ptr<UserToken::IUserTokenService> userTokenService) {
    _accountService = std::move(accountService);
    _userTokenService = std::move(userTokenService);
}

void MafiaNetworkAuthenticator::OnStartClient(engine::net::NetworkClient& client) {
    // The handler holds this object and the client without owning them, so it must not outlive
    // either; OnStopClient takes it out.
    client.RegisterHandler<AuthenticationResponseMessage>(
        [this, &client](const AuthenticationResponseMessage& message) { OnAuthResponseMessage(client, message); });
}

void MafiaNetworkAuthenticator::OnStopClient(engine::net::NetworkClient& client) {
    client.UnregisterHandler<AuthenticationResponseMessage>();
}

// Missing data does not hold the request back: without a token or account data it goes out with an
// empty token, an empty name and user id 0, and the server's answer decides.
void MafiaNetworkAuthenticator::OnClientAuthenticate(engine::net::NetworkClient& client) {
    AuthenticationRequestMessage request;
    const auto tokens = _userTokenService ? _userTokenService->tokens() : nullptr;
    if (tokens && tokens->accessToken) request.AccessToken = *tokens->accessToken;
    if (const auto data = _accountService ? _accountService->data() : nullptr) {
        request.DisplayName = data->displayName();
        request.UserId = data->userId;
    }
    client.Send(request);
}

void MafiaNetworkAuthenticator::OnAuthResponseMessage(engine::net::NetworkClient& client,
                                                      const AuthenticationResponseMessage& message) {
    engine().log().Info("Authentication Response: " + MessageResultCodeName(message.Code) +
                        "\nmessage: " + message.Message);
    // Codes outside the enum land in the else branch too, so a 300 rejects just as GeneralError
    // does.
    if (message.Code == MessageResultCode::Ok)
        client.Accept();
    else
        client.Reject();  // stops the client, which raises onStopClient
}

}  // namespace Mafia::Services::Network
