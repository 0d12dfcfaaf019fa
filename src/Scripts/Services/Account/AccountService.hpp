/*
 * Implements IAccountService over four shared services: the account API, the reply handler, the
 * internet check and the token store. It keeps one piece of state of its own, the account object,
 * which set_data must supply before a successful setter has anything to change. The token pair is
 * not kept here but asked of the token store at each judgement, so a sign-in or refresh stored
 * there counts at once.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/WebApi/Account/IAccountApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Account {

class AccountService final : public IAccountService {
public:
    using Inject = engine::Inject<WebApi::Account::IAccountApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, UserToken::IUserTokenService>;
    // The parameters stand in the order of the Inject list above; a change to one must be made in
    // the other. Throws std::invalid_argument when any of them is null.
    AccountService(std::shared_ptr<WebApi::Account::IAccountApi> api,
                   std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                   std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                   std::shared_ptr<UserToken::IUserTokenService> tokens);

    // Gives out the shared object itself, not a copy, so holders see later changes by the setters.
    // After set_data with another object, earlier holders keep the old one and no longer see them.
    std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> data() const override { return _data; }
    void set_data(std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> value) override;
    bool isLoggedIn() const override;
    void LogOut() override;

    engine::Job SetAvatar(std::int32_t avatar, Infrastructure::ServiceCallback<> callback) override;
    engine::Job SetFrame(std::int32_t frame, Infrastructure::ServiceCallback<> callback) override;
    engine::Job SetCrown(std::int32_t crown, Infrastructure::ServiceCallback<> callback) override;
    engine::Job AcceptRules(Infrastructure::ServiceCallback<> callback) override;
    engine::Job SetDisplayName(std::string displayName, Infrastructure::ServiceCallback<> callback) override;
    engine::Job ChangeDisplayName(std::string displayName, Infrastructure::ServiceCallback<> callback) override;
    engine::Job SetProfile(std::string displayName, std::int32_t avatar, Startup::Models::Gender gender,
                           std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                           Infrastructure::ServiceCallback<> callback) override;

    OAuthTokensValidationResult ValidateTokens(std::int32_t expireThreshold) const override;

private:
    using AccountUpdate = std::function<void(Startup::Models::AccountDetailsServiceOutput&)>;
    // The hooks of a setter: after the callback, and only when the reply succeeded and the
    // account object exists, the update runs on it.
    Infrastructure::ServiceCallHooks<> AfterSuccess(AccountUpdate update);

    // The internet check and the reply handler, passed to ServiceCall::Run by every setter.
    Infrastructure::ServiceCallContext _call;
    // Request lambdas copy this pointer, which keeps the API alive for as long as their job
    // exists.
    std::shared_ptr<WebApi::Account::IAccountApi> _api;
    std::shared_ptr<UserToken::IUserTokenService> _tokens;
    // Null until set_data is called, and null again if it is given null; AfterSuccess tests for
    // this before each update.
    std::shared_ptr<Startup::Models::AccountDetailsServiceOutput> _data;
};

}  // namespace Mafia::Services::Account
