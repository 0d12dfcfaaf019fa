#pragma once
// The Commando night's seat taps: for the length of one night step the actor's countdown on the
// own seat, the choices made so far as marks, and the step's tap on every living seat, after
// CommandoNightClickRules (no step gated by role, none for a player held hostage, no seat ever
// enlarged). The mafia's role guess opens the Nato dialog on the tapped seat, the Rifleman's
// guns the gun dialog with the choices the guns already handed out leave. Every step begins
// anew; the server echoes every change, the client only sends.

#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/NightSeatClicks.hpp"
#include "Scripts/Presentation/Main/Game/Table/RoleGuessDialog.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::HubService {
class ICommandoGameHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::CommandoGame::Players {

class CommandoGunDialogBox;

class NatoRoleButton final : public Game::Table::RoleGuessButton<CommandoGameRole> {};

// The mafia's role guess on a seat, sent on the Commando hub (IdentifyTheRole).
class NatoChooseDialogBox final : public Game::Table::RoleGuessDialogBox<CommandoGameRole> {
public:
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void SendIdentifyTheRole(std::int64_t playerId, CommandoGameRole role) override;

private:
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
};

class NightCommandoPlayers final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetData(const std::vector<CommandoPlayer*>& players, const Models::CommandoGameNightActionModel& model,
                 std::optional<CommandoGameRole> myRole);
    // Both dialogs hidden and this step's taps off every seat.
    void ResetValues();
    // The step's taps off; the seats keep their size.
    void ResetAllOnClicks() { _clicks.Clear(); }

    const std::optional<Models::CommandoGameNightActionModel>& nightModel() const { return _nightModel; }
    NatoChooseDialogBox* natoDialogBox() const { return _natoDialogBox; }
    CommandoGunDialogBox* gunDialogBox() const { return _gunDialogBox; }

private:
    void Mark(const Models::CommandoGameNightActionModel& model);
    void Tapped(const Models::CommandoPlayerDataModel& data);
    void OpenGunDialog(const Models::CommandoPlayerDataModel& data);
    CommandoPlayer* GetPlayer(std::int64_t userId) const;
    std::int64_t me() const;
    void HideDialogs();

    NatoChooseDialogBox* _natoDialogBox = nullptr;
    CommandoGunDialogBox* _gunDialogBox = nullptr;
    std::vector<CommandoPlayer*> _players;
    std::optional<Models::CommandoGameNightActionModel> _nightModel;
    std::optional<CommandoGameRole> _myRole;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    Game::Table::NightSeatClicks<CommandoPlayer> _clicks{*this};
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
