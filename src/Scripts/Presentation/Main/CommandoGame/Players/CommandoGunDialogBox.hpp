#pragma once
// The Commando guns: the Rifleman's night dialog, the table's gun dialog on the Commando hub
// (GiveGun with a real or a blank bullet, TakeGun to take it back), on the table's ten seats;
// and the day button with which a gun holder declares himself ready to shoot (ReadyToShoot),
// shown and hidden by the seat manager.

#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/Table/GunDialogBox.hpp"

#include <cstdint>
#include <memory>

namespace Mafia::Services::HubService {
class ICommandoGameHubService;
}

namespace Mafia::Presentation::Main::CommandoGame::Players {

using CommandoGunButtonDialogBox = Game::Table::GunButtonDialogBox;

class CommandoGunDialogBox final : public Game::Table::GunDialogBox {
public:
    static constexpr int kSeats = 10;
    void InjectDependencies(engine::DiContainer& container) override;
    void Init(std::int64_t playerId, int number, bool setActiveCancellButton, bool setActiveRealBullet,
              bool setActiveFakeBullet) {
        GunDialogBox::Init(kSeats, playerId, number, setActiveCancellButton, setActiveRealBullet, setActiveFakeBullet);
    }

protected:
    void SendGiveGun(std::int64_t playerId, bool hasBullet) override;
    void SendTakeGun(std::int64_t playerId) override;

private:
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
};

class CommandoGunButton final : public Game::SimpleGameButton {
public:
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
