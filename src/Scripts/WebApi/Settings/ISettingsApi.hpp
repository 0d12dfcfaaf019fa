#pragma once
// The settings area of the game server: the player's sound volumes.
//
// The operation returns a job that, once run, sends its request and calls the callback
// exactly once with the response (failures in its flags); nothing is sent before that.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>

namespace Mafia::WebApi::Settings {

class ISettingsApi {
public:
    using Callback = std::function<void(Infrastructure::HttpResponse<>)>;

    virtual ~ISettingsApi() = default;

    // Note the order: sound effect, music, narrator.
    virtual engine::Job SetSoundsVolume(float soundEffect, float music, float narator, Callback callback) = 0;
};

}  // namespace Mafia::WebApi::Settings
