#pragma once
// The player's three sound volumes, kept on the server and copied into the account.
//
// SetSoundsVolume returns a job that, once run, tests the internet, sends the volumes and calls
// the callback exactly once; after the callback, and only when the reply succeeded with code
// Ok, the account's soundEffectVolume, musicVolume and narratorVolume take the values sent.

#include "Scripts/Services/Infrastructure/ServiceCall.hpp"

#include "engine/Job.hpp"

namespace Mafia::Services::Settings {

class IMafiaSettingsService {
public:
    virtual ~IMafiaSettingsService() = default;

    virtual engine::Job SetSoundsVolume(float soundEffect, float music, float narator,
                                        Infrastructure::ServiceCallback<> callback) = 0;
};

}  // namespace Mafia::Services::Settings
