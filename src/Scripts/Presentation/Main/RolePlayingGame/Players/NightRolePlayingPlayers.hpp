#pragma once
// The RolePlaying seats as the local player's target picker for one night action: the
// countdown on the own seat, the seats that take a tap and the hub call a tap sends, the choices
// the message already holds drawn on the seats, and after the action's time the taps removed and
// the action's marks cleaned up. The server's confirmation of a tap draws the final mark (the
// seat manager's hub reactions); this only draws the choices already made and the first picks
// of the actions that need two or three seats.
//
// A message whose type names a record the server left out counts as not blocked, with no
// choices. A newer message makes the delays of the older ones stale.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/NightSeatClicks.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "engine/Object.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingGunDialogBox;
class RolePlayingNatoChooseDialogBox;

class NightRolePlayingPlayers : public engine::Component {
public:
    using NightModel = Models::RolePlayingGameNightActionModel;
    using DataModel = Models::RolePlayingPlayerDataModel;
    using Icon = RolePlayingPlayerActionViewer::Icon;

    static constexpr const char* kUnknownType = "RolePlayingNightActionType Not Found In NightRolePlayingPlayers";

    NightRolePlayingPlayers();

    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHubService,
                        std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::Debugger::IDebuggerService> debugger);

    void SetData(std::vector<RolePlayingPlayer*> players, std::shared_ptr<const NightModel> model,
                 std::optional<Domain::Enums::RolePlayingGameRole> myRole);
    // The taps of this selection removed and both dialogs closed (a dialog left open would outlive
    // the clean-up of its message). The seat manager drops its own clicks itself, before each night
    // message and at the night's end, until its next snapshot binds them again.
    void ResetValues();
    void ResetAllToDefault();

    const std::vector<RolePlayingPlayer*>& GetAllPlayers() const { return _players; }
    std::vector<RolePlayingPlayer*> GetAlivePlayers() const;
    RolePlayingPlayer* GetPlayer(std::int64_t userId) const;
    const std::shared_ptr<const NightModel>& nightModel() const { return _nightModel; }
    RolePlayingGunDialogBox* gunDialogBox() const { return _gunDialogBox; }
    RolePlayingNatoChooseDialogBox* natoDialogBox() const { return _natoDialogBox; }

protected:
    // The two dialogs are objects of the table page beside the seats (drawn above the table).
    void Awake() override;

private:
    enum class Clickable { Living, Every };
    using Tap = std::function<void(const DataModel&)>;

    // The common start of a row: the countdown; false when the role is blocked tonight.
    bool Begin(bool blocked);
    void BindTaps(Clickable clickable, const Tap& tap);
    void Draw(std::optional<std::int64_t> id, Icon icon, bool enlarge);
    void Draws(const std::vector<std::int64_t>& ids, Icon icon, bool enlarge);
    void CleanUp(std::vector<Icon> icons);
    bool Shows(const DataModel& data, Icon icon) const;
    std::size_t CountMarked(Icon icon) const;
    bool IsMine(const DataModel& data) const;
    Tap Toggle(std::function<void(std::int64_t, bool)> send, Icon icon) const;
    Tap PairPick(Icon icon, std::function<void(std::int64_t, std::int64_t)> send, std::function<void()> withdraw);
    Tap TriplePick();
    Tap GunDialog();
    Tap GuessRoleDialog();
    Tap ShotToggle(std::function<void(std::int64_t, bool)> send, std::optional<std::int32_t> rank) const;
    void RunType();
    void Log(const std::string& text) const;

    RolePlayingGunDialogBox* _gunDialogBox = nullptr;
    RolePlayingNatoChooseDialogBox* _natoDialogBox = nullptr;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    std::vector<RolePlayingPlayer*> _players;
    std::shared_ptr<const NightModel> _nightModel;
    Game::Table::NightSeatClicks<RolePlayingPlayer> _clicks;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
