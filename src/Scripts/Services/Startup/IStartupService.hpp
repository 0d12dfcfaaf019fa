#pragma once
// The two documents every run begins with (the start-up data and the game data) and the
// device's push-notification token.
//
// Each operation returns a job; once run, it calls its callback exactly once. When the device
// has no network the callback gets an unreachable response at once and nothing is sent.
//
// GetGameData: the first successful reply creates `data` (and hands its account object to the
// account service); the callback's output is that object. Later replies update the same
// objects in place, raising their change events, and call back with no output: read `data`.
// GetStartupData: a successful reply also sets the server-time offset.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"
#include "Scripts/Services/Startup/Models/GetStartupDataServiceOutput.hpp"

#include "engine/Job.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Startup {

class IStartupService {
public:
    using GameDataResponse = Infrastructure::ServiceResponse<std::shared_ptr<Models::GetGameDataServiceOutput>>;
    using StartupDataResponse = Infrastructure::ServiceResponse<Models::GetStartupDataServiceOutput>;

    virtual ~IStartupService() = default;

    // Null until the first successful game-data reply.
    virtual std::shared_ptr<Models::GetGameDataServiceOutput> data() const = 0;
    virtual void set_data(std::shared_ptr<Models::GetGameDataServiceOutput> value) = 0;

    virtual engine::Job GetGameData(
        Infrastructure::ServiceCallback<std::shared_ptr<Models::GetGameDataServiceOutput>> callback) = 0;
    virtual engine::Job GetStartupData(Infrastructure::ServiceCallback<Models::GetStartupDataServiceOutput> callback) = 0;
    virtual engine::Job SetNotificationToken(std::string notificationToken,
                                             Infrastructure::ServiceCallback<> callback) = 0;
};

}  // namespace Mafia::Services::Startup
