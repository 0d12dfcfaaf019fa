/*
 * Declares a voice-server client that builds its own transport from injected parts, so its base
 * address stays apart from that of other API areas.
 */
#pragma once

#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"
#include "Scripts/WebApi/VoiceServer/IVoiceServerApi.hpp"

#include "engine/Container.hpp"

#include <memory>
#include <string>

namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::WebApi::VoiceServer {

class VoiceServerApi final : public IVoiceServerApi {
public:
    using Inject = engine::Inject<Infrastructure::IHttpRequest, Infrastructure::IHttpResponseHandler,
                                  Services::Serialization::ISerializerService, Services::Debugger::IDebuggerService,
                                  engine::net::HttpClient>;
    VoiceServerApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                   std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                   std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                   std::shared_ptr<Services::Debugger::IDebuggerService> debugger,
                   std::shared_ptr<engine::net::HttpClient> http);
    // Declared here and defaulted in the source file, where BaseUrl is a complete type.
    ~VoiceServerApi() override;

    void CreateUrl(const std::string& url) override;
    engine::Job ServerReady(std::string instanceId, Callback callback) override;

private:
    // Only declared here, which keeps the URL rule private to the source file.
    class BaseUrl;
    // Must stay declared before _transport: members are initialized in this order, and the
    // transport is built from this pointer.
    std::shared_ptr<BaseUrl> _baseUrl;
    Infrastructure::RestTransport _transport;
    // May be null, so test it before use.
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::WebApi::VoiceServer
