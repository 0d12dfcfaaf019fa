/*
 * Declares the users service that sits between the web API and the callers of IUsersService. Its
 * state is just the services it was given, set once in the constructor, so calls leave nothing
 * behind for one another.
 */
#pragma once

#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Users/IUsersService.hpp"
#include "Scripts/WebApi/Users/IUsersApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Users {

class UsersService final : public IUsersService {
public:
    using Inject = engine::Inject<WebApi::Users::IUsersApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Badge::IBadgeService>;
    // Takes its services in the order in which Inject lists them, and throws std::invalid_argument
    // when one is null.
    UsersService(std::shared_ptr<WebApi::Users::IUsersApi> api,
                 std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                 std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                 std::shared_ptr<Badge::IBadgeService> badges);

    engine::Job GetStats(std::optional<std::int64_t> userId,
                         Infrastructure::ServiceCallback<Models::GetStatsServiceOutput> callback) override;
    engine::Job FindByUniqueCode(
        std::string uniqueCode,
        Infrastructure::ServiceCallback<Models::FindByUniqCodeServiceOutput> callback) override;

private:
    // Not static, because a group's badge text is decoded through _badges.
    Models::GetStatsServiceOutput MapStats(const WebApi::Users::Models::GetStatsApiOutput& reply) const;

    // The reachability checker and the response handler, bundled once and passed to
    // ServiceCall::Run by both operations.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Users::IUsersApi> _api;
    std::shared_ptr<Badge::IBadgeService> _badges;
};

}  // namespace Mafia::Services::Users
