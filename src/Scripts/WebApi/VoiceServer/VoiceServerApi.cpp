/*
 * Posts a voice server's ready notice to an address that is chosen at run time. CreateUrl stores
 * the base in a small URL service shared with the transport, and ServerReady posts through that
 * transport. CreateUrl must therefore come first.
 */
#include "Scripts/WebApi/VoiceServer/VoiceServerApi.hpp"

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestOperation.hpp"
#include "Scripts/WebApi/VoiceServer/Models/ServerReadyApiInput.hpp"

#include <utility>

namespace Mafia::WebApi::VoiceServer {

using Infrastructure::RestOperation;

// The URLs of this API: the kept base followed by the path, with no version segment.
class VoiceServerApi::BaseUrl final : public Infrastructure::IUrlService {
public:
    // Empty until CreateUrl runs; a URL built before that is the bare path.
    std::string base;

    std::string CreateUrl(const std::string& apiPath, const std::optional<std::string>& /*version*/) const override {
        return base + apiPath;
    }
};

// The transport gets the same BaseUrl object that this class keeps, so a later change of base
// needs no new transport.
VoiceServerApi::VoiceServerApi(std::shared_ptr<Infrastructure::IHttpRequest> requests,
                               std::shared_ptr<Infrastructure::IHttpResponseHandler> responses,
                               std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                               std::shared_ptr<Services::Debugger::IDebuggerService> debugger,
                               std::shared_ptr<engine::net::HttpClient> http)
    : _baseUrl(std::make_shared<BaseUrl>()),
      _transport(std::move(requests), _baseUrl, std::move(responses), std::move(serializer), std::move(http)),
      _debugger(std::move(debugger)) {}

VoiceServerApi::~VoiceServerApi() = default;

void VoiceServerApi::CreateUrl(const std::string& url) {
    // The url is expected without a trailing slash: "host" gives "host/api/", and the ready notice
    // then goes to "host/api/Instances/InstanceInitialized".
    _baseUrl->base = url + "/api/";
    // The debugger may be null; the base is then set without a log line.
    if (_debugger) _debugger->Log("Voice server API base: " + _baseUrl->base);
}

engine::Job VoiceServerApi::ServerReady(std::string instanceId, Callback callback) {
    return RestOperation::Post(_transport, "Instances/InstanceInitialized",
                               Models::ServerReadyApiInput{.id = std::move(instanceId)}, std::move(callback));
}

}  // namespace Mafia::WebApi::VoiceServer
