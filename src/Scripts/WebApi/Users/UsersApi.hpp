/*
 * Implements the users interface with GET requests over the transport that RestArea holds, adding
 * no state.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestArea.hpp"
#include "Scripts/WebApi/Users/IUsersApi.hpp"

#include <memory>

namespace Mafia::WebApi::Users {

// Sends no bodies, so it holds no serializer.
class UsersApi final : public IUsersApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    // Both look-ups deliver the same payload type, so one callback can serve either.
    engine::Job GetStats(std::optional<std::int64_t> userId, Callback<Models::GetStatsApiOutput> callback) override;
    engine::Job FindByUniqueCode(std::string uniqCode, Callback<Models::GetStatsApiOutput> callback) override;
};

}  // namespace Mafia::WebApi::Users
