#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

namespace {
using N = Services::HubService::Models::InterrogatorNightActionType;

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

// ---- a button ------------------------------------------------------------------------------

void InterrogatorMafiaActionButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind(".", _image);
    binder.Bind("_godFather", _godFather);
    binder.Bind("_nato", _nato);
}

void InterrogatorMafiaActionButton::Awake() {
    _clicked = _button->onClick.SubscribeScoped([this] {
        if (_isActive && onClick) onClick(_mafiaActionType);
    });
}

void InterrogatorMafiaActionButton::Active(bool value) {
    _isActive = value;
    _image->set_sprite(value ? kActiveSprite : kDeactiveSprite);
    _button->set_interactable(value);
}

void InterrogatorMafiaActionButton::GodFatherSelected(bool value) { Show(_godFather, value); }
void InterrogatorMafiaActionButton::NatoSelected(bool value) { Show(_nato, value); }
bool InterrogatorMafiaActionButton::godFatherSelected() const { return _godFather && _godFather->activeSelf(); }
bool InterrogatorMafiaActionButton::natoSelected() const { return _nato && _nato->activeSelf(); }

// ---- the dialog ----------------------------------------------------------------------------

void InterrogatorMafiaActionDialogBox::ActiveButtons(const std::vector<InterrogatorGameMafiaActionType>& available,
                                                     std::optional<InterrogatorGameRole> role) {
    const bool godfather = role == InterrogatorGameRole::Godfather;
    const bool nato = role == InterrogatorGameRole::Nato;
    for (auto* button : _buttons) {
        const auto type = button->mafiaActionType();
        const bool listed = std::find(available.begin(), available.end(), type) != available.end();
        button->Active(listed && (godfather || (nato && type != InterrogatorGameMafiaActionType::Trade)));
    }
}

void InterrogatorMafiaActionDialogBox::ResetValues() {
    for (auto* button : _buttons) {
        button->GodFatherSelected(false);
        button->NatoSelected(false);
    }
}

void InterrogatorMafiaActionDialogBox::MarkSelected(InterrogatorGameMafiaActionType action, std::int32_t rank) {
    for (auto* button : _buttons) {
        const bool chosen = button->mafiaActionType() == action;
        if (rank == 1)
            button->GodFatherSelected(chosen);
        else
            button->NatoSelected(chosen);
    }
}

// ---- the night part ------------------------------------------------------------------------

void NightInterrogatorTable::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_mafiaActionDialogBox", _mafiaActionDialogBox);
}

void NightInterrogatorTable::ResetValues() { _steps.Reset(_mafiaActionDialogBox); }

void NightInterrogatorTable::SetDataInNight(const Players::Models::InterrogatorGameNightActionModel& model,
                                            std::optional<InterrogatorGameRole> role) {
    _steps.Begin(*this, _mafiaActionDialogBox, model.type == N::SelectAction, model.remainingSeconds, model.totalSeconds);
    const auto clip = [this](const char* name) {
        if (play) play(name);
    };
    switch (model.type) {
    case N::MafiaIntroduceItself:
    case N::Trade:
    case N::MafiaAim:
    case N::IdentifyTheRole:
    case N::Fraud: break;
    case N::SelectAction: {
        static const std::vector<InterrogatorGameMafiaActionType> none;
        if (_mafiaActionDialogBox)
            _mafiaActionDialogBox->ActiveButtons(model.selectAction ? model.selectAction->availableActionTypes : none, role);
        break;
    }
    case N::ProtectAgainstMafiaShoot: clip("DoctorActionAudio"); break;
    case N::InvestigateSide: clip("DetectiveActionAudio"); break;
    case N::Interrogate: clip("InterrogatorActionAudio"); break;
    case N::Research: clip("ResearcherActionAudio"); break;
    default:
        if (error) error("NightActionType Not Found In NightTable");
        break;
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
