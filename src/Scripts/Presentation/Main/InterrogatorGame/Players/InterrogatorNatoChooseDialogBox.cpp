/*
 * Sends the mafia's role guess to the Interrogator hub, which the container supplies and the
 * shared dialog reaches through the overridden send method.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNatoChooseDialogBox.hpp"

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

void InterrogatorNatoChooseDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
}

void InterrogatorNatoChooseDialogBox::SendIdentifyTheRole(std::int64_t playerId, Domain::Enums::InterrogatorGameRole role) {
    // With no hub held, the guess is dropped without an error.
    if (_gameHubService) _gameHubService->IdentifyTheRole(playerId, role);
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
