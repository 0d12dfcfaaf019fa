#pragma once
// The Interrogator night's seat clicks: for the length of one night step it decides who may
// click which seat and what a click sends, shows the choices made so far as marks on the seats
// and starts the actor's countdown on the own seat. Every step begins anew (the clicks of the one
// before removed, its delayed reset made stale); the server echoes every change, the client only
// sends. The rules of who acts and which seat a tap may act on are InterrogatorNightClickRules.

#include "Scripts/Presentation/Main/Game/Table/NightSeatClicks.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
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
class IInterrogatorGameHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

class InterrogatorNatoChooseDialogBox;

class NightInterrogatorPlayers final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetData(const std::vector<InterrogatorPlayer*>& players, const Models::InterrogatorGameNightActionModel& model,
                 std::optional<InterrogatorGameRole> myRole);
    // The Nato dialog hidden and this step's clicks off every seat.
    void ResetValues();
    // The step's clicks off and every seat back to its normal size.
    void ResetAllToDefault();

    const std::optional<Models::InterrogatorGameNightActionModel>& nightModel() const { return _nightModel; }
    InterrogatorNatoChooseDialogBox* natoDialogBox() const { return _natoDialogBox; }

private:
    void Mark(const Models::InterrogatorGameNightActionModel& model);
    void Tapped(const Models::InterrogatorPlayerDataModel& data);
    InterrogatorPlayer* GetPlayer(std::int64_t userId) const;
    void HideNatoDialog();

    InterrogatorNatoChooseDialogBox* _natoDialogBox = nullptr;
    std::vector<InterrogatorPlayer*> _players;
    std::optional<Models::InterrogatorGameNightActionModel> _nightModel;
    std::optional<InterrogatorGameRole> _myRole;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _gameHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    Game::Table::NightSeatClicks<InterrogatorPlayer> _clicks{*this};
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
