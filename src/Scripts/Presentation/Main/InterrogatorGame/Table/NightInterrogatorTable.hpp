#pragma once
// The night part of the Interrogator centre table: the mafia's action dialog, opened when the
// mafia chooses tonight's action (SelectAction) and closed when the action's server time is
// over or the next night notice begins another step, and the sound of the role whose night step
// it is.
//
// The dialog offers one button per mafia action; only the Godfather may choose among the
// actions the server lists, the Nato as well but never the trade, every other role sees them
// all inactive. A choice is sent to the server; the markers follow the server's
// "MarkedAsSelectAction" (rank 1 the Godfather's, any other rank the Nato's).
// Parts: the dialog "_mafiaActionDialogBox" with "_timer" and its buttons below "_buttons";
// a button: "_godFather", "_nato" (markers).

#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/MafiaActionDialog.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

using Domain::Enums::InterrogatorGameMafiaActionType;
using Domain::Enums::InterrogatorGameRole;

class InterrogatorMafiaActionButton : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kActiveSprite = "MafiaActionActive";
    static constexpr const char* kDeactiveSprite = "MafiaActionDeactive";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Active(bool value);
    bool isActive() const { return _isActive; }
    void GodFatherSelected(bool value);
    void NatoSelected(bool value);
    bool godFatherSelected() const;
    bool natoSelected() const;

    InterrogatorGameMafiaActionType mafiaActionType() const { return _mafiaActionType; }
    void set_mafiaActionType(int value) { _mafiaActionType = static_cast<InterrogatorGameMafiaActionType>(value); }
    std::function<void(InterrogatorGameMafiaActionType)> onClick;

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::GameObject* _godFather = nullptr;
    engine::GameObject* _nato = nullptr;

protected:
    void Awake() override;

private:
    InterrogatorGameMafiaActionType _mafiaActionType = InterrogatorGameMafiaActionType::Aim;
    bool _isActive = false;
    engine::ScopedSubscription _clicked;
};

class InterrogatorMafiaActionDialogBox final
    : public Game::Table::MafiaActionDialog<InterrogatorMafiaActionButton, Services::HubService::IInterrogatorGameHubService,
                                            InterrogatorGameMafiaActionType> {
public:
    // Every button inactive, then those the own role may choose among `available` active.
    void ActiveButtons(const std::vector<InterrogatorGameMafiaActionType>& available, std::optional<InterrogatorGameRole> role);
    // Both markers of every button hidden.
    void ResetValues() override;
    // The server's "MarkedAsSelectAction": the choice marked on the button of its type.
    void MarkSelected(InterrogatorGameMafiaActionType action, std::int32_t rank) override;
};

class NightInterrogatorTable : public Game::Table::NightTablePart<InterrogatorMafiaActionDialogBox,
                                                                   Services::HubService::Models::InterrogatorNightActionType> {
public:
    // One night notice with the own role (none for a viewer).
    void SetDataInNight(const Players::Models::InterrogatorGameNightActionModel& model,
                        std::optional<InterrogatorGameRole> role);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
