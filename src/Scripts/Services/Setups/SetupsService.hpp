/*
 * Declares the setups service, which holds only its shared dependencies and no setups, so each
 * GetSetups asks the API again. Inject must list the same types in the same order as the
 * constructor's parameters.
 */
#pragma once

#include "Scripts/Services/Setups/ISetupsService.hpp"
#include "Scripts/WebApi/Setups/ISetupsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Setups {

class SetupsService final : public ISetupsService {
public:
    using Inject = engine::Inject<WebApi::Setups::ISetupsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    // Throws std::invalid_argument when any of the three pointers is null.
    SetupsService(std::shared_ptr<WebApi::Setups::ISetupsApi> api,
                  std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                  std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    engine::Job GetSetups(Callback<std::vector<Models::SetupServiceOutput>> callback) override;
    engine::Job Add(std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                    Callback<> callback) override;
    engine::Job Edit(std::int64_t id, std::string title, std::vector<Domain::Enums::RolePlayingGameRole> roles,
                     Callback<> callback) override;

private:
    // Pairs the reachability checker with the response handler; all three operations hand it to
    // ServiceCall::Run.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Setups::ISetupsApi> _api;
};

}  // namespace Mafia::Services::Setups
