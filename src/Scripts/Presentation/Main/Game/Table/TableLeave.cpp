/*
 * Runs the leave call and the game data refresh through the service runner, each with a callback
 * that looks at the response and, on failure, prompts the user. Retrying calls the same function
 * again with the same arguments, so a second failure prompts again. The callbacks hold their own
 * shared pointers, which keep the runner and service alive until the answer comes.
 */
#include "Scripts/Presentation/Main/Game/Table/TableLeave.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

namespace Mafia::Presentation::Main::Game::Table {

void LeaveGame(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
               const std::shared_ptr<Services::Game::IGameService>& gameService, std::function<void()> onLeft) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    ServiceRunners::RunStep<Response>(
        runner, "Leave", false, [&](auto keep) { return gameService->Leave(std::move(keep)); },
        [runner, gameService, onLeft](const Response& response) {
            // With NotFound there is nothing left to leave, so it counts as having left and no
            // prompt appears.
            if (response.isSucceeded || response.resultCode == Domain::Enums::ApiResultCode::NotFound) {
                if (onLeft) onLeft();
                return;
            }
            runner->PrompRetryOrCancell(
                response,
                [runner, gameService, onLeft] { LeaveGame(runner, gameService, onLeft); },
                onLeft);
        });
}

void RefreshGameData(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                     const std::shared_ptr<Services::Startup::IStartupService>& startupService) {
    using Response = Services::Startup::IStartupService::GameDataResponse;
    ServiceRunners::RunStep<Response>(
        runner, "GetGameData", true, [&](auto keep) { return startupService->GetGameData(std::move(keep)); },
        [runner, startupService](const Response& response) {
            if (response.isSucceeded) return;
            // No cancel callback is given, unlike in LeaveGame, because nothing here waits for the
            // refresh to finish.
            runner->PrompRetryOrCancell(response, [runner, startupService] { RefreshGameData(runner, startupService); });
        });
}

}  // namespace Mafia::Presentation::Main::Game::Table
