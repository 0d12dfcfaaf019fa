#pragma once
// The registration endpoint of a voice server, for a headless voice-server instance. Its base
// is the server's own address + "/api/" (no version segment); the client runs no such
// instance, so nothing binds it.

#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <string>

namespace Mafia::WebApi::VoiceServer {

class IVoiceServerApi {
public:
    using Callback = std::function<void(Infrastructure::HttpResponse<>)>;

    virtual ~IVoiceServerApi() = default;

    // Keeps url + "/api/" as the base of the later calls (and logs it).
    virtual void CreateUrl(const std::string& url) = 0;
    // POSTs {"id": instanceId} to the base + "Instances/InstanceInitialized".
    virtual engine::Job ServerReady(std::string instanceId, Callback callback) = 0;
};

}  // namespace Mafia::WebApi::VoiceServer
