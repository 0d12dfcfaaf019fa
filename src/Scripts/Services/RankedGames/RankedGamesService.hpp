/*
 * Declares the ranked games service, which combines the shared call context with the ranked games
 * API and remembers the latest search. The constructor throws std::invalid_argument when any of
 * its three dependencies is null, so the operations use them without testing.
 */
#pragma once

#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "Scripts/WebApi/RankedGames/IRankedGamesApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::RankedGames {

class RankedGamesService final : public IRankedGamesService {
public:
    using Inject = engine::Inject<WebApi::RankedGames::IRankedGamesApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    RankedGamesService(std::shared_ptr<WebApi::RankedGames::IRankedGamesApi> api,
                       std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                       std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    // Hands out the stored object itself, not a copy: a change made through the pointer is seen by
    // all who hold it.
    std::shared_ptr<Models::StartSearchServiceOutput> searchingData() const override { return _searchingData; }
    void set_searchingData(std::shared_ptr<Models::StartSearchServiceOutput> value) override;

    engine::Job StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                            Callback<Models::StartSearchServiceOutput> callback) override;
    engine::Job GetSetups(Callback<std::vector<Models::RankedGameSetupServiceOutput>> callback) override;
    engine::Job StopSearch(Callback<> callback) override;
    engine::Job JoinAsModerator(std::string gameId, Callback<> callback) override;

private:
    // Reachability checker and response handler, passed to ServiceCall::Run by every operation.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::RankedGames::IRankedGamesApi> _api;
    // Written by the setter and by a successful StartSearch.
    std::shared_ptr<Models::StartSearchServiceOutput> _searchingData;
};

}  // namespace Mafia::Services::RankedGames
