/*
 * Stands between the live-games page and the services, so the page deals in LiveGame values and
 * callbacks alone. Hub events are converted and passed on for as long as the two subscriptions are
 * held. Both ways of joining run through one template that sends the request, sorts the answer
 * and, on a retry, starts over at the public method. Entering the table is a separate step, which
 * the page takes from its onDone callback after the server has agreed. The remaining methods open
 * a profile or a dialog.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesPageController.hpp"

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RolesDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameHandOver.hpp"
#include "Scripts/Presentation/Main/ProfilePage/ProfilePage.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"
#include "Scripts/Services/Game/GameService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"

#include <utility>

namespace Mafia::Presentation::Main::LiveGamesPage {

using Domain::Enums::ApiResultCode;

LiveGamesPageController::LiveGamesPageController(
    std::shared_ptr<Services::HubService::IMainHubService> mainHubService, std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Game::IGameService> gameService, std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
    std::shared_ptr<Services::Navigation::INavigationService> navigationService,
    std::shared_ptr<Services::Users::IUsersService> usersService,
    std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService,
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
    std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService, std::shared_ptr<Game::Table::GameHandOver> handOver)
    : _mainHubService(std::move(mainHubService)),
      _serviceRunner(std::move(serviceRunner)),
      _gameService(std::move(gameService)),
      _messageBoxService(std::move(messageBoxService)),
      _navigationService(std::move(navigationService)),
      _usersService(std::move(usersService)),
      _rankedGamesService(std::move(rankedGamesService)),
      _friendlyGamesService(std::move(friendlyGamesService)),
      _dialogBoxService(std::move(dialogBoxService)),
      _handOver(std::move(handOver)) {}

void LiveGamesPageController::WatchingLiveGame(bool watching) { _mainHubService->WatchingLiveGames(watching); }

void LiveGamesPageController::SetHubEvents(std::function<void(const LiveGame&)> onAddedOrUpdated,
                                           std::function<void(const std::string&)> onRemoved) {
    _addedOrUpdated = _mainHubService->liveGameAddedOrUpdated.SubscribeScoped(
        [onAddedOrUpdated = std::move(onAddedOrUpdated)](const Services::HubService::IMainHubService::LiveGameModel& game) {
            // The hub's own model is turned into a LiveGame here, so that pushed and fetched games
            // have the same type for the page. An empty callback is allowed and ignores the event.
            if (onAddedOrUpdated) onAddedOrUpdated(Services::Game::ToLiveGame(game));
        });
    _removed = _mainHubService->liveGameRemoved.SubscribeScoped([onRemoved = std::move(onRemoved)](std::string gameId) {
        if (onRemoved) onRemoved(gameId);
    });
}

void LiveGamesPageController::RemoveHubEvents() {
    _addedOrUpdated.Reset();
    _removed.Reset();
}

// Shared by both joins: start sends the request, and the decide step below handles its answer. The
// moderator flag does not alter the request; it tells a retry which public method to call.
template <class Start>
void LiveGamesPageController::Join(const char* tag, Start start, const std::string& gameId, Action onDone, bool moderator) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    // The weak pointer lets the controller end while a request is running: a late answer then does
    // nothing, and onDone is not called. It needs the controller to be owned by a shared pointer,
    // as otherwise lock() gives null and each answer is dropped. The id and the callback are
    // copied because the step outlives this call.
    auto decide = [weak = weak_from_this(), gameId, onDone, moderator](const Response& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.isSucceeded) {
            if (onDone) onDone();
        } else if (response.resultCode == ApiResultCode::NotFound) {
            // A missing game gets a plain message without a retry, unlike the other failures,
            // which go to the prompt below.
            self->_messageBoxService->Error(GameNotFoundText, ErrorCaption, nullptr);
        } else {
            // The prompt can stay open for long, so the controller is locked anew when the player
            // chooses. A retry is a complete new join with the same id and callback, so a second
            // failure is sorted in the same way and can offer the prompt again.
            self->_serviceRunner->PrompRetryOrCancell(response, [weak, gameId, onDone, moderator] {
                auto again = weak.lock();
                if (!again) return;
                if (moderator)
                    again->JoinAsModerator(gameId, onDone);
                else
                    again->JoinAsViewer(gameId, onDone);
            });
        }
    };
    ServiceRunners::RunStep<Response>(_serviceRunner, tag, false, std::move(start), std::move(decide));
}

void LiveGamesPageController::JoinAsViewer(const std::string& gameId, Action onDone) {
    // The id is used twice: the lambda's copy goes into the request, the separate argument is kept
    // for a retry. The lambda also holds the service itself, so it does not depend on the
    // controller being alive.
    Join("JoinAsViewer", [service = _gameService, gameId](auto callback) { return service->JoinAsViewer(gameId, callback); },
         gameId, std::move(onDone), false);
}

void LiveGamesPageController::JoinAsModerator(const std::string& gameId, Action onDone) {
    // Joining as moderator goes to the ranked games service, whereas watching goes to the game
    // service for both game types.
    Join("JoinAsModerator",
         [service = _rankedGamesService, gameId](auto callback) { return service->JoinAsModerator(gameId, callback); }, gameId,
         std::move(onDone), true);
}

void LiveGamesPageController::Enter(Domain::Enums::SetupType setupType, Domain::Enums::GameType gameType) {
    _handOver->Enter(setupType, gameType, {});
}

void LiveGamesPageController::ShowSetupInfo(const LiveGame& game) {
    // The dialog shows custom roles, so for another setup type the info click does nothing.
    if (game.setupType != Domain::Enums::SetupType::RolePlaying || !_dialogBoxService) return;
    auto* dialog = _dialogBoxService->Get<Dialogs::RolesDialogBox>("RolesDialogBox");
    if (!dialog) return;
    // Filled before it is shown, so that it does not appear with the roles of a game looked at
    // earlier.
    dialog->Set(game.customGameTitle, game.customGameRoles);
    dialog->Show();
}

void LiveGamesPageController::GetStats(std::int64_t userId) {
    // The profile page owns the whole sequence; the controller just lends it the runner and the
    // services.
    ProfilePage::OpenPlayerProfile(_serviceRunner, _usersService, _navigationService, userId);
}

// Reached from the friendly list alone, since the page wires no level click for ranked cells.
void LiveGamesPageController::GetLobbyLevels(const LiveGame& game) {
    // A friendly live game's id is its lobby's.
    Dialogs::ShowLobbyLevels(_serviceRunner, _friendlyGamesService, _dialogBoxService, game.gameId);
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage
