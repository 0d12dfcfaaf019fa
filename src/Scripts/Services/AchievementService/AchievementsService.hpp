/*
 * Implements IAchievementsService with the achievements API and the shared request context. It has
 * no state beyond these dependencies, so nothing here needs refreshing after a claim.
 */
#pragma once

#include "Scripts/Services/AchievementService/IAchievementsService.hpp"
#include "Scripts/WebApi/Acheivements/IAchievementsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::AchievementService {

class AchievementsService final : public IAchievementsService {
public:
    using Inject = engine::Inject<WebApi::Achivments::IAchievementsApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker>;
    // Takes its dependencies in the order of the Inject list, and throws std::invalid_argument if
    // one is null.
    AchievementsService(std::shared_ptr<WebApi::Achivments::IAchievementsApi> api,
                        std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                        std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability);

    engine::Job ClaimAchievement(Domain::Enums::AchievementType type,
                                 Infrastructure::ServiceCallback<> callback) override;
    engine::Job GetAchievements(Infrastructure::ServiceCallback<Achievements> callback) override;

    // One reply row as the list gives it.
    static Models::AchievementServiceOutput Map(const WebApi::Achivments::Models::AchievementApiOutput& row);

private:
    // Passed to ServiceCall::Run for both operations.
    Infrastructure::ServiceCallContext _call;
    // Never null after construction; each request lambda holds its own copy of the pointer.
    std::shared_ptr<WebApi::Achivments::IAchievementsApi> _api;
};

}  // namespace Mafia::Services::AchievementService
