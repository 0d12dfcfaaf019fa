#pragma once

#include "Scripts/WebApi/Client/IClientApi.hpp"

namespace Mafia::WebApi::Client {

class ClientApi final : public IClientApi {
public:
    // Not implemented: throws std::logic_error at once; nothing is built or sent.
    engine::Job LogError(Models::LogErrorApiInput input,
                         std::function<void(Infrastructure::HttpResponse<>)> callback) override;
};

}  // namespace Mafia::WebApi::Client
