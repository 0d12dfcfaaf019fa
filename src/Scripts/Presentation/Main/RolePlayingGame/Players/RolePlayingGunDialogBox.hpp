#pragma once
// The gunsmith's dialog: the table's gun dialog on the RolePlaying hub, which gives a gun with a
// real or a blank bullet (MarkAsGiveGun) or takes it back (UnMarkAsGiveGun).

#include "Scripts/Presentation/Main/Game/Table/GunDialogBox.hpp"

#include <memory>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

using RolePlayingGunButtonDialogBox = Game::Table::GunButtonDialogBox;

class RolePlayingGunDialogBox final : public Game::Table::GunDialogBox {
public:
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void SendGiveGun(std::int64_t playerId, bool hasBullet) override;
    void SendTakeGun(std::int64_t playerId) override;

private:
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
