#pragma once
// One seat of the Commando table: the shared seat with the mode's marks (gun, armor, ready to
// shoot, shot), its night-mark panel (guns with real or blank bullets, the hostage, the guard,
// the commando's aim and the mafia's role guesses) and its role label. Nothing enlarges a
// Commando seat: the night marks show on a seat of the day's size.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoPlayerDataModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeSeat.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatMarks.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Domain::Enums::CommandoGameRole;

// The Commando night marks: three aim ranks (every rank past 2 is the third), and the roles
// the mafia may guess.
struct CommandoSeatMarks {
    using Role = CommandoGameRole;
    enum Icon : std::size_t {
        commando, detectiveFalse, detectiveTrue, doctor, fakeBullet, realBullet, firstShoot, gaurd, hostageTaker,
        natoActionView, secondShoot, thirdShoot, IconCount
    };
    static constexpr std::array<std::string_view, IconCount> kIconNames = {
        "_commando", "_detectiveFalse", "_detectiveTrue", "_doctor",          "_fakeBullet", "_realBullet",
        "_firstShoot", "_gaurd",        "_hostageTaker", "_natoActionView", "_secondShoot", "_thirdShoot"};
    static constexpr std::array kShootIcons = {firstShoot, secondShoot, thirdShoot};
    static constexpr std::array kGuessable = {Role::Commando, Role::Detective, Role::Doctor, Role::Guard,
                                              Role::Rifleman};
    static constexpr auto kFindRole = &Descriptors::RoleIconDescriptor::FindCommandoRole;
};

using NatoActionView = Game::Table::SeatRoleGuesses<CommandoSeatMarks>;
using CommandoPlayerActionViewer = Game::Table::SeatActionViewer<CommandoSeatMarks>;
using CommandoPlayerRole =
    Game::Table::SeatRoleLabel<CommandoGameRole, &Descriptors::RoleIconDescriptor::FindCommandoRole>;

class CommandoPlayer final
    : public Game::Table::ModeSeat<Models::CommandoPlayerDataModel, Services::HubService::ICommandoGameHubService,
                                   CommandoPlayerActionViewer, CommandoPlayerRole> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    // A game state's row for this seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool activeMyUser);

    // The declaration writes back into the seat's data.
    void ReadyToShoot(bool value);
    void Shooted(bool value) { Mark(_shootedObject, _shooted, value); }
    void Vote(bool value) { SetActiveVote(value); }
    void Blob() { AnimatePop(); }

    bool hasGun() const { return _hasGun; }
    void set_hasGun(bool value) { Mark(_hasGunObject, _hasGun, value); }
    bool hasArmor() const { return _hasArmor; }
    void set_hasArmor(bool value) { Mark(_hasArmorObject, _hasArmor, value); }
    bool readyToShoot() const { return _readyToShoot; }
    bool shooted() const { return _shooted; }

private:
    void Mark(engine::GameObject* object, bool& flag, bool value);

    engine::GameObject* _hasGunObject = nullptr;
    engine::GameObject* _hasArmorObject = nullptr;
    engine::GameObject* _readyToShootObject = nullptr;
    engine::GameObject* _shootedObject = nullptr;
    bool _hasGun = false, _hasArmor = false, _readyToShoot = false, _shooted = false;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
