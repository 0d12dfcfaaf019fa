#include "Scripts/WebApi/Acheivements/AchievementsApi.hpp"

#include "Scripts/WebApi/Acheivements/Models/ClaimAchievementServiceInput.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"

#include <utility>

namespace Mafia::WebApi::Achivments {

using Infrastructure::RestOperation;

AchievementsApi::AchievementsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                                 std::shared_ptr<Infrastructure::IUrlService> urls,
                                 std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                                 std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                                 std::shared_ptr<engine::net::HttpClient> http)
    : _transport(std::move(requests), std::move(urls), std::move(responses), std::move(serializer), std::move(http)) {}

engine::Job AchievementsApi::ClaimAchievement(Domain::Enums::AchievementType id, Callback<> callback) {
    return RestOperation::Post(_transport, "Achievements/ClaimAchievement",
                               Models::ClaimAchievementServiceInput{.type = id}, std::move(callback));
}

engine::Job AchievementsApi::GetAchievements(Callback<std::vector<Models::AchievementApiOutput>> callback) {
    return RestOperation::Get<std::vector<Models::AchievementApiOutput>>(_transport, "Achievements/GetAchievements", {},
                                                                         std::move(callback));
}

}  // namespace Mafia::WebApi::Achivments
