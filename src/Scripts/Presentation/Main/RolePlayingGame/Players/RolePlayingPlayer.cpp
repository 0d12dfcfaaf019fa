/*
 * Turns one player's row and the calls of the seat manager into the marks of a seat. SetDataPlayer
 * hands the row to the base class, which stores it as _playerData, and then copies it into the
 * marks; arguments carry what the row lacks. Each mark setter stores its value and shows or hides
 * the bound object, so the flag and the picture change together. The ReadyTo methods and
 * InnocenceReveal also write into the stored row, while the other setters touch the seat alone.
 * ResetValues clears what belongs to one phase.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

// The base class binds its own fields first. The strings are lookup names, so odd spellings such
// as _innocenceReavelObject have to stay equal to the names in the seat template.
void RolePlayingPlayer::BindFields(engine::ui::FieldBinder& b) {
    TableSeatBase::BindFields(b);
    b.Bind("_actionView", _actionView);
    b.Bind("_role", _role);
    b.Bind("_moderatorTradedObject", _moderatorTradedObject);
    b.Bind("_nostradamusAsMafiaObject", _nostradamusAsMafiaObject);
    b.Bind("_nostradamusAsCitizenObject", _nostradamusAsCitizenObject);
    b.Bind("_moderatorNostradamusAsMafiaObject", _moderatorNostradamusAsMafiaObject);
    b.Bind("_moderatorNostradamusAsCitizenObject", _moderatorNostradamusAsCitizenObject);
    b.Bind("_hasGunObject", _hasGunObject);
    b.Bind("_hasArmorObject", _hasArmorObject);
    b.Bind("_isReadyToShootObject", _isReadyToShootObject);
    b.Bind("_isReadyToExploderObject", _isReadyToExploderObject);
    b.Bind("_isReadyToSamuraiObject", _isReadyToSamuraiObject);
    b.Bind("_innocenceReavelObject", _innocenceReavelObject);
    b.Bind("_silencedObject", _silencedObject);
    b.Bind("_talkativeObject", _talkativeObject);
    b.Bind("_shootedObject", _shootedObject);
    b.Bind("_explodedObject", _explodedObject);
    b.Bind("_samuraiObject", _samuraiObject);
    b.Bind("_asMasonObject", _asMasonObject);
}

// Only gathers the services; the work is in InjectServices, which can also be called directly with
// ready-made services and no container.
void RolePlayingPlayer::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::SceneExecutor::ISceneExecutorService>(),
                   container.TryResolve<Services::Dialogs::DialogBoxService>(),
                   container.TryResolve<Services::HubService::IRolePlayingGameHubService>());
}

// Narrows the hub type to this mode's service; the base class takes over all four pointers and
// this class keeps no copy of its own.
void RolePlayingPlayer::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                       std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutor,
                                       std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                       std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHub) {
    TableSeatBase::InjectServices(std::move(accountService), std::move(sceneExecutor), std::move(dialogBoxService),
                                  std::move(gameHub));
}

// A null row leaves the seat exactly as it was. Otherwise every mark set here is overwritten, so a
// mark absent from the new row goes out without a separate reset.
void RolePlayingPlayer::SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded,
                                      std::optional<bool> nostradamusAsMafia, bool activeMyUser) {
    if (!dataPlayer) return;
    Fill(std::move(dataPlayer), activeMyUser);
    // dataPlayer has been moved from by now, so the row is read back from _playerData, which Fill
    // must have set.
    const auto& d = *_playerData;
    // The plain setters are enough here: ReadyToShoot and its like would only write the same
    // values back into the row they came from.
    set_readyToShoot(d.readyToShoot);
    set_readyToExploder(d.readyAsExploder);
    set_readyToSamurai(d.readyAsSamurai);
    set_innocenceReavel(d.innocenceReavel);
    set_silenced(d.silenced);
    set_talkative(d.talkative);
    set_number(d.number);
    set_traded(traded);
    set_nostradamusAsMafia(nostradamusAsMafia);
    SetVotingStatus(d.votingStatus);
    FillGift(d.id, d.giftId);
    set_inInterrogatorVoting(d.inInterrogatorVoting);
}

// The mason mark is cleared after the viewer is hidden. That order is harmless because set_asMason
// reaches for the viewer only when its value is true.
void RolePlayingPlayer::ResetValues() {
    ResetCommon();
    if (_actionView) _actionView->ResetValues();
    set_asMason(false);
}

// Writes the row as well as the mark, because RolePlayingPlayers::AfterPhase reads readyToShoot
// from the row to decide whether the gun button is still offered. The exploder and samurai
// versions below follow the same rule.
void RolePlayingPlayer::ReadyToShoot(bool value) {
    set_readyToShoot(value);
    if (_playerData) _playerData->readyToShoot = value;
}
void RolePlayingPlayer::ReadyToExploder(bool value) {
    set_readyToExploder(value);
    if (_playerData) _playerData->readyAsExploder = value;
}
void RolePlayingPlayer::ReadyToSamurai(bool value) {
    set_readyToSamurai(value);
    if (_playerData) _playerData->readyAsSamurai = value;
}
// The stored row is what keeps the innocent child's button hidden in AfterPhase once the reveal
// has happened.
void RolePlayingPlayer::InnocenceReveal(bool value) {
    set_innocenceReavel(value);
    if (_playerData) _playerData->innocenceReavel = value;
}

// ---- marks -------------------------------------------------------------------------------

void RolePlayingPlayer::set_moderatorTraded(bool value) { _moderatorTraded = value; Show(_moderatorTradedObject, value); }
void RolePlayingPlayer::set_hasGun(bool value) { _hasGun = value; Show(_hasGunObject, value); }
void RolePlayingPlayer::set_hasArmor(bool value) { _hasArmor = value; Show(_hasArmorObject, value); }
void RolePlayingPlayer::set_readyToShoot(bool value) { _readyToShoot = value; Show(_isReadyToShootObject, value); }
void RolePlayingPlayer::set_readyToExploder(bool value) { _readyToExploder = value; Show(_isReadyToExploderObject, value); }
void RolePlayingPlayer::set_readyToSamurai(bool value) { _readyToSamurai = value; Show(_isReadyToSamuraiObject, value); }
void RolePlayingPlayer::set_innocenceReavel(bool value) { _innocenceReavel = value; Show(_innocenceReavelObject, value); }
void RolePlayingPlayer::set_silenced(bool value) { _silenced = value; Show(_silencedObject, value); }
void RolePlayingPlayer::set_talkative(bool value) { _talkative = value; Show(_talkativeObject, value); }
void RolePlayingPlayer::set_shotted(bool value) { _shotted = value; Show(_shootedObject, value); }
void RolePlayingPlayer::set_exploded(bool value) { _exploded = value; Show(_explodedObject, value); }
void RolePlayingPlayer::set_samurai(bool value) { _samurai = value; Show(_samuraiObject, value); }

// Waking goes through SetIcon, which shows the whole viewer even though the masonize icon itself
// is switched off. Passing false leaves the viewer alone.
void RolePlayingPlayer::set_asMason(bool value) {
    _asMason = value;
    Show(_asMasonObject, value);
    if (value && _actionView) _actionView->SetIcon(RolePlayingPlayerActionViewer::masonize, false);
}

// Three states on two objects: true shows the mafia object, false the citizen object, and an empty
// value hides both. Comparing the optional with == keeps empty apart from false.
void RolePlayingPlayer::set_nostradamusAsMafia(std::optional<bool> value) {
    _nostradamusAsMafia = value;
    Show(_nostradamusAsMafiaObject, value == true);
    Show(_nostradamusAsCitizenObject, value == false);
}

// Same three states as set_nostradamusAsMafia, on a separate pair of objects, so what the
// moderator sees never overwrites the player's own mark.
void RolePlayingPlayer::set_moderatorNostradamusAsMafia(std::optional<bool> value) {
    _moderatorNostradamusAsMafia = value;
    Show(_moderatorNostradamusAsMafiaObject, value == true);
    Show(_moderatorNostradamusAsCitizenObject, value == false);
}


}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
