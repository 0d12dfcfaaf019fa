/*
 * Declares the REST-backed form of the ranked-games interface; callers can hold it as
 * IRankedGamesApi, while RestArea supplies the construction and the transport.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/RankedGames/IRankedGamesApi.hpp"

#include <memory>

namespace Mafia::WebApi::RankedGames {

class RankedGamesApi final : public IRankedGamesApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // customSetupId may be empty; the reply's payload is the list of guides.
    engine::Job StartSearch(Domain::Enums::SetupType setupType, std::optional<std::int32_t> customSetupId,
                            Callback<Models::StartSearchingServiceOutput> callback) override;
    engine::Job GetSetups(Callback<std::vector<Models::RankedGameSetupApiOutput>> callback) override;
    engine::Job StopSearch(Callback<> callback) override;
    // The callback gets a response without a payload.
    engine::Job JoinAsModerator(std::string gameId, Callback<> callback) override;
};

}  // namespace Mafia::WebApi::RankedGames
