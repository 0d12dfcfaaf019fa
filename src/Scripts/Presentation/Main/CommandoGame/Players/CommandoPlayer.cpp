/*
 * Keeps each Commando mark as a flag paired with its widget, both changed through Mark so that
 * they agree.
 */
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Players {

void CommandoPlayer::BindFields(engine::ui::FieldBinder& binder) {
    ModeSeat::BindFields(binder);
    binder.Bind("_hasGunObject", _hasGunObject);
    binder.Bind("_hasArmorObject", _hasArmorObject);
    binder.Bind("_readyToShootObject", _readyToShootObject);
    binder.Bind("_shootedObject", _shootedObject);
}

void CommandoPlayer::SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool activeMyUser) {
    // Of the mode's marks, only readiness is taken from the row here; gun, armor and shot have
    // their own setters.
    FillSeat(std::move(dataPlayer), activeMyUser,
             [this](const DataModel& d) { Mark(_readyToShootObject, _readyToShoot, d.readyToShoot); });
}

void CommandoPlayer::ReadyToShoot(bool value) {
    // Without data the mark still changes, but there is nothing to write back.
    if (_playerData) _playerData->readyToShoot = value;
    Mark(_readyToShootObject, _readyToShoot, value);
}

void CommandoPlayer::Mark(engine::GameObject* object, bool& flag, bool value) {
    flag = value;
    Show(object, value);
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
