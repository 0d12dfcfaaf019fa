/*
 * Declares the volume service that the container builds from four shared dependencies. Inject
 * names their types in the order of the constructor's parameters, so the two lists must change
 * together.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Settings/IMafiaSettingsService.hpp"
#include "Scripts/WebApi/Settings/ISettingsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Settings {

class MafiaSettingsService final : public IMafiaSettingsService {
public:
    using Inject = engine::Inject<WebApi::Settings::ISettingsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService>;
    // Throws std::invalid_argument when any of the four pointers is null, so the methods use them
    // without further tests.
    MafiaSettingsService(std::shared_ptr<WebApi::Settings::ISettingsApi> api,
                         std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                         std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                         std::shared_ptr<Account::IAccountService> account);

    engine::Job SetSoundsVolume(float soundEffect, float music, float narator,
                                Infrastructure::ServiceCallback<> callback) override;

private:
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Settings::ISettingsApi> _api;
    // Written to only after a reply that succeeded with code Ok.
    std::shared_ptr<Account::IAccountService> _account;
};

}  // namespace Mafia::Services::Settings
