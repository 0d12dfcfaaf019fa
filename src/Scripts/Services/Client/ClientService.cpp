/*
 * Answers error reports with a job that does nothing.
 */
#include "Scripts/Services/Client/ClientService.hpp"

namespace Mafia::Services::Client {

namespace {
// Being a coroutine, it yields a real job that callers can run like another.
engine::Job Nothing() { co_return; }
}  // namespace

engine::Job ClientService::LogError(std::optional<std::string>, std::optional<std::string>, std::optional<std::string>,
                                    std::function<void(Infrastructure::ServiceResponse<>)>) {
    return Nothing();
}

}  // namespace Mafia::Services::Client
