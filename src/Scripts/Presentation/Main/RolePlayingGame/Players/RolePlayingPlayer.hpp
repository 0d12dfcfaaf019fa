#pragma once
// One seat of the RolePlaying table: the picture of one player with the marks the phases and
// the night actions put on it. The seat manager fills it from every game state and drives its
// marks; the seat decides nothing and sends only a tap on the seat (to its owner), the
// moderator's skip button (GoNext), the accept-challenge button and the report dialog.
//
// Every child of the seat template is named after its field.

#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingPlayerDataModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::SceneExecutor {
class ISceneExecutorService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayerActionViewer;
class RolePlayingPlayerRole;

class RolePlayingPlayer : public Game::Table::TableSeat<Models::RolePlayingPlayerDataModel> {
public:
    using ClickAction = std::function<void(const DataModel&)>;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService,
                        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                        std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHubService);

    // A game state's row for this seat; traded and nostradamusAsMafia only for the own seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded, std::optional<bool> nostradamusAsMafia,
                       bool activeMyUser);
    // The marks of one phase cleared (the others are set again from the data).
    void ResetValues();
    void ReadyToShoot(bool value);
    void ReadyToExploder(bool value);
    void ReadyToSamurai(bool value);
    void InnocenceReveal(bool value);
    void Shotted(bool value) { set_shotted(value); }
    void Explode(bool value) { set_exploded(value); }
    void Samurai(bool value) { set_samurai(value); }
    void WakeUpAsMason(bool value) { set_asMason(value); }

    RolePlayingPlayerRole* role() const { return _role; }
    RolePlayingPlayerActionViewer* actionView() const { return _actionView; }

    // The mode's marks: each shows its object when true.
    bool moderatorTraded() const { return _moderatorTraded; }
    void set_moderatorTraded(bool value);
    bool hasGun() const { return _hasGun; }
    void set_hasGun(bool value);
    bool hasArmor() const { return _hasArmor; }
    void set_hasArmor(bool value);
    bool readyToShoot() const { return _readyToShoot; }
    void set_readyToShoot(bool value);
    bool readyToExploder() const { return _readyToExploder; }
    void set_readyToExploder(bool value);
    bool readyToSamurai() const { return _readyToSamurai; }
    void set_readyToSamurai(bool value);
    bool innocenceReavel() const { return _innocenceReavel; }
    void set_innocenceReavel(bool value);
    bool silenced() const { return _silenced; }
    void set_silenced(bool value);
    bool talkative() const { return _talkative; }
    void set_talkative(bool value);
    bool shotted() const { return _shotted; }
    void set_shotted(bool value);
    bool exploded() const { return _exploded; }
    void set_exploded(bool value);
    bool samurai() const { return _samurai; }
    void set_samurai(bool value);
    bool asMason() const { return _asMason; }
    void set_asMason(bool value);
    const std::optional<bool>& nostradamusAsMafia() const { return _nostradamusAsMafia; }
    void set_nostradamusAsMafia(std::optional<bool> value);
    const std::optional<bool>& moderatorNostradamusAsMafia() const { return _moderatorNostradamusAsMafia; }
    void set_moderatorNostradamusAsMafia(std::optional<bool> value);

private:
    RolePlayingPlayerActionViewer* _actionView = nullptr;
    RolePlayingPlayerRole* _role = nullptr;
    engine::GameObject* _moderatorTradedObject = nullptr;
    engine::GameObject* _nostradamusAsMafiaObject = nullptr;
    engine::GameObject* _nostradamusAsCitizenObject = nullptr;
    engine::GameObject* _moderatorNostradamusAsMafiaObject = nullptr;
    engine::GameObject* _moderatorNostradamusAsCitizenObject = nullptr;
    engine::GameObject* _hasGunObject = nullptr;
    engine::GameObject* _hasArmorObject = nullptr;
    engine::GameObject* _isReadyToShootObject = nullptr;
    engine::GameObject* _isReadyToExploderObject = nullptr;
    engine::GameObject* _isReadyToSamuraiObject = nullptr;
    engine::GameObject* _innocenceReavelObject = nullptr;
    engine::GameObject* _silencedObject = nullptr;
    engine::GameObject* _talkativeObject = nullptr;
    engine::GameObject* _shootedObject = nullptr;
    engine::GameObject* _explodedObject = nullptr;
    engine::GameObject* _samuraiObject = nullptr;
    engine::GameObject* _asMasonObject = nullptr;

    bool _moderatorTraded = false, _hasGun = false, _hasArmor = false, _readyToShoot = false, _readyToExploder = false,
         _readyToSamurai = false, _innocenceReavel = false, _silenced = false, _talkative = false, _shotted = false,
         _exploded = false, _samurai = false, _asMason = false;
    std::optional<bool> _nostradamusAsMafia, _moderatorNostradamusAsMafia;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
