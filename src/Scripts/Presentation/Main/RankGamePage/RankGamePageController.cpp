/*
 * Joins the ranked search page to the services behind it. While SetEventHubs is in force, three
 * main hub events are passed to callbacks that the page assigns. StopSearch sends its request
 * through the service runner and reports back on success. StartGameHub takes the setup type from
 * the ranked games service and gives it to the hand-over, which RemoveEventHubs cancels.
 */
#include "Scripts/Presentation/Main/RankGamePage/RankGamePageController.hpp"

#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"

#include <utility>

namespace Mafia::Presentation::Main::RankGamePage {

RankGamePageController::RankGamePageController(
    std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Game::Table::GameHandOver> handOver)
    : _rankedGamesService(std::move(rankedGamesService)),
      _serviceRunner(std::move(serviceRunner)),
      _mainHubService(std::move(mainHubService)),
      _messageBoxService(std::move(messageBoxService)),
      _handOver(std::move(handOver)) {}

void RankGamePageController::SetEventHubs() {
    // The callback is looked up when the event fires, so the page may set or replace it after
    // subscribing. The captured this stays valid because the guard is a member.
    _gameStarted = _mainHubService->gameStarted.SubscribeScoped([this](Domain::Enums::GameType type) {
        if (rankedGameStarted) rankedGameStarted(type);
    });
    _count = _mainHubService->rankedGameSearchPlayerCountUpdated.SubscribeScoped([this](std::int32_t count) {
        if (rankedGameCount) rankedGameCount(count);
    });
    _stopped = _mainHubService->rankedGameSearchStopped.SubscribeScoped([this] {
        if (rankedGameSearchStopped) rankedGameSearchStopped();
    });
}

void RankGamePageController::RemoveEventHubs() {
    _gameStarted.Reset();
    _count.Reset();
    _stopped.Reset();
    _handOver->Cancel();
}

void RankGamePageController::StopSearch(std::function<void()> onDone) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The reply can arrive after the page has let go of the controller, in which case neither
    // onDone nor the prompt runs. The weak pointer needs an owner: without a shared pointer to
    // this object, lock fails and the reply is dropped.
    auto decide = [weak = weak_from_this(), onDone](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            if (onDone) onDone();
            return;
        }
        // Retry repeats the whole step with the same onDone, so a second failure prompts again.
        self->_serviceRunner->PrompRetryOrCancell(response, [weak, onDone] {
            if (auto again = weak.lock()) again->StopSearch(onDone);
        });
    };
    ServiceRunners::RunStep<Response>(
        _serviceRunner, "StopSearch", false,
        [service = _rankedGamesService](auto callback) { return service->StopSearch(callback); }, std::move(decide));
}

std::optional<Domain::Enums::SetupType> RankGamePageController::GetActiveSetupType() const {
    const auto data = _rankedGamesService->searchingData();
    if (!data) return std::nullopt;
    return data->setupType;
}

void RankGamePageController::StartGameHub() {
    const auto setupType = GetActiveSetupType();
    // Without search data there is no mode to enter a game with, so the call does nothing.
    if (!setupType) return;
    // The game is a ranked one: its snapshot says so, and later pushes carry it on.
    _handOver->Enter(*setupType, Domain::Enums::GameType::Ranked, {.forgetGameWhenNotFound = true});
}

void RankGamePageController::ShowRankedGameSearchStoppedDialogBox() {
    _messageBoxService->Error(SearchStoppedText, ErrorCaption, nullptr);
}

}  // namespace Mafia::Presentation::Main::RankGamePage
