#pragma once
// The night part of the Commando centre table: the mafia's action dialog, opened when the
// mafia chooses tonight's action (SelectAction) and closed when the action's server time is
// over or the next night notice begins another step, and the sound of the role whose night
// step it is.
//
// Every button of the dialog is usable by whoever sees it: a choice is sent to the server.
// The marks follow the server's "MarkedAsSelectAction": rank 1 (the Godfather's choice) gives
// the chosen button its selected picture and every other one its plain picture; another rank
// shows the ring of the chosen button alone.
// Parts: the dialog "_mafiaActionDialogBox" with "_timer" and its buttons below "_buttons";
// a button: "_ring".

#include "Scripts/Domain/Enums/CommadnoGameMafiaActionType.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/MafiaActionDialog.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::CommandoGame::Table {

using Domain::Enums::CommadnoGameMafiaActionType;

class CommandoMafiaActionButton : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kSelectedSprite = "MafiaActionActive";
    static constexpr const char* kDeselectedSprite = "MafiaActionDeactive";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Select(bool value);
    void Ring(bool value);
    bool selected() const { return _selected; }
    bool ringShown() const;

    CommadnoGameMafiaActionType commandoGameMafiaActionType() const { return _commandoGameMafiaActionType; }
    void set_commandoGameMafiaActionType(int value) {
        _commandoGameMafiaActionType = static_cast<CommadnoGameMafiaActionType>(value);
    }
    std::function<void(CommadnoGameMafiaActionType)> onClick;

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::GameObject* _ring = nullptr;

protected:
    void Awake() override;

private:
    CommadnoGameMafiaActionType _commandoGameMafiaActionType = CommadnoGameMafiaActionType::Aim;
    bool _selected = false;
    engine::ScopedSubscription _clicked;
};

class CommadnoMafiaActionDialogBox final
    : public Game::Table::MafiaActionDialog<CommandoMafiaActionButton, Services::HubService::ICommandoGameHubService,
                                            CommadnoGameMafiaActionType> {
public:
    // Every button plain and without its ring.
    void ResetValues() override;
    void MarkSelected(CommadnoGameMafiaActionType action, std::int32_t rank) override;
    CommandoMafiaActionButton* button(CommadnoGameMafiaActionType action) const;
};

class NightCommandoTable
    : public Game::Table::NightTablePart<CommadnoMafiaActionDialogBox, Services::HubService::Models::CommandoNightActionType> {
public:
    static constexpr const char* kInvalidNightAction = "NightActionType Not Found In Table";

    void SetDataInNight(const Players::Models::CommandoGameNightActionModel& model);
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
