#pragma once

#include "Scripts/WebApi/Account/IAccountApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Account {

class AccountApi final : public IAccountApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    AccountApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
               std::shared_ptr<Infrastructure::IUrlService> urls,
               std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
               std::shared_ptr<Services::Serialization::ISerializerService> serializer,
               std::shared_ptr<engine::net::HttpClient> http);

    engine::Job GetAccountData(Callback<Models::GetAccountDataApiOutput> callback) override;
    engine::Job SetAge(bool underSixteen, Callback<> callback) override;
    engine::Job SetAvatar(std::int32_t avatar, Callback<> callback) override;
    engine::Job SetFrame(std::int32_t frame, Callback<> callback) override;
    engine::Job SetCrown(std::int32_t crown, Callback<> callback) override;
    engine::Job AcceptRules(Callback<> callback) override;
    engine::Job SetDisplayName(Text displayName, Callback<> callback) override;
    engine::Job ChangeDisplayName(Text displayName, Callback<> callback) override;
    engine::Job SetProfile(Text displayName, std::int32_t avatar, Services::Startup::Models::Gender gender,
                           std::int32_t persianDay, std::int32_t persianMonth, std::int32_t persianYear,
                           Callback<> callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Account
