#pragma once
// The server has no place for client error reports: the job ends at its first step, sends
// nothing and never calls back.

#include "Scripts/Services/Client/IClientService.hpp"

namespace Mafia::Services::Client {

class ClientService final : public IClientService {
public:
    engine::Job LogError(std::optional<std::string> message, std::optional<std::string> stackTrace,
                         std::optional<std::string> type,
                         std::function<void(Infrastructure::ServiceResponse<>)> callback) override;
};

}  // namespace Mafia::Services::Client
