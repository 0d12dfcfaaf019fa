/*
 * Builds the start-up requests and hands each one to RestOperation, which reports through the
 * caller's callback. Two calls return the operation's job directly. The start-up data goes through
 * a local coroutine, because its query depends on a value read from the platform service. The
 * transport comes from the RestArea base, and the platform service is checked once, at
 * construction.
 */
#include "Scripts/WebApi/Startup/StartupApi.hpp"

#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Startup/Models/NotificationTokenApiInput.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace Mafia::WebApi::Startup {

using Infrastructure::RestOperation;

namespace {
// The platform number is asked for when the job first runs, not when it is made.
engine::Job GetStartupDataJob(Infrastructure::RestTransport transport,
                              std::shared_ptr<Services::Platform::IPlatformService> platform,
                              IStartupApi::Callback<Models::StartupDataApiOutput> callback) {
    // The query is a flat list in which a name is followed by its value: platform number 2 gives
    // {"Platform", "2"}.
    std::vector<std::string> query{"Platform", std::to_string(platform->GetPlatformNumber())};
    co_await RestOperation::Get<Models::StartupDataApiOutput>(std::move(transport), "Startup/GetStartupData",
                                                              std::move(query), std::move(callback));
}
}  // namespace

StartupApi::StartupApi(std::shared_ptr<const Infrastructure::RestTransport> transport,
                       std::shared_ptr<Services::Platform::IPlatformService> platform,
                       std::shared_ptr<Infrastructure::IPendingRequestService> /*pendingRequests*/)
    : RestArea(std::move(transport)),
      _platform(std::move(platform)) {
    // The member is tested, not the parameter, which is already null after the move. Past this
    // point the coroutine can dereference the service without a check.
    if (!_platform) throw std::invalid_argument("StartupApi: platform service is required");
}

engine::Job StartupApi::GetStartupData(Callback<Models::StartupDataApiOutput> callback) {
    // Transport and service go by value into the coroutine's frame, so the job does not reach back
    // into this object when it runs.
    return GetStartupDataJob(_transport, _platform, std::move(callback));
}

engine::Job StartupApi::GetGameData(Callback<Models::GetGameDataApiOutput> callback) {
    // The empty braces are the query: this request sends no parameters.
    return RestOperation::Get<Models::GetGameDataApiOutput>(_transport, "Startup/GetGameData", {},
                                                            std::move(callback));
}

engine::Job StartupApi::SetNotificationToken(std::optional<std::string> notificationToken, Callback<> callback) {
    return RestOperation::Post(_transport, "Startup/SetNotificationToken",
                               Models::NotificationTokenApiInput{.token = std::move(notificationToken)},
                               std::move(callback));
}

}  // namespace Mafia::WebApi::Startup
