/*
 * Connects the gun dialog's two sends and the ready button to the Commando hub. Each class
 * resolves the hub for itself, and without one its actions quietly do nothing.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"

#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Players {

void CommandoGunDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void CommandoGunDialogBox::SendGiveGun(std::int64_t playerId, bool hasBullet) {
    if (_gameHubService) _gameHubService->GiveGun(playerId, hasBullet);
}

void CommandoGunDialogBox::SendTakeGun(std::int64_t playerId) {
    if (_gameHubService) _gameHubService->TakeGun(playerId);
}

void CommandoGunButton::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::ICommandoGameHubService>();
}

void CommandoGunButton::Awake() {
    SimpleGameButton::Awake();
    // The handler reads the hub at click time, so it works whether injection runs before or after
    // Awake. It captures this, so it must not outlive the button.
    onClick = [this] {
        if (_gameHubService) _gameHubService->ReadyToShoot();
    };
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
