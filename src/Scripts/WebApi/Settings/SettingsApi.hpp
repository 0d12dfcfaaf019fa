#pragma once

#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/Settings/ISettingsApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Settings {

class SettingsApi final : public ISettingsApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IUrlService,
                                  Infrastructure::IHttpResponseHandler, Services::Serialization::ISerializerService,
                                  engine::net::HttpClient>;
    SettingsApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                std::shared_ptr<Infrastructure::IUrlService> urls,
                std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                std::shared_ptr<engine::net::HttpClient> http);

    engine::Job SetSoundsVolume(float soundEffect, float music, float narator, Callback callback) override;

private:
    Infrastructure::RestTransport _transport;
};

}  // namespace Mafia::WebApi::Settings
