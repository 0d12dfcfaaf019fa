/*
 * Forwards the choices of the shared gun dialog to the RolePlaying hub by overriding its two send
 * hooks. The base dialog supplies the player id and the bullet choice; when no hub was resolved,
 * the choice is dropped without a message.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingGunDialogBox.hpp"

#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingGunDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
}

void RolePlayingGunDialogBox::SendGiveGun(std::int64_t playerId, bool hasBullet) {
    if (_gameHubService) _gameHubService->MarkAsGiveGun(playerId, hasBullet);
}

void RolePlayingGunDialogBox::SendTakeGun(std::int64_t playerId) {
    if (_gameHubService) _gameHubService->UnMarkAsGiveGun(playerId);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
