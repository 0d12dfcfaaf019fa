#pragma once
// The start-up area of the game server: the start-up data, the game data and the device's
// push-notification token.
//
// Each operation returns a job that, once run, sends its request and calls the callback
// exactly once with the response (failures in its flags); nothing is sent before that.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Startup/Models/GetGameDataApiOutput.hpp"
#include "Scripts/WebApi/Startup/Models/StartupDataApiOutput.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <optional>
#include <string>

namespace Mafia::WebApi::Startup {

class IStartupApi {
public:
    template <class TPayload = void>
    using Callback = std::function<void(Infrastructure::HttpResponse<TPayload>)>;

    virtual ~IStartupApi() = default;

    // GET with the one query pair "Platform" = the build's store platform number, read when
    // the job first runs.
    virtual engine::Job GetStartupData(Callback<Models::StartupDataApiOutput> callback) = 0;
    virtual engine::Job GetGameData(Callback<Models::GetGameDataApiOutput> callback) = 0;
    // No token posts {}.
    virtual engine::Job SetNotificationToken(std::optional<std::string> notificationToken, Callback<> callback) = 0;
};

}  // namespace Mafia::WebApi::Startup
