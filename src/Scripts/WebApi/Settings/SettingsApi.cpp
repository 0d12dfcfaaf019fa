#include "Scripts/WebApi/Settings/SettingsApi.hpp"

#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/Settings/Models/SetSoundsVolumeApiInput.hpp"

#include <utility>

namespace Mafia::WebApi::Settings {

using Infrastructure::RestOperation;

SettingsApi::SettingsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                         std::shared_ptr<Infrastructure::IUrlService> urls,
                         std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                         std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                         std::shared_ptr<engine::net::HttpClient> http)
    : _transport(std::move(requests), std::move(urls), std::move(responses), std::move(serializer), std::move(http)) {}

engine::Job SettingsApi::SetSoundsVolume(float soundEffect, float music, float narator, Callback callback) {
    return RestOperation::Post(
        _transport, "Settings/SetSoundsVolume",
        Setting::Models::SetSoundsVolumeApiInput{
            .musicVolume = music, .soundEffectVolume = soundEffect, .narratorVolume = narator},
        std::move(callback));
}

}  // namespace Mafia::WebApi::Settings
